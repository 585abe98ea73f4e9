// The particle play/stop animator.
#include "framework/Animators/ParticlesPlayAnimator.h"

namespace Corvane {

// Plays or stops a list of particle systems through two helpers shared by the tweened and the
// immediate operations, skipping entries whose system is gone. Nothing waits for the particles:
// the callback runs within the same call, even with an empty list.
void ParticlesPlayAnimator::PlayAll() {
    for (const auto& ref : m_particles.Objects()) {
        if (engine::ParticleSystem* system = ref.GetAlive()) {
            system->Play(true);
        }
    }
}

void ParticlesPlayAnimator::StopAll() {
    for (const auto& ref : m_particles.Objects()) {
        if (engine::ParticleSystem* system = ref.GetAlive()) {
            // The first argument takes in child systems, matching Play(true) above. As only
            // emission ends, hide can report while particles are still visible.
            system->Stop(true, engine::ParticleSystem::StopBehavior::StopEmitting);
        }
    }
}

void ParticlesPlayAnimator::ShowCallback(Action callback) {
    PlayAll();
    Invoke(callback);
}

void ParticlesPlayAnimator::HideCallback(Action callback) {
    StopAll();
    Invoke(callback);
}

AnimatorElement& ParticlesPlayAnimator::ShowImmediately(Action callback) {
    PlayAll();
    Invoke(callback);
    SetState(AnimatorState::Showed);
    return *this;
}

AnimatorElement& ParticlesPlayAnimator::HideImmediately(Action callback) {
    StopAll();
    Invoke(callback);
    Kill();
    return *this;
}

}  // namespace Corvane
