// A self-hiding "+{0}" label driven by a value scroller, and the world panel that carries one.
#pragma once

#include <string>

#include "engine/base/Object.h"
#include "engine/reactive/Event.h"
#include "engine/ui/Text.h"
#include "framework/Animators/SetAnimator.h"
#include "framework/UI/AbstractWorldPanel.h"
#include "game/UI/ValueScroller.h"

namespace Quellar::Scripts {

/// Counts what `Increase` adds and shows the sum through `m_mask` in `m_text`, set at once
/// (`m_immediate`) or scrolled. With `m_autoHide` it drives its own scroller while shown and hides
/// `m_autoHideTime` seconds after the last increase, clearing the sum and raising `OnHide`.
class TextValueScroller : public Corvane::SetAnimator {
public:
    /// Raised with the label when it hides by itself.
    engine::Event<TextValueScroller&> OnHide;

    /// Shows the label when hidden, adds `value` to the sum and restarts the hide timer.
    void Increase(float value);
    /// Zero sum, empty text, timer 0.
    void ResetCount();

    Corvane::AnimatorElement& Show(Corvane::Action callback, float showDelay) override;
    Corvane::AnimatorElement& Hide(Corvane::Action callback, float hideDelay) override;

    ValueScroller& Scroller() { return m_scroller; }
    float CurrentValue() const { return m_currentValue; }
    bool IsHidden() const { return m_isHidden; }
    engine::Text* TextField() const { return m_text.Get(); }

    void OnCreated() override;
    void OnUpdate() override;

    template <class V>
    void VisitFields(V& v) {
        Corvane::SetAnimator::VisitFields(v);
        v("m_text", m_text);
        v("m_mask", m_mask);
        v("m_scroller", m_scroller);
        v("m_autoHide", m_autoHide);
        v("m_autoHideTime", m_autoHideTime);
        v("m_immediate", m_immediate);
    }

private:
    /// Writes the mask with `value` into the text; a value of exactly 0 leaves the text alone.
    void UpdateText(float value);

    engine::Ref<engine::Text> m_text;
    std::string m_mask = "+{0}";
    ValueScroller m_scroller;
    bool m_autoHide = false;
    float m_autoHideTime = 0.5f;
    bool m_immediate = true;
    float m_currentValue = 0.0f;
    float m_autoHideTimer = 0.0f;
    bool m_isHidden = true;
};

/// A world-anchored panel that carries a `TextValueScroller`.
class WorldTextScroller : public Corvane::AbstractWorldPanel {
public:
    TextValueScroller* ValueScroller() const { return m_valueScroller.Get(); }

    template <class V>
    void VisitFields(V& v) {
        Corvane::AbstractWorldPanel::VisitFields(v);
        v("m_valueScroller", m_valueScroller);
    }

private:
    engine::Ref<TextValueScroller> m_valueScroller;
};

}  // namespace Quellar::Scripts
