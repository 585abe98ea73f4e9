// The tutorial hand: a pointer that taps one place on the screen and drags to another.
#pragma once

#include <functional>

#include <glm/glm.hpp>

#include "engine/anim/Animator.h"
#include "engine/base/Object.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "framework/Animators/AnimatorElement.h"
#include "framework/UI/UIPanel.h"

namespace Corvane {
class UIController;
class ViewController;
}  // namespace Corvane

namespace Quellar::Scripts {

/// `PointFromTo` places the pointer over a world point (seen through the current view's camera) and plays
/// the gesture: grow, "Click", tap, move to the first point and on to the second, "Release", shrink.
/// When it is created, its image element hides at once.
class HandPointer : public Corvane::UIPanel {
public:
    using Action = std::function<void()>;

    /// Kills the running gesture, then plays one from `from` + `m_fromOffset` to `to` + `m_toOffset`
    /// (world points): `loops` 0 plays it once and then runs `onComplete`; any other count repeats it that
    /// often (-1: forever) and never runs `onComplete`. `onClick` runs 0.3 s after "Click", every pass.
    void PointFromTo(const glm::vec3& from, const glm::vec3& to, int loops, Action onComplete = {},
                     Action onClick = {});
    /// The same between the world positions of two transforms.
    void PointFromTo(const engine::Transform& from, const engine::Transform& to, int loops,
                     Action onComplete = {}, Action onClick = {});
    /// Kills the gesture, then hides as a panel does.
    Corvane::AnimatorElement& Hide(Corvane::Action callback, float hideDelay) override;
    void SetImage(const engine::Sprite& sprite);
    void ResetImage();

    Corvane::AnimatorElement* ImageAnimator() const { return m_imageAnimator.Get(); }
    const engine::Sequence& Gesture() const { return m_gesture; }

    glm::vec3& FromOffset() { return m_fromOffset; }
    glm::vec3& ToOffset() { return m_toOffset; }
    float& MoveDuration() { return m_moveDuration; }
    float& ScaleDuration() { return m_scaleDuration; }
    glm::vec3& MinScale() { return m_minScale; }
    glm::vec3& MaxScale() { return m_maxScale; }

    void InjectDependencies(engine::Container& container) override;
    void OnCreated() override;
    void OnDestroyed() override;

    template <class V>
    void VisitFields(V& v) {
        UIPanel::VisitFields(v);
        v("m_fromOffset", m_fromOffset);
        v("m_toOffset", m_toOffset);
        v("m_moveDuration", m_moveDuration);
        v("m_scaleDuration", m_scaleDuration);
        v("m_minScale", m_minScale);
        v("m_maxScale", m_maxScale);
        v("m_pointerRectTransform", m_pointerRectTransform);
        v("m_handAnimator", m_handAnimator);
        v("m_image", m_image);
        v("m_imageAnimator", m_imageAnimator);
    }

private:
    void KillGesture();
    glm::vec2 ToCanvas(const glm::vec3& world) const;
    void SetHandTrigger(const char* trigger) const;

    glm::vec3 m_fromOffset{0.0f};
    glm::vec3 m_toOffset{0.0f};
    float m_moveDuration = 0.5f;
    float m_scaleDuration = 0.2f;
    glm::vec3 m_minScale{0.8f};
    glm::vec3 m_maxScale{1.0f};
    engine::Ref<engine::RectTransform> m_pointerRectTransform;
    engine::Ref<engine::Animator> m_handAnimator;
    engine::Ref<engine::UiImage> m_image;
    engine::Ref<Corvane::AnimatorElement> m_imageAnimator;
    engine::Ref<Corvane::UIController> m_uiController;
    engine::Ref<Corvane::ViewController> m_viewController;
    engine::Sequence m_gesture;
};

/// A panel with one button that catches a click anywhere it covers.
class ClickHandlePanel : public Corvane::UIPanel {
public:
    /// The button's click event; throws `std::logic_error` when the button is gone.
    engine::Event<>& OnClick() const;

    template <class V>
    void VisitFields(V& v) {
        UIPanel::VisitFields(v);
        v("m_button", m_button);
    }

private:
    engine::Ref<engine::Button> m_button;
};

}  // namespace Quellar::Scripts
