// Drives a set of UI particle systems and an optional attractor, and reports when particles finish.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/base/Object.h"
#include "engine/reactive/Event.h"
#include "engine/ui/UiParticleAttractor.h"
#include "engine/ui/UiParticleSystem.h"

namespace engine {

class UiParticleAttractor;
class UiParticleSystem;

/// Each frame steps its systems (in the order added), then lets the attractor pull their particles.
///
/// A particle finishes when it reaches the attractor or, when the host has no attractor, when it dies
/// of age; with an attractor assigned (even while disabled) particles do not die of age but wait to be
/// pulled, so every emitted particle arrives. `ParticleFinishedEvent` fires per finished particle;
/// `AllFinishedEvent` fires once when the last particle has finished and no emission is pending.
///
/// In instant mode (for tests and skipped animations) a `Play` emits everything at once and each frame
/// every particle finishes at once: it arrives when the attractor is enabled, dies when there is none,
/// and waits while the attractor is disabled.
class UiParticleHost : public Component {
public:
    UiParticleHost& AddSystem(UiParticleSystem& system);
    /// The systems still alive, in order.
    std::vector<UiParticleSystem*> Systems() const;
    UiParticleHost& SetAttractor(UiParticleAttractor* attractor);
    UiParticleAttractor* Attractor() const { return m_attractor.Get(); }
    UiParticleHost& SetInstantMode(bool instant) {
        m_instant = instant;
        return *this;
    }
    bool InstantMode() const { return m_instant; }
    /// Seeds every system's generator with `seed`.
    void SetRandomSeed(std::uint32_t seed);

    /// Plays every system (see `UiParticleSystem::Play`).
    void Play();
    /// Emits `count` particles on the first system.
    void Emit(int count);
    /// Particles alive plus those still to be emitted, over all systems.
    int Outstanding() const;

    Event<>& ParticleFinishedEvent() { return m_finished; }
    Event<>& AllFinishedEvent() { return m_allFinished; }

    /// Advances by `seconds` (the frame update does this with the scaled frame time).
    void Advance(float seconds);
    void OnUpdate() override;

    /// Authored fields: the systems and the attractor are components of the same template.
    template <class V>
    void VisitFields(V& v) {
        v("m_systems", m_systems);
        v("m_attractor", m_attractor);
        v("m_instantMode", m_instant);
    }
    /// Takes in authored systems and attractor as `AddSystem` and `SetAttractor` would.
    void OnCreated() override {
        for (UiParticleSystem* system : Systems()) {
            system->SetHosted(true);
        }
        m_hasAttractor = m_hasAttractor || m_attractor.Get() != nullptr;
    }

private:
    std::vector<Ref<UiParticleSystem>> m_systems;
    Ref<UiParticleAttractor> m_attractor;
    bool m_hasAttractor = false;
    bool m_instant = false;
    bool m_busy = false;
    Event<> m_finished;
    Event<> m_allFinished;
};

}  // namespace engine
