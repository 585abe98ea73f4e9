// A content size fitter that resizes its rect with a tween.
#include "framework/SmoothLayout/SContentSizeFitter.h"

#include "engine/tween/Tweens.h"

namespace Corvane {

void SContentSizeFitter::ApplySize(engine::RectTransform& rect, engine::UiAxis axis, float size) {
    std::optional<float>& target = m_targets[static_cast<int>(axis)];
    if (target && *target == size) {
        return;
    }
    target = size;
    const int side = static_cast<int>(axis);
    if (rect.Rect().Size[side] == size) {
        return;
    }
    // One side per tween, so fitting both axes at once does not have two tweens fight over the size.
    const engine::Ref<engine::RectTransform> ref(rect);
    engine::Tweens::To<float>(
        rect,
        [ref, side]() {
            const engine::RectTransform* r = ref.Get();
            return r ? r->Rect().Size[side] : 0.0f;
        },
        [ref, axis](const float& value) {
            if (engine::RectTransform* r = ref.Get()) {
                r->SetSizeWithCurrentAnchors(axis, value);
            }
        },
        size, m_sizeFitTime);
}

}  // namespace Corvane
