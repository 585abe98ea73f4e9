// The saucer model's motion on top of the flight: the spring lean, the pilot's heading, the model swap,
// the refusal blush, the camera pull-back while energy is lacking and the jumps to fixed points.
#include "game/Player/MoveAnimations.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/anim/CameraRig.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/input/InputSystem.h"
#include "engine/routine/Task.h"
#include "engine/tween/Tweens.h"
#include "game/Player/BeamController.h"
#include "game/Player/ModelUFO.h"
#include "game/Player/PlayerConfig.h"
#include "game/Player/PlayerController.h"

namespace Quellar::Scripts {

// Turns stick input, flight velocity and saucer events into motion of the model under `m_target`.
// Injection comes first: it supplies the container and config, records the rest height and default
// camera distance, and subscribes to state changes. `SetRotate` only stores a heading; `OnUpdate`
// passes it to the model each frame, together with the spring's lean and offset targets. Spring
// and jumps share the target's transform, so `JumpToPoint` switches the spring off and
// `ReturnFromPoint` switches it on again after reattaching the model.
glm::vec3 RotateTowards(const glm::vec3& current, const glm::vec3& target, float maxRadians) {
    const float currentLength = glm::length(current);
    const float targetLength = glm::length(target);
    // A zero vector has no direction to normalise. `SetRotate` relies on this: with no velocity it
    // gets straight down back and keeps its heading.
    if (currentLength < 1e-6f || targetLength < 1e-6f) {
        return current;
    }
    const glm::vec3 from = current / currentLength;
    const glm::vec3 to = target / targetLength;
    // Rounding can push the dot product of two unit vectors just past 1, where `acos` gives NaN.
    const float angle = std::acos(std::clamp(glm::dot(from, to), -1.0f, 1.0f));
    // Within reach, the result lands on the target direction without overshooting. Parallel
    // vectors leave here too, before their zero cross product matters.
    if (angle <= maxRadians) {
        return to * currentLength;
    }
    const glm::vec3 axis = glm::cross(from, to);
    const float axisLength = glm::length(axis);
    if (axisLength < 1e-6f) {
        return current;  // opposite: no plane to turn in
    }
    // Down turned toward (0.6, 0.8, 0) is 143 degrees away; with a limit of 90 the axis is +Z and
    // the result (1, 0, 0).
    return glm::angleAxis(maxRadians, axis / axisLength) * from * currentLength;
}

void MoveAnimations::InjectDependencies(engine::Container& container) {
    BaseController::InjectDependencies(container);
    m_container.Reset(&container);
    // Must be set before `Inject`, which copies the rotate speed out of it.
    m_playerConfig.Reset(container.TryResolve<PlayerConfig>());
    Inject(container.TryResolve<PlayerController>(), container.TryResolve<BeamController>());
}

void MoveAnimations::Inject(PlayerController* player, BeamController* beam) {
    m_playerController.Reset(player);
    m_beamController.Reset(beam);
    if (const PlayerConfig* config = m_playerConfig.Get()) {
        m_additionalRotateSpeed = config->MoveAnimationsCtx().AdditionalRotateSpeed;
    }
    // The target must stand at its rest height by now: `OnUpdate` sinks the model from the y read
    // here.
    if (const engine::Transform* target = m_target.Get()) {
        m_defaultLocalPosition = target->LocalPosition();
    }
    // Called for its side effect: the default distance is recorded before any pull-back changes
    // it.
    CurrentCamera();
    // Injecting again replaces the references but must not add a second handler, or each change
    // would be handled twice. Without a player the flag stays false, so a later call can still
    // subscribe.
    if (player && !m_followsState) {
        m_followsState = true;
        engine::Ref<MoveAnimations> self(this);
        player->OnStateChanged
            .Subscribe([self](PlayerController&, State previous) {
                if (MoveAnimations* animations = self.Get()) {
                    animations->OnPlayerStateChanged(previous);
                }
            })
            .AddTo(*this);
    }
}

engine::CameraRig* MoveAnimations::CurrentCamera() {
    const PlayerController* player = m_playerController.Get();
    engine::CameraRig* rig = player ? player->Camera() : nullptr;
    // A rig already held is not measured again, so a distance in mid pull-back is never mistaken
    // for the default.
    if (rig && rig != m_camera.Get()) {
        // The running tween writes to the rig being replaced, so it ends with the switch.
        m_cameraTweener.Kill(false);
        m_camera.Reset(rig);
        m_defaultCameraDistance = rig->CameraDistance();
    }
    return rig;
}

void MoveAnimations::OnPlayerStateChanged(State previous) {
    const PlayerController* player = m_playerController.Get();
    if (!player) {
        return;
    }
    StateChangedCallback(
        State::LackOfEnergy, player->CurrentState(), previous,
        [this] {
            // Fetched before the goal is computed, because a newly swapped-in rig changes the
            // default distance.
            engine::CameraRig* rig = CurrentCamera();
            if (!rig) {
                return;
            }
            const PlayerConfig* config = m_playerConfig.Get();
            const float adjustment =
                config ? config->MoveAnimationsCtx().CameraDistanceAdjOnLackOfEnergy : 0.0f;
            // Used as the tween's duration: a larger value makes a slower pull-back.
            const float seconds = config ? config->MoveAnimationsCtx().CameraSpeedOnLackOfEnergy : 0.0f;
            m_cameraTweener.Kill(false);
            engine::Ref<engine::CameraRig> camera(rig);
            // Starts from the camera's present distance but ends at default plus adjustment, so
            // repeated shortages don't add up: 10 with an adjustment of 4 goes to 14 each time.
            m_cameraTweener = engine::Tweens::To<float>(
                *this,
                [camera] {
                    const engine::CameraRig* live = camera.Get();
                    return live ? live->CameraDistance() : 0.0f;
                },
                [camera](const float& distance) {
                    if (engine::CameraRig* live = camera.Get()) {
                        live->SetCameraDistance(distance);
                    }
                },
                m_defaultCameraDistance + adjustment, seconds);
        },
        [this] {
            // Energy is back: a pull-back still running must not carry on after the snap.
            m_cameraTweener.Kill(false);
            if (engine::CameraRig* rig = CurrentCamera()) {
                rig->SetCameraDistance(m_defaultCameraDistance);
            }
        });
}

engine::Transform* MoveAnimations::Target() {
    return m_target.Get();
}

void MoveAnimations::OnUpdate() {
    // Without an input system the stick counts as centred, and the spring's targets go back to
    // rest.
    glm::vec2 stick(0.0f);
    if (const engine::InputSystem* input = engine::InputSystem::Of(GetScene())) {
        stick = input->GetJoystick().Direction();
    }
    const float h = stick.x;
    const float v = stick.y;
    m_moveVector = {h, 0.0f, v};
    if (engine::TransformSpring* spring = m_transformSpring.Get()) {
        // With the default fields, full right (1, 0) gives a lean of (30, 0, 0) and a position of
        // (0, rest y - 2, 1); full up (0, 1) gives (0, 0, 30) and (-1, rest y - 2, 0).
        spring->SetTargetEulerAngles({m_ufoRotationAngle * h, 0.0f, m_ufoRotationAngle * v});
        spring->SetTargetPosition(
            {-v * m_zMovementOffset,
             m_defaultLocalPosition.y - glm::length(m_moveVector) * m_verticalMovementOffsetMultiplier,
             h * m_xMovementOffset});
    }
    if (ModelUFO* model = m_modelUFO.Get()) {
        // Before the first heading the pilot is blended toward its own rotation, which leaves it
        // as it is.
        model->UpdateDirection(stick, m_lookRotation.value_or(model->AlienRotation()));
    }
}

void MoveAnimations::SetRotate(const glm::vec3& velocity) {
    const float speed = glm::length(velocity);
    const glm::vec3 direction = speed < 1e-5f ? glm::vec3(0.0f) : velocity / speed;
    const float maxAngle = m_playerConfig ? m_playerConfig->MoveAnimationsCtx().MaxRotationAngle : 90.0f;
    // The turn stays in the vertical plane through the velocity, so a limit between 0 and 180
    // degrees changes the tilt but not the yaw.
    const glm::vec3 turned = RotateTowards(glm::vec3(0.0f, -1.0f, 0.0f), direction, glm::radians(maxAngle));
    // Only the heading is kept. Looking along the up axis has none (the look rotation would pick any, and
    // its Euler angles sit on the gimbal lock): the pilot keeps the heading it has.
    if (turned.x * turned.x + turned.z * turned.z < 1e-10f) {
        return;
    }
    // Yaw is measured from +Z toward +X: (1, 0, 0) gives 90, and (-1, 0, 0) gives -90, stored as
    // 270.
    float yaw = glm::degrees(std::atan2(turned.x, turned.z));
    if (yaw < 0.0f) {
        yaw += 360.0f;
    }
    m_lookRotation = glm::angleAxis(glm::radians(yaw), glm::vec3(0.0f, 1.0f, 0.0f));
}

void MoveAnimations::InstantiateModel(const engine::ObjectTemplate& model) {
    engine::Transform* target = m_target.Get();
    engine::Container* container = m_container.Get();
    if (!target || !container) {
        engine::WriteLog(engine::LogChannel::Error,
                         "[Quellar::Scripts::MoveAnimations] No model holder or container for a model on '" +
                             GetObject().Name() + "'");
        return;
    }
    // Made while the old model still exists, so a template without a `ModelUFO` costs nothing but
    // the failed instance.
    engine::SceneObject& instance = engine::Instantiate(model, *container, GetScene(), &target->GetObject());
    ModelUFO* created = instance.GetComponent<ModelUFO>();
    if (!created) {
        instance.Destroy();
        engine::WriteLog(engine::LogChannel::Error,
                         "[Quellar::Scripts::MoveAnimations] The model template '" + instance.Name() +
                             "' has no ModelUFO on its root; the saucer keeps its model");
        return;
    }
    // The old model is read before its object is destroyed; the first model has nothing to take
    // over.
    if (ModelUFO* old = m_modelUFO.Get()) {
        created->InitializeImmediately({0.0f, old->BaseRotation().y, 0.0f}, old->AlienRotation());
        old->GetObject().Destroy();
    }
    m_modelUFO.Reset(created);
}

void MoveAnimations::BlushingShow() {
    // Repeated refusals leave a running pulse alone instead of stacking tweens. Each leg lasts
    // 0.25 seconds, so a full swell and shrink takes half a second.
    if (!m_scaleTweener.IsActive()) {
        engine::Ref<engine::TransformSpring> spring = m_transformSpring;
        m_scaleTweener = engine::Tweens::Virtual(GetScene(), 1.0f, 1.1f, 0.25f,
                                                 [spring](float value) {
                                                     if (engine::TransformSpring* live = spring.Get()) {
                                                         live->SetTargetScale(glm::vec3(value));
                                                     }
                                                 })
                             .SetLoops(-1, engine::LoopType::Yoyo)
                             .SetTarget(*this);
    }
    if (ModelUFO* model = m_modelUFO.Get()) {
        model->BlushingShow();
    }
    if (BeamController* beam = m_beamController.Get()) {
        beam->ChangeColorBeam(false);
    }
}

void MoveAnimations::BlushingHide() {
    // Stopped before the reset below, since a live pulse would overwrite the scale target again.
    m_scaleTweener.Kill(false);
    if (engine::TransformSpring* spring = m_transformSpring.Get()) {
        spring->SetTargetScale(glm::vec3(1.0f));
    }
    if (ModelUFO* model = m_modelUFO.Get()) {
        model->BlushingHide();
    }
    if (BeamController* beam = m_beamController.Get()) {
        beam->ChangeColorBeam(true);
    }
}

namespace {

/// A task that ends when `sequence` completes, and ends canceled when it dies without completing.
engine::Task<void> Completion(engine::Sequence& sequence) {
    // Shared by the tween's callbacks, which the tween owns: when it dies unfinished the source goes with
    // them and cancels the task.
    auto source = std::make_shared<engine::TaskCompletionSource<void>>();
    engine::Task<void> task = source->GetTask();
    sequence.OnComplete([source] { source->SetResult(); });
    return task;
}

// Starts each animator that still exists; nothing waits for them to finish.
void ShowAll(const std::vector<engine::Ref<Corvane::AnimatorElement>>& animators) {
    for (const engine::Ref<Corvane::AnimatorElement>& ref : animators) {
        if (Corvane::AnimatorElement* animator = ref.Get()) {
            animator->Show(nullptr, 0.0f);
        }
    }
}

}  // namespace

engine::Task<void> MoveAnimations::JumpToPoint(engine::SceneObject& player, engine::Transform& point,
                                               std::optional<glm::vec3> finalScale) {
    engine::Transform* target = m_target.Get();
    if (!target) {
        co_return;
    }
    // An enabled spring would compete with the jump's tweens for the same transform.
    if (engine::TransformSpring* spring = m_transformSpring.Get()) {
        spring->SetEnabled(false);
    }
    // Recorded before the reparenting below, as this is the parent the return flies back to.
    m_originParentTransform.Reset(target->GetObject().Parent());
    ShowAll(m_onJumpAnimators);
    target->GetObject().SetParent(&point.GetObject(), true);
    // Read after the reparenting: the return scales the model while it is still under the point,
    // so the value has to be in that parent's space.
    m_originScale = target->LocalScale();
    // Comes after the model has moved under the point; a model still below the saucer would be
    // switched off with it.
    player.SetActive(false);
    engine::Sequence sequence = engine::Tweens::CreateSequence(GetScene());
    // The landing spot is computed once, here: a point at (4, 0, 2) with an offset of (0, 1, 0)
    // lands the model at (4, 1, 2). The joined tweens run alongside the jump for the same
    // duration.
    sequence.Append(
        engine::Tweens::Jump(*target, point.Position() + m_jumpOffset, m_jumpPower, 1, m_jumpDuration)
            .SetEase(m_jumpEasing));
    // Zero local rotation means aligned with the point, now the parent.
    sequence.Join(engine::Tweens::LocalRotate(*target, glm::vec3(0.0f), m_jumpDuration)
                      .SetEase(engine::Ease::InOutBack));
    if (finalScale) {
        sequence.Join(engine::Tweens::Scale(*target, *finalScale, m_jumpDuration));
    }
    co_await engine::WhileAlive(*this, Completion(sequence));
}

engine::Task<void> MoveAnimations::ReturnFromPoint(engine::SceneObject& player) {
    engine::Transform* target = m_target.Get();
    engine::SceneObject* origin = m_originParentTransform.Get();
    if (!target || !origin) {
        co_return;  // nothing jumped, or the holder is gone
    }
    engine::Sequence sequence = engine::Tweens::CreateSequence(GetScene());
    sequence.Append(engine::Tweens::Move(*target, origin->GetTransform().Position(), m_returnDuration)
                        .SetEase(m_returnEasing));
    sequence.Join(engine::Tweens::Scale(*target, m_originScale, m_returnDuration));
    // The saucer may be destroyed during the flight, so it is reached through a handle after the
    // wait, not through the reference.
    engine::Ref<engine::SceneObject> saucer(&player);
    co_await engine::WhileAlive(*this, Completion(sequence));
    if (engine::SceneObject* back = saucer.Get()) {
        back->SetActive(true);
    }
    // Target and parent are looked up again because either may have gone during the wait.
    if (engine::Transform* held = m_target.Get()) {
        if (engine::SceneObject* parent = m_originParentTransform.Get()) {
            held->GetObject().SetParent(parent, true);
        }
    }
    ShowAll(m_onReturnAnimators);
    // Enabled last: the spring's targets are in the original parent's space, so the model must be
    // back under it.
    if (engine::TransformSpring* spring = m_transformSpring.Get()) {
        spring->SetEnabled(true);
    }
}

void MoveAnimations::OnDestroyed() {
    // Both tweens act on objects that can outlive this component, so they are stopped where they
    // stand.
    m_scaleTweener.Kill(false);
    m_cameraTweener.Kill(false);
}

}  // namespace Quellar::Scripts
