// A content size fitter that resizes its rect with a tween instead of at once.
#pragma once

#include <optional>

#include "engine/ui/ContentSizeFitter.h"

namespace Corvane {

/// Fits as the standard fitter does (minimum or preferred size per axis, unconstrained left alone), but
/// when an axis's fitted size changes it tweens that side to the new size over `m_sizeFitTime` seconds
/// with the default ease, the other side left as it is. A running size tween is not killed by a newer
/// one. Only a change of the fitted size starts a tween: a layout pass that finds the size it fitted
/// last (one the tween itself causes, say) starts nothing.
class SContentSizeFitter : public engine::ContentSizeFitter {
public:
    float SizeFitTime() const { return m_sizeFitTime; }
    SContentSizeFitter& SetSizeFitTime(float seconds) {
        m_sizeFitTime = seconds;
        return *this;
    }

    template <class V>
    void VisitFields(V& v) {
        engine::ContentSizeFitter::VisitFields(v);
        v("m_sizeFitTime", m_sizeFitTime);
    }

protected:
    void ApplySize(engine::RectTransform& rect, engine::UiAxis axis, float size) override;

private:
    float m_sizeFitTime = 1.0f;
    /// The size each axis was last fitted to (nothing before the first fit).
    std::optional<float> m_targets[2];
};

}  // namespace Corvane
