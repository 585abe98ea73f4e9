// The tutorial hand and the click-catching panel.
#include "game/UI/HandPointer.h"

#include <stdexcept>

#include "engine/di/Container.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "framework/UI/UIController.h"
#include "framework/Utils/CanvasExtensions.h"
#include "framework/Views/IGameView.h"
#include "framework/Views/ViewController.h"

namespace Quellar::Scripts {

namespace {
/// The pause after each trigger, seconds.
constexpr float kTriggerPause = 0.3f;
}  // namespace

// Plays the tutorial hand's press, drag and release as one tween sequence, and exposes the click
// event of a catching panel's button. World points become canvas positions through the injected UI
// and view controllers, so injection has to come before pointing. `m_gesture` holds the one
// running sequence; starting another, hiding the panel or destroying it kills that sequence first.
void HandPointer::InjectDependencies(engine::Container& container) {
    UIPanel::InjectDependencies(container);
    m_uiController.Reset(container.TryResolve<Corvane::UIController>());
    m_viewController.Reset(container.TryResolve<Corvane::ViewController>());
}

// The image starts hidden, and `PointFromTo` does not show it.
void HandPointer::OnCreated() {
    UIPanel::OnCreated();
    if (Corvane::AnimatorElement* image = m_imageAnimator.Get()) {
        image->HideImmediately({});
    }
}

// The gesture is killed before the base teardown, so the sequence does not go on driving a pointer
// that is being destroyed.
void HandPointer::OnDestroyed() {
    KillGesture();
    UIPanel::OnDestroyed();
}

// Leaves an empty sequence behind, so the old gesture's handle is not kept after the kill.
void HandPointer::KillGesture() {
    m_gesture.Kill();
    m_gesture = engine::Sequence();
}

glm::vec2 HandPointer::ToCanvas(const glm::vec3& world) const {
    const Corvane::UIController* ui = m_uiController.Get();
    const engine::Canvas* canvas = ui ? ui->Canvas() : nullptr;
    const Corvane::ViewController* views = m_viewController.Get();
    const Corvane::IGameView* view = views ? views->CurrentView() : nullptr;
    // Without a canvas there is nothing to convert to, and the result is the zero position. A
    // missing view is tolerated: the conversion then gets a null camera.
    if (!canvas) {
        return glm::vec2(0.0f);
    }
    return glm::vec2(
        Corvane::CanvasExtensions::WorldToCanvasPosition(*canvas, world, view ? view->Camera() : nullptr));
}

void HandPointer::SetHandTrigger(const char* trigger) const {
    if (engine::Animator* animator = m_handAnimator.Get()) {
        animator->SetTrigger(trigger);
    }
}

// Stops the previous gesture even when there is no pointer to start a new one with.
void HandPointer::PointFromTo(const glm::vec3& from, const glm::vec3& to, int loops, Action onComplete,
                              Action onClick) {
    KillGesture();
    engine::RectTransform* pointer = m_pointerRectTransform.Get();
    if (!pointer) {
        return;
    }
    // Both ends are converted once, at the call. If the camera or the targets move later, the
    // gesture keeps the old canvas positions until `PointFromTo` is called again.
    const glm::vec2 fromPosition = ToCanvas(from + m_fromOffset);
    const glm::vec2 toPosition = ToCanvas(to + m_toOffset);
    pointer->SetAnchoredPosition(fromPosition);

    const engine::Ref<HandPointer> self(this);
    engine::Sequence gesture = engine::Tweens::CreateSequence(GetScene());
    // The first move goes to where the pointer already stands, so it acts as a hold of
    // `m_moveDuration` before the real drag. One pass lasts two scales, two pauses and two moves:
    // with 0.2 s scales and 0.5 s moves that is 0.4 + 0.6 + 1.0 = 2 s. `onClick` is a step of the
    // sequence and so runs in each pass, after the first pause.
    gesture.Append(engine::Tweens::Scale(*pointer, m_maxScale, m_scaleDuration))
        .AppendCallback([self] {
            if (HandPointer* hand = self.Get()) {
                hand->SetHandTrigger("Click");
            }
        })
        .AppendInterval(kTriggerPause)
        .AppendCallback([onClick] {
            if (onClick) {
                onClick();
            }
        })
        .Append(engine::Tweens::AnchorPos(*pointer, fromPosition, m_moveDuration))
        .Append(engine::Tweens::AnchorPos(*pointer, toPosition, m_moveDuration))
        .AppendCallback([self] {
            if (HandPointer* hand = self.Get()) {
                hand->SetHandTrigger("Release");
            }
        })
        .AppendInterval(kTriggerPause)
        .Append(engine::Tweens::Scale(*pointer, m_minScale, m_scaleDuration));
    gesture.SetEase(engine::Ease::Linear).SetTarget(*this);
    // `onComplete` is attached only when `loops` is 0, the single pass; with any other value it is
    // not called.
    if (loops != 0) {
        gesture.SetLoops(loops, engine::LoopType::Restart);
    } else if (onComplete) {
        gesture.OnComplete(std::move(onComplete));
    }
    // Keeps the handle through which `KillGesture` can stop this sequence.
    m_gesture = gesture;
}

void HandPointer::PointFromTo(const engine::Transform& from, const engine::Transform& to, int loops,
                              Action onComplete, Action onClick) {
    PointFromTo(from.Position(), to.Position(), loops, std::move(onComplete), std::move(onClick));
}

// Killing the gesture first means that no further `onClick` or hand trigger fires during
// `hideDelay` or the hiding itself.
Corvane::AnimatorElement& HandPointer::Hide(Corvane::Action callback, float hideDelay) {
    KillGesture();
    return UIPanel::Hide(std::move(callback), hideDelay);
}

void HandPointer::SetImage(const engine::Sprite& sprite) {
    if (engine::UiImage* image = m_image.Get()) {
        image->SetSprite(sprite);
    }
}

void HandPointer::ResetImage() {
    if (engine::UiImage* image = m_image.Get()) {
        image->ClearSprite();
    }
}

// Returns a reference, so a missing button cannot be reported as null and throws instead. The
// event belongs to the button, so the reference must not be kept beyond the button's life.
engine::Event<>& ClickHandlePanel::OnClick() const {
    engine::Button* button = m_button.Get();
    if (!button) {
        throw std::logic_error("ClickHandlePanel: its button is gone");
    }
    return button->ClickEvent();
}

}  // namespace Quellar::Scripts
