// A world-anchored prompt with one button.
#pragma once

#include <optional>
#include <string>

#include "engine/reactive/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "framework/UI/AbstractWorldPanel.h"

namespace Quellar::Scripts {

/// Follows a world point and shows a text on one button; `ClickEvent` is raised on its click.
class OneButtonPanel : public Corvane::AbstractWorldPanel {
public:
    /// Sets the label; with a sprite, also shows `m_icon` with it (without one the icon keeps its
    /// authored state).
    void Initialize(std::string buttonText, const std::optional<engine::Sprite>& sprite = std::nullopt);
    engine::Event<>& ClickEvent() { return m_click; }
    void SetText(std::string text);
    std::string GetText() const;
    engine::Button* GetButton() const { return m_button.Get(); }

    template <class V>
    void VisitFields(V& v) {
        AbstractWorldPanel::VisitFields(v);
        v("m_text", m_text);
        v("m_button", m_button);
        v("m_icon", m_icon);
    }

protected:
    void Initialize() override;

private:
    engine::Ref<engine::Text> m_text;
    engine::Ref<engine::Button> m_button;
    engine::Ref<engine::UiImage> m_icon;
    engine::Event<> m_click;
};

}  // namespace Quellar::Scripts
