// A world-anchored prompt with one button.
#include "game/UI/OneButtonPanel.h"

#include <utility>

#include "engine/core/SceneObject.h"

namespace Quellar::Scripts {

// Passes a click on the button on to the panel's own event, so listeners need only the panel. The
// overload without arguments makes that subscription; the one with a text only fills in the label
// and icon.
void OneButtonPanel::Initialize() {
    AbstractWorldPanel::Initialize();
    if (engine::Button* button = m_button.Get()) {
        engine::Ref<OneButtonPanel> self(this);
        button->ClickEvent()
            .Subscribe([self] {
                if (OneButtonPanel* panel = self.Get()) {
                    panel->m_click.Invoke();
                }
            })
            .AddTo(*this);
    }
}

void OneButtonPanel::Initialize(std::string buttonText, const std::optional<engine::Sprite>& sprite) {
    SetText(std::move(buttonText));
    engine::UiImage* icon = m_icon.Get();
    // This code only ever switches the icon on, so a later call without a sprite leaves an earlier
    // one showing.
    if (sprite && icon) {
        icon->GetObject().SetActive(true);
        icon->SetSprite(*sprite);
    }
}

void OneButtonPanel::SetText(std::string text) {
    if (engine::Text* shown = m_text.Get()) {
        shown->SetText(std::move(text));
    }
}

std::string OneButtonPanel::GetText() const {
    const engine::Text* shown = m_text.Get();
    // Without a text element the result is an empty string.
    return shown ? shown->GetText() : std::string();
}

}  // namespace Quellar::Scripts
