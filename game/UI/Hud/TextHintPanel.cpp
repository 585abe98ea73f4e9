// A rising, fading hint text at a world point.
#include "game/UI/Hud/TextHintPanel.h"

#include "engine/core/Scene.h"
#include "engine/di/Container.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasExtensions.h"

namespace Quellar::Scripts {

// Shows a hint over a world point and, when timed, runs one tween sequence that lifts and fades it
// and ends by hiding the panel. SetTextOnTime relies on SetText for the words, then replaces the
// sequence kept in m_statusTextSequence. The counter m_run ties each completion callback to the
// run that made it, and the colour read in OnCreated undoes the fade left by an earlier run. Both
// controllers are optional and are checked where they are used.
void TextHintPanel::InjectDependencies(engine::Container& container) {
    UIPanel::InjectDependencies(container);
    m_uiController = container.TryResolve<Corvane::UIController>();
    m_viewController = container.TryResolve<Corvane::ViewController>();
}

// The colour has to be read before the first timed run, because the fade changes the text's own
// colour. Without a text the white default stays.
void TextHintPanel::OnCreated() {
    UIPanel::OnCreated();
    if (const engine::Text* text = m_textElement.Get()) {
        m_authoredColor = text->Color();
    }
}

void TextHintPanel::OnDestroyed() {
    // The sequence is created on the scene, not on this panel, so it is stopped here explicitly.
    m_statusTextSequence.Kill();
    UIPanel::OnDestroyed();
}

// The words are written first, so they change even when the rect cannot be placed. With a target
// but no canvas or current view, the rect keeps its previous position.
void TextHintPanel::SetText(const std::string& text, const engine::Transform* target,
                            std::optional<glm::vec3> offset) {
    if (engine::Text* shown = m_textElement.Get()) {
        shown->SetText(text);
    }
    engine::RectTransform* rect = m_rectTransform.Get();
    if (!rect) {
        return;
    }
    if (!target) {
        rect->SetAnchoredPosition(glm::vec2(0.0f));
        return;
    }
    const Corvane::UIController* panels = m_uiController.Get();
    const Corvane::ViewController* views = m_viewController.Get();
    const engine::Canvas* canvas = panels ? panels->Canvas() : nullptr;
    const Corvane::IGameView* view = views ? views->CurrentView() : nullptr;
    if (!canvas || !view) {
        return;
    }
    // The offset is added in world units before the projection, so its length on the canvas varies
    // with the camera.
    const glm::vec3 world = target->Position() + offset.value_or(glm::vec3(0.0f));
    rect->SetAnchoredPosition(
        glm::vec2(engine::CanvasExtensions::WorldToCanvasPosition(*canvas, world, view->Camera())));
}

void TextHintPanel::SetTextOnTime(const std::string& text, float seconds, float yOffset,
                                  const engine::Transform* target, std::optional<glm::vec3> offset) {
    SetText(text, target, offset);
    // Only the latest run hides the panel: completing the one before must not hide the hint that
    // replaces it.
    const int run = ++m_run;
    // The counter must already be raised here: on a second call m_run goes from 1 to 2, so the
    // first run's callback, which carries 1, finds a mismatch and returns.
    m_statusTextSequence.Complete();
    m_statusTextSequence.Kill();
    engine::Text* shown = m_textElement.Get();
    // The run before faded the text out; this one starts visible again.
    if (shown) {
        shown->SetColor(m_authoredColor);
    }
    m_statusTextSequence = engine::Tweens::CreateSequence(GetScene());
    if (engine::RectTransform* rect = m_rectTransform.Get()) {
        m_statusTextSequence.Append(
            engine::Tweens::AnchorPosY(*rect, rect->AnchoredPosition().y + yOffset, seconds));
    } else {
        // With no rect to lift, an interval of the same length keeps the sequence running for the
        // full time, so the hide is not early.
        m_statusTextSequence.AppendInterval(seconds);
    }
    if (shown) {
        // Insert places the fade at a set time beside the rise instead of after it: for 2 seconds
        // it starts at 1 and lasts 1, ending with the rise. InExpo keeps the text readable for
        // longer, as most of the change comes near the end.
        m_statusTextSequence.Insert(
            seconds * 0.5f, engine::Tweens::Color(*shown, glm::vec4(1.0f, 1.0f, 1.0f, 0.0f), seconds * 0.5f)
                                .SetEase(engine::Ease::InExpo));
    }
    // The callback looks the panel up when it fires instead of capturing this, and does nothing if
    // the panel is gone.
    engine::Ref<TextHintPanel> self(this);
    m_statusTextSequence.OnComplete([self, run] {
        TextHintPanel* panel = self.Get();
        if (!panel || panel->m_run != run) {
            return;
        }
        Corvane::UIController* panels = panel->m_uiController.Get();
        if (panels) {
            panels->HideInstantiatedPanel(*panel, false);
        }
    });
}

void TextHintPanel::TrackTransform(engine::Transform* target, Corvane::UpdateMode mode) {
    if (Corvane::AbstractWorldPanel* world = m_worldPanel.Get()) {
        world->TrackTransform(target, mode);
    }
}

}  // namespace Quellar::Scripts
