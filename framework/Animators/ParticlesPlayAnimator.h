// Plays particle systems on show and stops their emission on hide.
#pragma once

#include "engine/render/ParticleSystem.h"
#include "framework/Animators/BaseAnimator.h"
#include "framework/Utils/ComponentsContainer.h"

namespace Corvane {

/// Show plays every system of `m_particles` with its children; hide stops their emission (live particles
/// fade out). Both report at once, and the immediate operations do the same.
class ParticlesPlayAnimator : public BaseAnimator {
public:
    AnimatorElement& ShowImmediately(Action callback) override;
    AnimatorElement& HideImmediately(Action callback) override;
    void ShowCallback(Action callback) override;
    void HideCallback(Action callback) override;

    ComponentsContainer<engine::ParticleSystem>& Particles() { return m_particles; }

    template <class V>
    void VisitFields(V& v) {
        BaseAnimator::VisitFields(v);
        v("m_particles", m_particles);
    }

private:
    void PlayAll();
    void StopAll();

    ComponentsContainer<engine::ParticleSystem> m_particles;
};

}  // namespace Corvane
