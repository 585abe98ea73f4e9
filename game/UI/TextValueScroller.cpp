// A self-hiding "+{0}" label driven by a value scroller.
#include "game/UI/TextValueScroller.h"

#include <utility>

#include "engine/base/CompositeFormat.h"
#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace Quellar::Scripts {

// Keeps a running sum and shows it as a masked label that can hide itself. Increase passes the sum
// to m_scroller, whose changed values come back through the subscription made in OnCreated and
// reach the text in UpdateText. OnUpdate moves the scroller and the hide timer by the same frame
// delta, but only while m_autoHide is set and the label is shown.
void TextValueScroller::OnCreated() {
    Corvane::SetAnimator::OnCreated();
    m_scroller.Value().Subscribe([this](const float& value) { UpdateText(value); }).AddTo(*this);
}

void TextValueScroller::UpdateText(float value) {
    // Without this skip the default mask would turn a 0 into a bare "+0".
    if (value == 0.0f) {
        return;
    }
    engine::Text* text = m_text.Get();
    if (!text) {
        return;
    }
    try {
        text->SetText(FormatScrollerValue(m_mask, value));
    } catch (const engine::FormatError& error) {
        engine::WriteLog(engine::LogChannel::Error, "TextValueScroller on '" + GetObject().Name() +
                                                        "': the mask cannot show the value: " + error.what());
    }
}

void TextValueScroller::Increase(float value) {
    if (m_isHidden) {
        Show({}, 0.0f);
    }
    m_currentValue += value;
    if (m_immediate) {
        m_scroller.ManualSetCurrent(m_currentValue);
    } else {
        m_scroller.StartNewScroll(m_currentValue);
    }
    m_autoHideTimer = 0.0f;
}

void TextValueScroller::ResetCount() {
    m_currentValue = 0.0f;
    if (engine::Text* text = m_text.Get()) {
        text->SetText("");
    }
    m_autoHideTimer = 0.0f;
}

Corvane::AnimatorElement& TextValueScroller::Show(Corvane::Action callback, float showDelay) {
    m_isHidden = false;
    return Corvane::SetAnimator::Show(std::move(callback), showDelay);
}

Corvane::AnimatorElement& TextValueScroller::Hide(Corvane::Action callback, float hideDelay) {
    m_isHidden = true;
    return Corvane::SetAnimator::Hide(std::move(callback), hideDelay);
}

void TextValueScroller::OnUpdate() {
    if (!m_autoHide || m_isHidden) {
        return;
    }
    // With 0.5 s to wait and frames of 0.2 s the timer reads 0.2, 0.4, 0.6, and the fourth update
    // hides.
    if (m_autoHideTimer < m_autoHideTime) {
        const float delta = GetScene().GetTime().DeltaTime();
        m_scroller.Tick(delta);
        m_autoHideTimer += delta;
        return;
    }
    // Listeners run last, on a hidden and cleared label, so one that calls Increase shows it again
    // and counts from 0.
    Hide({}, 0.0f);
    ResetCount();
    OnHide.Invoke(*this);
}

}  // namespace Quellar::Scripts
