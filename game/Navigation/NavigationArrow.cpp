// One arrow circling the saucer towards a registered place, with the distance to it.
#include "game/Navigation/NavigationArrow.h"

#include <cmath>

#include "engine/base/CompositeFormat.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasExtensions.h"
#include "engine/ui/RectTransform.h"
#include "framework/Animators/AnimatorsExtension.h"
#include "game/Player/PlayerController.h"
#include "game/Upgrades/UpgradeController.h"

namespace Quellar::Scripts {

namespace {

// Keeps one arrow on a circle around its parent, turned towards the place in its context.
// Initialize sets the first pose; after that each physics step measures the distance, updates the
// text, decides whether the arrow shows and moves it, while a routine places the label at the end
// of each frame. The last written distance is also what PlayerNavigationController ranks arrows
// by, and its verdict comes back through SetForceDisable. The beam size arrives by subscription
// and is only stored, to be turned into a radius by the next step that shows the arrow.
constexpr float kTextStep = 0.1f;  // world units the distance moves before the text is rewritten

/// A triangle wave between 0 and `length`.
float PingPong(double time, float length) {
    // Also catches a NaN length, and keeps fmod from dividing by a zero period.
    if (!(length > 0.0f)) {
        return 0.0f;
    }
    // With length 0.3 the period is 0.6: time 0.75 gives t = 0.15 and a result of 0.15, time 0.4
    // gives 0.3 - 0.1 = 0.2. The sums stay in double so a long running time keeps its fraction.
    const double period = 2.0 * static_cast<double>(length);
    const double t = std::fmod(time, period);
    return static_cast<float>(static_cast<double>(length) - std::abs(t - static_cast<double>(length)));
}

// Height is dropped, so a place straight above or below the saucer counts as distance 0.
glm::vec3 Horizontal(const glm::vec3& from, const glm::vec3& to) {
    glm::vec3 offset = to - from;
    offset.y = 0.0f;
    return offset;
}

}  // namespace

void NavigationArrow::InjectDependencies(engine::Container& container) {
    Component::InjectDependencies(container);
    m_upgradeController.Reset(container.TryResolve<UpgradeController>());
}

void NavigationArrow::OnCreated() {
    UpgradeController* upgrades = m_upgradeController.Get();
    if (!upgrades) {
        return;
    }
    // A level whose saucer has no beam-size ladder keeps the authored radius.
    bool configured = false;
    for (const CurrentUpgradeInfo& info : upgrades->ParameterInfos()) {
        configured = configured || info.Context.Type == Parameter::BeamSize;
    }
    if (!configured) {
        return;
    }
    engine::Ref<NavigationArrow> self(this);
    upgrades->Subscribe(
        Parameter::BeamSize,
        [self](const CurrentUpgradeInfo& info) {
            if (NavigationArrow* arrow = self.Get()) {
                arrow->OnParameter(info);
            }
        },
        *this);
}

void NavigationArrow::OnParameter(const CurrentUpgradeInfo& info) {
    if (info.Context.Type == Parameter::BeamSize) {
        // Step multiplies this into the orbit radius, so the authored multiplier stays untouched.
        m_radius = info.CurrentValue;
        m_hasRadius = true;
    }
}

void NavigationArrow::Initialize(const NavigationContextPtr& context, PlayerController& player) {
    m_navigationContext = context;
    m_playerController.Reset(&player);
    // The first pose, so a new arrow does not show at the centre for a step.
    const engine::Transform* target = context ? context->Target.Get() : nullptr;
    if (!target) {
        return;
    }
    const glm::vec3 offset = Horizontal(player.GetTransform().Position(), target->Position());
    // The squared length is compared, so the limit is about 0.0001 units; below it there is no
    // direction to turn to and the arrow keeps its pose.
    if (glm::dot(offset, offset) > 1e-8f) {
        engine::Transform& transform = GetTransform();
        const engine::SceneObject* parent = GetObject().Parent();
        const glm::vec3 center =
            parent ? parent->GetTransform().Position() : player.GetTransform().Position();
        const glm::quat rotation = engine::Transform::LookRotation(offset);
        // The rotated +Z axis is the unit direction to the place, so the arrow sits Radius units
        // from the centre. The authored radius is used here, as the beam size is only applied in
        // Step.
        transform.SetPosition(center + m_context.Radius * (rotation * glm::vec3(0.0f, 0.0f, 1.0f)));
        transform.SetRotation(rotation);
    }
}

void NavigationArrow::SetForceDisable(bool state) {
    m_forceDisable = state;
    if (state) {
        // Clearing the state here also keeps the next step from playing the animated hide.
        SetArrowState(false, false);
    }
}

void NavigationArrow::SetArrowState(bool state, bool animate) {
    // Callers may repeat a state freely: the animation is not restarted. The state starts as true,
    // so a new arrow that begins inside its range is hidden by its first step.
    if (m_arrowState == state) {
        return;
    }
    m_arrowState = state;
    if (Corvane::AnimatorElement* animator = m_arrowAnimator.Get()) {
        Corvane::AnimatorsExtension::SetElementState(*animator, state, animate);
    }
    if (engine::Text* text = m_distanceText.Get()) {
        text->GetObject().SetActive(state);
    }
}

void NavigationArrow::Destroy() {
    if (Corvane::AnimatorElement* animator = m_arrowAnimator.Get()) {
        animator->Kill();
    }
    GetObject().Destroy();
}

void NavigationArrow::OnStarted() {
    if (m_distanceText) {
        StartRoutine(FollowLabel());
    }
}

void NavigationArrow::OnFixedUpdate() {
    Step();
}

void NavigationArrow::Step() {
    const PlayerController* player = m_playerController.Get();
    const engine::Transform* target = m_navigationContext ? m_navigationContext->Target.Get() : nullptr;
    if (!player || !target) {
        // A place destroyed before anyone removed it: nothing to point at.
        if (m_arrowState) {
            SetArrowState(false, true);
        }
        return;
    }
    const glm::vec3 offset = Horizontal(player->GetTransform().Position(), target->Position());
    const float distance = glm::length(offset);
    // The comparison is with the last written value, so slow movement adds up: from 10.0, a
    // distance of 10.06 changes nothing and 10.12 rewrites the text. This runs before the hiding
    // test because hidden arrows need a current distance too, or a force-disabled one could not be
    // ranked near again.
    if (std::abs(m_lastDistance - distance) > kTextStep) {
        m_lastDistance = distance;
        if (engine::Text* text = m_distanceText.Get()) {
            text->SetText(engine::Format("{0:0.0}m", distance));
        }
    }
    // The test is strict: with a minimum of 6, an arrow at exactly 6.0 units still shows.
    if (distance < m_context.MinDistanceToShow || m_forceDisable) {
        if (m_arrowState) {
            SetArrowState(false, true);
        }
        return;
    }
    if (!m_arrowState) {
        SetArrowState(true, true);
    }

    engine::Transform& transform = GetTransform();
    if (distance > 0.0f && std::isfinite(distance)) {
        const glm::quat rotation = engine::Transform::LookRotation(offset);
        const engine::SceneObject* parent = GetObject().Parent();
        const glm::vec3 center =
            parent ? parent->GetTransform().Position() : player->GetTransform().Position();
        // The bob added here was worked out by the previous step, so it trails the facing by one
        // step.
        transform.SetPosition(center + m_context.Radius * (rotation * glm::vec3(0.0f, 0.0f, 1.0f)) +
                              m_additivePosition);
        transform.SetRotation(rotation);
    }
    // Computed after the rotation is set, so Forward is the new facing. The wave runs from 0 to
    // the magnitude, which moves the arrow outwards from its circle and never inside it for a
    // positive magnitude.
    m_additivePosition = m_context.AnimatePointing
                             ? transform.Forward() * PingPong(GetScene().GetTime().TimeSinceStart(),
                                                              m_context.AnimationMagnitude)
                             : glm::vec3(0.0f);
    if (m_hasRadius) {
        // Takes effect from the next pose: a beam size of 2 with a multiplier of 2.5 gives an
        // orbit of 5 units.
        m_context.Radius = m_radius * m_context.RadiusMultiplier;
    }
}

engine::Routine NavigationArrow::FollowLabel() {
    while (true) {
        co_await engine::EndOfFrame{};
        PlaceLabel();
    }
}

void NavigationArrow::PlaceLabel() {
    engine::Text* text = m_distanceText.Get();
    if (!text || !m_arrowState) {
        return;
    }
    // A text on a plain transform has no anchored position, so the cast fails and the label is
    // left alone.
    auto* rect = dynamic_cast<engine::RectTransform*>(&text->GetTransform());
    const engine::Canvas* canvas = text->GetObject().GetComponentInParent<engine::Canvas>();
    const engine::Camera* camera = engine::Camera::Main(GetScene());
    if (!rect || !canvas || !camera) {
        return;
    }
    // The offset is added in world space before projecting, so it always points along the world
    // axes, however the arrow is turned.
    const glm::vec3 world = GetTransform().Position() + m_labelOffset;
    const glm::vec3 viewport = camera->WorldToViewportPoint(world);
    const glm::vec3 position = engine::CanvasExtensions::ViewportToCanvasPosition(*canvas, viewport);
    // Behind the camera (or a degenerate one) the label is left where it was.
    if (viewport.z > 0.0f && std::isfinite(position.x) && std::isfinite(position.y)) {
        rect->SetAnchoredPosition(glm::vec2(position));
    }
}

void NavigationArrow::OnDestroyed() {
    // Covers an arrow that goes away with its parent and not through Destroy.
    if (Corvane::AnimatorElement* animator = m_arrowAnimator.Get()) {
        animator->Kill();
    }
}

}  // namespace Quellar::Scripts
