// The anchor-driven bar.
#include "game/UI/Resources/ProgressBar.h"

#include "framework/Animators/AnimatorsExtension.h"

namespace Quellar::Scripts {

// Moves the fill by giving the animator a new start and end anchor, then playing its show.
void ProgressBar::SetProgress(float progress) {
    Corvane::AnchorsUIAnimator* animator = m_progressAnimator.GetAlive();
    if (!animator) {
        return;
    }
    const float p = Clamp01(progress);
    // The old end becomes the start before it is overwritten: going from 0.3 to 0.7 horizontally
    // runs from (0.3, 1) to (0.7, 1).
    animator->SetMaxStartSize(animator->MaxResultSize());
    animator->SetMaxResultSize(m_axis == Axis::Horizontal ? glm::vec2(p, 1.0f) : glm::vec2(1.0f, p));
    Corvane::AnimatorsExtension::SetElementState(*animator, true, m_animated);
}

}  // namespace Quellar::Scripts
