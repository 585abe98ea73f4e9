/*
 * Steps a group of particle systems together, moves their particles to an attractor and turns
 * endings into events. Advance does the work in a fixed order: it simulates each system, pulls or
 * removes its particles while counting the results, and fires events only after all systems are
 * done. The busy flag carries over between frames, so the final event fires once per run of
 * activity.
 */
#include "engine/ui/UiParticleHost.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiParticleAttractor.h"
#include "engine/ui/UiParticleSystem.h"

namespace engine {

UiParticleHost& UiParticleHost::AddSystem(UiParticleSystem& system) {
    // Turns off the system's own frame update, which would otherwise step it a second time each
    // frame.
    system.SetHosted(true);
    m_systems.emplace_back(system);
    return *this;
}

std::vector<UiParticleSystem*> UiParticleHost::Systems() const {
    std::vector<UiParticleSystem*> out;
    for (const auto& s : m_systems) {
        if (UiParticleSystem* system = s.Get()) {
            out.push_back(system);
        }
    }
    return out;
}

UiParticleHost& UiParticleHost::SetAttractor(UiParticleAttractor* attractor) {
    m_attractor.Reset(attractor);
    // With null, particles go back to dying of age.
    m_hasAttractor = attractor != nullptr;
    return *this;
}

void UiParticleHost::SetRandomSeed(std::uint32_t seed) {
    for (UiParticleSystem* system : Systems()) {
        system->SetRandomSeed(seed);
    }
}

void UiParticleHost::Play() {
    for (UiParticleSystem* system : Systems()) {
        system->Play();
        // Play on its own spreads the emission over the system's duration; this brings the rest
        // forward.
        if (m_instant) {
            system->EmitPendingNow();
        }
    }
}

void UiParticleHost::Emit(int count) {
    const std::vector<UiParticleSystem*> systems = Systems();
    if (!systems.empty()) {
        systems.front()->Emit(count);
    }
}

int UiParticleHost::Outstanding() const {
    int total = 0;
    for (UiParticleSystem* system : Systems()) {
        // Counting pending particles keeps a gap between two emissions from looking like the end.
        total += static_cast<int>(system->Particles().size()) + system->PendingEmission();
    }
    return total;
}

void UiParticleHost::OnUpdate() {
    Advance(GetScene().GetTime().DeltaTime());
}

void UiParticleHost::Advance(float seconds) {
    // Sampled before stepping, because this very step may finish the last particles and leave
    // nothing to show there was activity.
    m_busy = m_busy || Outstanding() > 0;
    UiParticleAttractor* attractor = m_attractor.GetAlive();
    // An attractor that was set and has since been destroyed no longer holds particles back.
    const bool holding = m_hasAttractor && attractor;
    const bool pulling = holding && attractor->IsActiveAndEnabled();
    int finished = 0;
    int arrived = 0;
    for (UiParticleSystem* system : Systems()) {
        if (m_instant) {
            system->EmitPendingNow();
        }
        // Ageing out is off while an attractor holds the particles, and in instant mode, where the
        // block below finishes them whatever their age.
        const int died = system->Simulate(seconds, !holding && !m_instant);
        finished += died;
        std::vector<UiParticleSystem::Particle>& particles = system->EditParticles();
        if (m_instant && !holding) {
            finished += static_cast<int>(particles.size());
            particles.clear();
            continue;
        }
        if (!pulling) {
            continue;
        }
        // The attractor's position in the system's local space, where its particles live.
        const glm::vec3 world = attractor->GetTransform().Position();
        const glm::vec2 target(system->GetTransform().InverseTransformPoint(world));
        const float duration = attractor->Duration();
        auto it = particles.begin();
        while (it != particles.end()) {
            // The first pulled step only records the starting point. Setting Attracted also makes
            // Simulate stop moving the particle by its velocity.
            if (!it->Attracted) {
                it->Attracted = true;
                it->AttractFrom = it->Position;
                it->AttractElapsed = 0.0f;
            } else {
                it->AttractElapsed += seconds;
            }
            // With a duration of 0.5 and 0.25 elapsed, t is 0.5 and the squared value puts the
            // particle a quarter of the way along. A duration of 0 arrives at once without
            // dividing.
            const float t = m_instant || duration <= 0 ? 1.0f : std::min(1.0f, it->AttractElapsed / duration);
            it->Position = glm::mix(it->AttractFrom, target, t * t);
            if (t >= 1.0f) {
                it = particles.erase(it);
                ++arrived;
            } else {
                ++it;
            }
        }
    }
    // Events after the walk: a listener may emit, stop or destroy without disturbing it.
    for (int i = 0; i < arrived; ++i) {
        // Looked up again for each arrival, since a listener may have destroyed the attractor; the
        // finished event still fires.
        if (UiParticleAttractor* a = m_attractor.GetAlive()) {
            a->ArrivedEvent().Invoke();
        }
        m_finished.Invoke();
    }
    for (int i = 0; i < finished; ++i) {
        m_finished.Invoke();
    }
    // Counted again after the listeners ran, so particles emitted by one of them postpone this
    // event.
    if (m_busy && Outstanding() == 0) {
        m_busy = false;
        m_allFinished.Invoke();
    }
}

}  // namespace engine
