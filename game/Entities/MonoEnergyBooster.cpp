// The world energy pickup.
#include "game/Entities/MonoEnergyBooster.h"

#include "engine/assets/Instantiate.h"
#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"

namespace Quellar::Scripts {

// Carries a pickup from its show to its destruction. Injection stores the container and the energy
// receiver, the injected hook starts the show, and taking the pickup pays out, spawns particles
// and starts the hide. Two flags gate this path: one opens it when the show ends, the other closes
// it after the first take. Both animation callbacks hold a handle instead of a raw pointer, so one
// that runs after the pickup is gone does nothing.
void MonoEnergyBooster::InjectDependencies(engine::Container& container) {
    Component::InjectDependencies(container);
    m_container = &container;
    IEnergyIncrease* energy = container.TryResolve<IEnergyIncrease>();
    // Held by handle, so only a receiver that is a scene object is kept.
    m_energy = dynamic_cast<engine::Object*>(energy) ? energy : nullptr;
}

void MonoEnergyBooster::OnInjected() {
    engine::Ref<MonoEnergyBooster> self(this);
    auto shown = [self] {
        if (MonoEnergyBooster* booster = self.Get()) {
            booster->m_shown = true;
        }
    };
    if (Corvane::AnimatorElement* onSpawn = m_onSpawn.Get()) {
        onSpawn->Show(shown, 0.0f);
    } else {
        // With no animator to wait for, the pickup can be taken as soon as it is injected.
        shown();
    }
}

void MonoEnergyBooster::OnPlayerEnter(PlayerController& player) {
    (void)player;
    Take();
}

void MonoEnergyBooster::Take() {
    if (!m_shown || m_taken) {
        return;
    }
    // Set before the payout, so a second call made from within `Increase` or during the hide stops
    // at the guard above.
    m_taken = true;
    if (IEnergyIncrease* energy = m_energy.Get()) {
        energy->Increase(m_context.Amount);
    } else {
        engine::WriteLog(
            engine::LogChannel::Warning,
            "[Quellar::Scripts::MonoEnergyBooster] No energy receiver: the pickup gives nothing");
    }
    if (const engine::ObjectTemplate* particles = m_particles.Get(); particles && m_container) {
        engine::Instantiate(*particles, *m_container, GetScene(), nullptr, GetTransform().Position(),
                            glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    }
    engine::Ref<MonoEnergyBooster> self(this);
    auto gone = [self] {
        if (MonoEnergyBooster* booster = self.Get()) {
            booster->GetObject().Destroy();
        }
    };
    if (Corvane::AnimatorElement* onSpawn = m_onSpawn.Get()) {
        onSpawn->Hide(gone, 0.0f);
    } else {
        gone();
    }
}

}  // namespace Quellar::Scripts
