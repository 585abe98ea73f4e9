// The world energy pickup.
#pragma once

#include "engine/data/AssetRef.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Component.h"
#include "engine/base/Object.h"
#include "framework/Animators/AnimatorElement.h"
#include "game/Entities/IEnergyIncrease.h"
#include "game/Levels/ITriggerOnPlayer.h"

namespace Quellar::Scripts {

struct EnergyBoosterContext {
    float Amount = 0.0f;

    template <class V>
    void VisitFields(V& v) {
        v("Amount", Amount);
    }
};

/// Shows `m_onSpawn` once injected. When the saucer enters and that show has finished: adds `Amount` to
/// the saucer's energy, creates `m_particles` at the pickup's position with no rotation, hides
/// `m_onSpawn` and destroys the pickup's object when the hide ends. An entry before the show has
/// finished, a second entry, stays and exits do nothing. The saucer's trigger calls `OnPlayerEnter`. Without
/// an energy receiver in the container the pickup is still taken (and the miss logged).
class MonoEnergyBooster : public engine::Component, public ITriggerOnPlayer {
public:
    void InjectDependencies(engine::Container& container) override;
    void OnInjected() override;

    /// The saucer's entry: `Take`.
    void OnPlayerEnter(PlayerController& player) override;
    /// Takes the pickup if its show has finished and it is not taken yet.
    void Take();

    bool IsShown() const { return m_shown; }
    bool IsTaken() const { return m_taken; }
    const EnergyBoosterContext& Context() const { return m_context; }

    /// For building in code: set before injection.
    MonoEnergyBooster& SetContext(EnergyBoosterContext context) {
        m_context = context;
        return *this;
    }
    MonoEnergyBooster& SetOnSpawn(Corvane::AnimatorElement* onSpawn) {
        m_onSpawn = onSpawn;
        return *this;
    }

    template <class V>
    void VisitFields(V& v) {
        v("m_context", m_context);
        v("m_onSpawn", m_onSpawn);
        v("m_particles", m_particles);
    }

private:
    EnergyBoosterContext m_context;
    engine::Ref<Corvane::AnimatorElement> m_onSpawn;
    engine::AssetRef<engine::ObjectTemplate> m_particles;

    engine::Ref<IEnergyIncrease> m_energy;
    // The container that injected this component; it outlives the scene's components.
    engine::Container* m_container = nullptr;
    bool m_shown = false;
    bool m_taken = false;
};

}  // namespace Quellar::Scripts
