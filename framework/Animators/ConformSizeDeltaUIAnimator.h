// Changes one axis of a canvas rect's size between a shown and a hidden value.
#pragma once

#include "engine/base/EnumNames.h"
#include "engine/ui/RectTransform.h"
#include "framework/Animators/BaseAnimator.h"

namespace Corvane {

/// Show tweens the size on `m_axis` to `m_resultSize` (show duration and ease), hide to `m_startSize` (show
/// duration, hide ease); the other axis keeps the size it has when the tween starts.
class ConformSizeDeltaUIAnimator : public BaseAnimator {
public:
    enum class Axis { X = 0, Y = 1 };

    AnimatorElement& ShowImmediately(Action callback) override;
    AnimatorElement& HideImmediately(Action callback) override;
    void ShowCallback(Action callback) override;
    void HideCallback(Action callback) override;

    template <class V>
    void VisitFields(V& v) {
        BaseAnimator::VisitFields(v);
        v("m_rectTransform", m_rectTransform);
        v("m_startSize", m_startSize);
        v("m_resultSize", m_resultSize);
        v("m_axis", m_axis);
    }

private:
    /// The size with `value` on the animated axis and the current size on the other.
    glm::vec2 Target(const engine::RectTransform& rect, float value) const;

    engine::Ref<engine::RectTransform> m_rectTransform;
    float m_startSize = 0.0f;
    float m_resultSize = 0.0f;
    Axis m_axis = Axis::Y;
};
QUELLAR_ENUM_NAMES(ConformSizeDeltaUIAnimator::Axis, X, Y)

}  // namespace Corvane
