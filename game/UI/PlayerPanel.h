// The panel that floats over the saucer: capacity counter and bar, state marks, status text and the
// experience pop-up.
#pragma once

#include <string>

#include "engine/base/Object.h"
#include "engine/reactive/Subscription.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "framework/UI/UIPanel.h"
#include "game/UI/TextValueScroller.h"

namespace Quellar::Scripts {

/// The saucer's HUD panel.
class PlayerPanel : public Corvane::UIPanel {
public:
    /// Sets the status line.
    void SetStatusText(const std::string& text);
    /// Sets the status line and empties it after `seconds`; a previous timer is completed first.
    void SetStatusTextOnTime(const std::string& text, float seconds);
    /// Does nothing: the tracking anchor follows the saucer by itself.
    void UpdatePosition() {}
    /// The experience pop-up; null when the panel has none.
    TextValueScroller* XPValueScroller() const { return m_xpValueScroller.Get(); }
    const std::string& StatusText() const;

    void OnDestroyed() override;

    template <class V>
    void VisitFields(V& v) {
        Corvane::UIPanel::VisitFields(v);
        v("m_statusText", m_statusText);
        v("m_xpValueScroller", m_xpValueScroller);
    }

private:
    engine::Ref<engine::Text> m_statusText;
    engine::Ref<TextValueScroller> m_xpValueScroller;
    engine::Tween m_statusTextSequence;
};

}  // namespace Quellar::Scripts
