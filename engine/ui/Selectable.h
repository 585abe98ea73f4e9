// The base of interactive UI controls: interactable flag, pressed and selected states, colour tints.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/base/Object.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

class Graphic;

/// Tints of the target graphics per state, times `Multiplier`, reached over `FadeSeconds` of unscaled time.
struct ColorTransition {
    glm::vec4 Normal{1.0f};
    glm::vec4 Pressed{0.78f, 0.78f, 0.78f, 1.0f};
    glm::vec4 Selected{0.96f, 0.96f, 0.96f, 1.0f};
    glm::vec4 Disabled{0.78f, 0.78f, 0.78f, 0.5f};
    float Multiplier = 1.0f;
    float FadeSeconds = 0.1f;

    template <class V>
    void VisitFields(V& v) {
        v("Normal", Normal);
        v("Pressed", Pressed);
        v("Selected", Selected);
        v("Disabled", Disabled);
        v("Multiplier", Multiplier);
        v("FadeSeconds", FadeSeconds);
    }
};

/// A control that can be pressed and selected. Its target graphics (by default the graphic on its own
/// object) are tinted for its state: disabled when not interactable (itself or through a canvas group),
/// else pressed while a pointer holds it, else selected, else normal.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public ISelectHandler {
public:
    enum class State { Normal, Pressed, Selected, Disabled };

    bool Interactable() const { return m_interactable; }
    Selectable& SetInteractable(bool interactable);
    /// Interactable itself and allowed by every canvas group above it.
    bool IsInteractable() const;
    State CurrentState() const;

    const ColorTransition& Colors() const { return m_colors; }
    Selectable& SetColors(const ColorTransition& colors);
    /// Replaces the target graphics with one.
    Selectable& SetTargetGraphic(Graphic& graphic);
    /// Adds a graphic that follows the same tint (a button tinting its icon and its label together).
    Selectable& AddTargetGraphic(Graphic& graphic);
    std::vector<Graphic*> TargetGraphics() const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnSelect() override { m_selected = true; }
    void OnDeselect() override { m_selected = false; }

    void OnCreated() override;
    void OnUpdate() override;
    void OnDisabled() override;

    /// Authored fields; without target graphics the graphic on the control's own object is tinted.
    template <class V>
    void VisitFields(V& v) {
        v("m_interactable", m_interactable);
        v("m_colors", m_colors);
        v("m_targetGraphics", m_targets);
    }

protected:
    /// Puts the tint for the current state on the targets at once.
    void ApplyTintNow();

private:
    glm::vec4 TargetTint() const;

    ColorTransition m_colors;
    std::vector<Ref<Graphic>> m_targets;
    bool m_interactable = true;
    bool m_pressed = false;
    bool m_selected = false;
    bool m_hasTint = false;
    glm::vec4 m_fadeFrom{1.0f};
    glm::vec4 m_fadeTo{1.0f};
    float m_fadeElapsed = 0.0f;
};

}  // namespace engine
