// The anchor-driven bar of counters, world progress panels and many other panels.
#pragma once

#include "engine/base/EnumNames.h"
#include "engine/base/Object.h"
#include "engine/core/Component.h"
#include "framework/Animators/AnchorsUIAnimator.h"

namespace Quellar::Scripts {

/// Its fill is the anchor-max of `m_progressAnimator`'s rect: `SetProgress` moves it from the fraction
/// shown last to the new one (animated with `m_animated`, else at once), along `m_axis`.
class ProgressBar : public engine::Component {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };

    bool Animated() const { return m_animated; }
    ProgressBar& SetAnimated(bool animated) {
        m_animated = animated;
        return *this;
    }
    Corvane::AnchorsUIAnimator* ProgressAnimator() const { return m_progressAnimator.Get(); }
    ProgressBar& SetProgressAnimator(Corvane::AnchorsUIAnimator& animator) {
        m_progressAnimator.Reset(&animator);
        return *this;
    }
    ProgressBar& SetAxis(Axis axis) {
        m_axis = axis;
        return *this;
    }

    /// Fills to `progress`, held to [0, 1] (a NaN counts as 0).
    void SetProgress(float progress);

    template <class V>
    void VisitFields(V& v) {
        v("m_animated", m_animated);
        v("m_axis", m_axis);
        v("m_progressAnimator", m_progressAnimator);
    }

private:
    bool m_animated = true;
    Axis m_axis = Axis::Horizontal;
    engine::Ref<Corvane::AnchorsUIAnimator> m_progressAnimator;
};
QUELLAR_ENUM_NAMES(ProgressBar::Axis, Horizontal, Vertical)

/// `value` held to [0, 1]; a NaN counts as 0.
inline float Clamp01(float value) {
    return value > 0.0f ? (value < 1.0f ? value : 1.0f) : 0.0f;
}

}  // namespace Quellar::Scripts
