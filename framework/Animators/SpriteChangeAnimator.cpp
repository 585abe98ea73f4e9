// The sprite swap animator.
#include "framework/Animators/SpriteChangeAnimator.h"

namespace Corvane {

// Swaps an image's sprite in one step, with no tween involved. State and report do not depend on
// the image: when it is gone, only the swap is skipped.
void SpriteChangeAnimator::Apply(const std::optional<engine::Sprite>& sprite) {
    engine::UiImage* image = m_image.GetAlive();
    if (!image) {
        return;
    }
    if (sprite) {
        image->SetSprite(*sprite);
    } else {
        // An unset sprite blanks the image instead of leaving the previous one up.
        image->ClearSprite();
    }
}

AnimatorElement& SpriteChangeAnimator::Show(Action callback, float showDelay) {
    (void)showDelay;
    Apply(m_activeSprite);
    // Set ahead of the report, so a callback that reads `Context` sees the new state.
    m_context.State = AnimatorState::Showed;
    Invoke(callback);
    return *this;
}

AnimatorElement& SpriteChangeAnimator::Hide(Action callback, float hideDelay) {
    (void)hideDelay;
    Apply(m_unactiveSprite);
    m_context.State = AnimatorState::Hidden;
    Invoke(callback);
    return *this;
}

}  // namespace Corvane
