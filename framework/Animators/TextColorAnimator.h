// Changes a text's colour between a shown and a hidden colour.
#pragma once

#include "engine/base/Color.h"
#include "engine/ui/Text.h"
#include "framework/Animators/BaseAnimator.h"

namespace Corvane {

/// Show tweens `m_text`'s colour to `m_endColor` (show duration and ease), hide to `m_startColor` (hide
/// duration, show ease).
class TextColorAnimator : public BaseAnimator {
public:
    AnimatorElement& ShowImmediately(Action callback) override;
    /// Sets the hidden colour, kills, calls the callback and kills again.
    AnimatorElement& HideImmediately(Action callback) override;
    void Kill() override;
    void ShowCallback(Action callback) override;
    void HideCallback(Action callback) override;

    TextColorAnimator& SetStartColor(const engine::Color& color) {
        m_startColor = color;
        return *this;
    }
    TextColorAnimator& SetEndColor(const engine::Color& color) {
        m_endColor = color;
        return *this;
    }
    void SetText(engine::Text& text) { m_text = engine::Ref<engine::Text>(text); }

    template <class V>
    void VisitFields(V& v) {
        BaseAnimator::VisitFields(v);
        v("m_text", m_text);
        v("m_startColor", m_startColor);
        v("m_endColor", m_endColor);
    }

private:
    engine::Ref<engine::Text> m_text;
    engine::Color m_startColor{0.0f, 0.0f, 0.0f, 0.0f};
    engine::Color m_endColor{0.0f, 0.0f, 0.0f, 0.0f};
    engine::Tween m_activeTween;
};

}  // namespace Corvane
