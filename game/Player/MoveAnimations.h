// The saucer model's motion on top of the flight: the spring lean, the pilot's heading, the model swap,
// the refusal blush, the camera pull-back while energy is lacking and the jumps to fixed points.
#pragma once

#include <optional>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/anim/TransformSpring.h"
#include "engine/base/Object.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "framework/Animators/AnimatorElement.h"
#include "framework/Controllers/BaseController.h"
#include "game/Player/IMoveAnimations.h"
#include "game/Player/PlayerState.h"

namespace engine {
class CameraRig;
}

namespace Quellar::Scripts {

class BeamController;
class ModelUFO;
class PlayerConfig;
class PlayerController;

/// On the saucer, bound in its container (a controller, so a `GameInstaller` can list it) as
/// `IMoveAnimations`. `m_target` holds the model; its spring
/// leans it with the stick in the target's parent space, where +Z is the stick's right and -X its up
/// (so the target's parent is turned 90 degrees about y from the world). The pilot's heading comes from
/// `SetRotate`, in world yaw.
class MoveAnimations : public Corvane::BaseController, public IMoveAnimations {
public:
    using ContainerInterfaces = engine::AddInterfaces<Corvane::BaseController, IMoveAnimations>;

    /// The injection: keeps the beam, copies the context's additional rotate speed, remembers the target's
    /// local position and the follow camera's distance, and follows the saucer's state: while energy is
    /// lacking the camera pulls back by `CameraDistanceAdjOnLackOfEnergy` over `CameraSpeedOnLackOfEnergy`
    /// seconds; when it returns, the pull-back stops and the distance snaps back at once. A follow camera
    /// the saucer swaps in later has its own distance taken as the default at the next change.
    void Inject(PlayerController* player, BeamController* beam);

    // IMoveAnimations.
    /// Makes an instance of `model` under the target; a former model hands its pose over and goes.
    void InstantiateModel(const engine::ObjectTemplate& model) override;
    /// The pilot's heading: the world down vector turned toward the velocity by at most `MaxRotationAngle`
    /// degrees, its yaw only. A velocity with no horizontal part keeps the last heading.
    void SetRotate(const glm::vec3& velocity) override;
    engine::Transform* Target() override;
    engine::Task<void> JumpToPoint(engine::SceneObject& player, engine::Transform& point,
                                   std::optional<glm::vec3> finalScale) override;
    engine::Task<void> ReturnFromPoint(engine::SceneObject& player) override;

    /// A level gate refuses the saucer: the model pulses (one pulse at a time) and blushes, the beam takes
    /// its invalid colours.
    void BlushingShow();
    /// Stops the pulse, resets the scale target, ends the blush and gives the beam its colours back.
    void BlushingHide();

    ModelUFO* Model() const { return m_modelUFO.Get(); }
    /// The pilot's heading; the identity before the first heading from `SetRotate`.
    glm::quat LookRotation() const { return m_lookRotation.value_or(glm::quat(1.0f, 0.0f, 0.0f, 0.0f)); }
    float AdditionalRotateSpeed() const { return m_additionalRotateSpeed; }
    bool IsPulsing() const { return m_scaleTweener.IsActive(); }
    /// The follow camera's distance without the pull-back.
    float DefaultCameraDistance() const { return m_defaultCameraDistance; }
    bool IsPullingBack() const { return m_cameraTweener.IsActive(); }

    // Code-built saucers.
    void SetTarget(engine::Transform& target, engine::TransformSpring& spring) {
        m_target.Reset(&target);
        m_transformSpring.Reset(&spring);
    }

    void InjectDependencies(engine::Container& container) override;
    void OnUpdate() override;
    void OnDestroyed() override;

    template <class V>
    void VisitFields(V& v) {
        BaseController::VisitFields(v);
        v("m_target", m_target);
        v("m_transformSpring", m_transformSpring);
        v("m_verticalMovementOffsetMultiplier", m_verticalMovementOffsetMultiplier);
        v("m_xMovementOffset", m_xMovementOffset);
        v("m_zMovementOffset", m_zMovementOffset);
        v("m_ufoRotationAngle", m_ufoRotationAngle);
        v("m_jumpEasing", m_jumpEasing);
        v("m_jumpPower", m_jumpPower);
        v("m_jumpDuration", m_jumpDuration);
        v("m_jumpOffset", m_jumpOffset);
        v("m_onJumpAnimators", m_onJumpAnimators);
        v("m_returnEasing", m_returnEasing);
        v("m_returnDuration", m_returnDuration);
        v("m_onReturnAnimators", m_onReturnAnimators);
    }

private:
    void OnPlayerStateChanged(State previous);
    /// The saucer's follow camera now; a rig not seen before has its distance taken as the default.
    engine::CameraRig* CurrentCamera();

    engine::Ref<engine::Transform> m_target;
    engine::Ref<engine::TransformSpring> m_transformSpring;
    /// World units the model sinks at full stick.
    float m_verticalMovementOffsetMultiplier = 2.0f;
    float m_xMovementOffset = 1.0f;
    float m_zMovementOffset = 1.0f;
    /// Degrees of lean at full stick.
    float m_ufoRotationAngle = 30.0f;

    engine::Ease m_jumpEasing = engine::Ease::Linear;
    float m_jumpPower = 2.0f;
    /// Seconds.
    float m_jumpDuration = 1.0f;
    glm::vec3 m_jumpOffset{0.0f};
    std::vector<engine::Ref<Corvane::AnimatorElement>> m_onJumpAnimators;
    engine::Ease m_returnEasing = engine::Ease::Linear;
    /// Seconds.
    float m_returnDuration = 1.0f;
    std::vector<engine::Ref<Corvane::AnimatorElement>> m_onReturnAnimators;

    engine::Ref<engine::Container> m_container;
    engine::Ref<PlayerConfig> m_playerConfig;
    engine::Ref<PlayerController> m_playerController;
    engine::Ref<ModelUFO> m_modelUFO;
    engine::Ref<BeamController> m_beamController;
    float m_additionalRotateSpeed = 0.0f;
    glm::vec3 m_defaultLocalPosition{0.0f};
    glm::vec3 m_moveVector{0.0f};
    /// None until the saucer first moves: the pilot keeps the pose its model gives it.
    std::optional<glm::quat> m_lookRotation;
    glm::vec3 m_originScale{1.0f};
    engine::Ref<engine::SceneObject> m_originParentTransform;
    engine::Tween m_scaleTweener;
    engine::Ref<engine::CameraRig> m_camera;
    float m_defaultCameraDistance = 0.0f;
    engine::Tween m_cameraTweener;
    bool m_followsState = false;
};

/// `current` turned toward `target` by at most `maxRadians` (both directions; `target` zero or opposite
/// to `current` gives `current`), keeping `current`'s length.
glm::vec3 RotateTowards(const glm::vec3& current, const glm::vec3& target, float maxRadians);

}  // namespace Quellar::Scripts
