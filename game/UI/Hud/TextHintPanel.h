// A hint text shown at a world point that rises and fades before the panel hides.
#pragma once

#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/UI/AbstractWorldPanel.h"
#include "framework/UI/UIController.h"
#include "framework/UI/UIPanel.h"
#include "framework/Views/ViewController.h"

namespace Quellar::Scripts {

/// Writes a hint into `textElement` and places `rectTransform` over a world point (through the current
/// view's camera) or at the canvas centre. `SetTextOnTime` lifts it by a height over a time, fading the
/// text out over the second half, then hides the panel without animation.
class TextHintPanel : public Corvane::UIPanel {
public:
    /// Writes `text` and places the rect at `target`'s position plus `offset` on the canvas, or at
    /// (0, 0) without a target.
    void SetText(const std::string& text, const engine::Transform* target,
                 std::optional<glm::vec3> offset = std::nullopt);
    /// `SetText`, then (the previous run completed and killed) a `seconds` rise by `yOffset` canvas units
    /// with a fade to transparent white from halfway; the panel hides at the end of the latest run.
    /// Each run starts from the text's authored colour.
    void SetTextOnTime(const std::string& text, float seconds, float yOffset, const engine::Transform* target,
                       std::optional<glm::vec3> offset = std::nullopt);
    /// Hands the point to the world panel to follow.
    void TrackTransform(engine::Transform* target, Corvane::UpdateMode mode);

    const engine::Sequence& StatusTextSequence() const { return m_statusTextSequence; }
    engine::Text* TextElement() const { return m_textElement.Get(); }

    void InjectDependencies(engine::Container& container) override;
    void OnCreated() override;
    void OnDestroyed() override;

    template <class V>
    void VisitFields(V& v) {
        UIPanel::VisitFields(v);
        v("worldPanel", m_worldPanel);
        v("rectTransform", m_rectTransform);
        v("textElement", m_textElement);
    }

private:
    engine::Ref<Corvane::AbstractWorldPanel> m_worldPanel;
    engine::Ref<engine::RectTransform> m_rectTransform;
    engine::Ref<engine::Text> m_textElement;
    engine::Ref<Corvane::UIController> m_uiController;
    engine::Ref<Corvane::ViewController> m_viewController;
    engine::Sequence m_statusTextSequence;
    glm::vec4 m_authoredColor{1.0f};
    int m_run = 0;
};

}  // namespace Quellar::Scripts
