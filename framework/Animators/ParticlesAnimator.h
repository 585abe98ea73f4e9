// Spawns a named particle effect on show and on hide.
#pragma once

#include <string>

#include <glm/glm.hpp>

#include "framework/Animators/BaseAnimator.h"

namespace engine {
class Camera;
}  // namespace engine

namespace Corvane {

class ParticlesController;
class ViewController;

/// Show and hide each spawn the effect `m_particlesName` through the particle service (with no parent) and
/// never report; the immediate operations spawn and then report. The spawn point is the own transform's
/// local-to-world matrix applied to `m_particlesLocalPosition` as a direction (rotation and scale apply,
/// translation does not); with `m_faceToCamera` it then moves `m_faceToCameraDistance` towards the camera
/// of the current view (the scene's main camera while no view is current), and nowhere when there is no
/// camera or the point is on it.
class ParticlesAnimator : public BaseAnimator {
public:
    AnimatorElement& ShowImmediately(Action callback) override;
    AnimatorElement& HideImmediately(Action callback) override;
    void ShowCallback(Action callback) override;
    void HideCallback(Action callback) override;

    /// Also resolves the particle service and the view controller (both optional).
    void InjectDependencies(engine::Container& container) override;
    /// Where the effect appears.
    glm::vec3 SpawnPoint() const;

    template <class V>
    void VisitFields(V& v) {
        BaseAnimator::VisitFields(v);
        v("m_particlesName", m_particlesName);
        v("m_particlesLocalPosition", m_particlesLocalPosition);
        v("m_faceToCamera", m_faceToCamera);
        v("m_faceToCameraDistance", m_faceToCameraDistance);
    }

private:
    void Spawn();

    std::string m_particlesName;
    glm::vec3 m_particlesLocalPosition{0.0f};
    bool m_faceToCamera = true;
    float m_faceToCameraDistance = 2.0f;
    /// The current view's camera, else the scene's main camera; null when there is neither.
    const engine::Camera* FacedCamera() const;

    engine::Ref<ParticlesController> m_particlesController;
    engine::Ref<ViewController> m_viewController;
};

}  // namespace Corvane
