// The particle-spawning animator.
#include "framework/Animators/ParticlesAnimator.h"

#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/render/Camera.h"
#include "framework/Particles/ParticlesController.h"
#include "framework/Views/IGameView.h"
#include "framework/Views/ViewController.h"

namespace Corvane {

// Fills the two references that the rest of the code reads, then show and hide alike go through
// Spawn, which works out the point afresh and asks the particle controller for the effect there.
// Without a live particle controller Spawn does nothing, yet the immediate operations still call
// their callback. The view controller only influences which camera the point is shifted towards.
void ParticlesAnimator::InjectDependencies(engine::Container& container) {
    BaseAnimator::InjectDependencies(container);
    m_particlesController = engine::Ref<ParticlesController>(container.TryResolve<ParticlesController>());
    m_viewController = engine::Ref<ViewController>(container.TryResolve<ViewController>());
}

const engine::Camera* ParticlesAnimator::FacedCamera() const {
    if (const ViewController* views = m_viewController.GetAlive()) {
        if (const IGameView* view = views->CurrentView()) {
            return view->Camera();
        }
    }
    // No view is current (or no view controller is bound): the scene's main camera stands in.
    return engine::Camera::Main(GetScene());
}

glm::vec3 ParticlesAnimator::SpawnPoint() const {
    // The w of 0 keeps the matrix translation out: with a scale of 2 and no rotation, local (1, 0,
    // 0) gives (2, 0, 0) wherever the object stands.
    glm::vec3 point =
        glm::vec3(GetTransform().LocalToWorldMatrix() * glm::vec4(m_particlesLocalPosition, 0.0f));
    if (m_faceToCamera) {
        if (const engine::Camera* camera = FacedCamera()) {
            const glm::vec3 toCamera = camera->GetTransform().Position() - point;
            const float length = glm::length(toCamera);
            // Protects the division below from a length at or near zero; the point then stays
            // where it is.
            if (length >= 0.00001f) {
                // Dividing by the length leaves a pure direction, so the shift does not depend on
                // how far off the camera is. From (0, 0, 0) with the camera at (0, 0, 10) and a
                // distance of 2, the point becomes (0, 0, 2).
                point += toCamera / length * m_faceToCameraDistance;
            }
        }
    }
    return point;
}

void ParticlesAnimator::Spawn() {
    if (ParticlesController* particles = m_particlesController.GetAlive()) {
        particles->InstantiateParticles(m_particlesName, SpawnPoint(), nullptr);
    }
}

void ParticlesAnimator::ShowCallback(Action callback) {
    // The show never reports.
    (void)callback;
    Spawn();
}

void ParticlesAnimator::HideCallback(Action callback) {
    (void)callback;
    Spawn();
}

AnimatorElement& ParticlesAnimator::ShowImmediately(Action callback) {
    Spawn();
    Invoke(callback);
    SetState(AnimatorState::Showed);
    return *this;
}

AnimatorElement& ParticlesAnimator::HideImmediately(Action callback) {
    Spawn();
    Invoke(callback);
    Kill();
    return *this;
}

}  // namespace Corvane
