// The panel that floats over the saucer.
#include "game/UI/PlayerPanel.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/UI/TextValueScroller.h"

namespace Quellar::Scripts {

const std::string& PlayerPanel::StatusText() const {
    static const std::string empty;
    const engine::Text* text = m_statusText.Get();
    return text ? text->GetText() : empty;
}

void PlayerPanel::SetStatusText(const std::string& text) {
    if (engine::Text* field = m_statusText.Get()) {
        field->SetText(text);
    }
}

void PlayerPanel::SetStatusTextOnTime(const std::string& text, float seconds) {
    SetStatusText(text);
    m_statusTextSequence.Kill(true);
    engine::Ref<PlayerPanel> self(this);
    m_statusTextSequence = engine::Tweens::DelayedCall(
        GetScene(), seconds,
        [self] {
            if (PlayerPanel* panel = self.Get()) {
                panel->SetStatusText("");
            }
        },
        this);
}

void PlayerPanel::OnDestroyed() {
    m_statusTextSequence.Kill(false);
    Corvane::UIPanel::OnDestroyed();
}

}  // namespace Quellar::Scripts
