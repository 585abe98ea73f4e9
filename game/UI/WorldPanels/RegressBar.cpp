// The width-driven bar.
#include "game/UI/WorldPanels/RegressBar.h"

#include "game/UI/Resources/ProgressBar.h"

namespace Quellar::Scripts {

// Drives a bar through its rectangle's width and sets its title: with a maxWidth of 200, progress
// 0.25 gives 50 units and 1.5 gives 200.
void RegressBar::SetProgress(float progress) {
    if (engine::RectTransform* rect = rectTransformRegress.Get()) {
        rect->SetSizeWithCurrentAnchors(engine::UiAxis::Horizontal, Clamp01(progress) * maxWidth);
    }
}

void RegressBar::SetTitle(const std::string& title) {
    if (engine::Text* text = tmp_Text.Get()) {
        text->SetText(title);
    }
}

}  // namespace Quellar::Scripts
