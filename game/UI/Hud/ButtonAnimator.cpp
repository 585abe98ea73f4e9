// The press bounce of a button.
#include "game/UI/Hud/ButtonAnimator.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"

namespace Quellar::Scripts {

// Picks the button and the rect once at creation, then turns clicks into a restartable scale
// sequence: the click subscription calls `Bounce`, which replaces whatever `m_bounce` still holds.
// Without a button nothing is subscribed, and without a rect a click changes nothing.
void ButtonAnimator::OnCreated() {
    m_tempButton =
        m_useOwnButton ? engine::Ref<engine::Button>(GetObject().GetComponent<engine::Button>()) : m_button;
    // The cast gives null when the object's transform is not a `RectTransform`; `Bounce` then
    // returns early.
    m_tempRectTransform =
        m_useOwnRectTransform
            ? engine::Ref<engine::RectTransform>(dynamic_cast<engine::RectTransform*>(&GetTransform()))
            : m_rectTransform;
    if (engine::Button* button = m_tempButton.Get()) {
        engine::Ref<ButtonAnimator> self(this);
        button->ClickEvent()
            .Subscribe([self] {
                if (ButtonAnimator* animator = self.Get()) {
                    animator->Bounce();
                }
            })
            .AddTo(*this);
    }
}

void ButtonAnimator::Bounce() {
    engine::RectTransform* rect = m_tempRectTransform.Get();
    if (!rect) {
        return;
    }
    // A click during a bounce starts the next one from where the rect is now.
    m_bounce.Kill();
    m_bounce =
        engine::Tweens::CreateSequence(GetScene())
            .Append(engine::Tweens::Scale(*rect, glm::vec3(PressedScale), PressSeconds))
            .Append(
                engine::Tweens::Scale(*rect, glm::vec3(1.0f), ReleaseSeconds).SetEase(engine::Ease::OutBack));
}

}  // namespace Quellar::Scripts
