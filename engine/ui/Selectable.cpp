/*
 * Works out a control's state from its flags and fades the tint of its target graphics towards the
 * colour for that state. Pointer and selection calls only change flags; OnUpdate compares the
 * wanted tint with the one it is fading to and starts a new fade when they differ. The state is
 * computed on each call, so a canvas group that turns interaction off shows at the next update
 * without any notice.
 */
#include "engine/ui/Selectable.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

Selectable& Selectable::SetInteractable(bool interactable) {
    m_interactable = interactable;
    if (!interactable) {
        // Drops a held press, so enabling the control again before the pointer lifts gives
        // Selected or Normal, not Pressed.
        m_pressed = false;
    }
    return *this;
}

bool Selectable::IsInteractable() const {
    return m_interactable && CanvasGroup::CombinedFor(GetObject()).Interactable;
}

Selectable::State Selectable::CurrentState() const {
    if (!IsInteractable()) {
        return State::Disabled;
    }
    if (m_pressed) {
        return State::Pressed;
    }
    return m_selected ? State::Selected : State::Normal;
}

Selectable& Selectable::SetColors(const ColorTransition& colors) {
    m_colors = colors;
    return *this;
}

Selectable& Selectable::SetTargetGraphic(Graphic& graphic) {
    m_targets.clear();
    m_targets.emplace_back(graphic);
    // Clearing the flag makes the next update tint the new graphic at once instead of fading it
    // in.
    m_hasTint = false;
    return *this;
}

Selectable& Selectable::AddTargetGraphic(Graphic& graphic) {
    m_targets.emplace_back(graphic);
    m_hasTint = false;
    return *this;
}

std::vector<Graphic*> Selectable::TargetGraphics() const {
    std::vector<Graphic*> out;
    for (const Ref<Graphic>& target : m_targets) {
        if (Graphic* g = target.Get()) {
            out.push_back(g);
        }
    }
    return out;
}

void Selectable::OnCreated() {
    if (m_targets.empty()) {
        if (auto* own = GetObject().GetComponent<Graphic>()) {
            m_targets.emplace_back(*own);
        }
    }
}

void Selectable::OnPointerDown(const PointerEvent&) {
    if (IsInteractable()) {
        m_pressed = true;
    }
}

void Selectable::OnPointerUp(const PointerEvent&) {
    m_pressed = false;
}

void Selectable::OnDisabled() {
    m_pressed = false;
}

glm::vec4 Selectable::TargetTint() const {
    glm::vec4 tint = m_colors.Normal;
    switch (CurrentState()) {
        case State::Normal:
            tint = m_colors.Normal;
            break;
        case State::Pressed:
            tint = m_colors.Pressed;
            break;
        case State::Selected:
            tint = m_colors.Selected;
            break;
        case State::Disabled:
            tint = m_colors.Disabled;
            break;
    }
    return tint * m_colors.Multiplier;
}

void Selectable::ApplyTintNow() {
    m_fadeTo = m_fadeFrom = TargetTint();
    m_fadeElapsed = m_colors.FadeSeconds;
    m_hasTint = true;
    for (Graphic* g : TargetGraphics()) {
        g->SetTint(m_fadeTo);
    }
}

void Selectable::OnUpdate() {
    const glm::vec4 target = TargetTint();
    if (!m_hasTint) {
        ApplyTintNow();
        return;
    }
    if (target != m_fadeTo) {
        const std::vector<Graphic*> targets = TargetGraphics();
        // A fade cut short starts from the colour now on the first target, so turning back at 0.89
        // does not jump.
        m_fadeFrom = targets.empty() ? m_fadeTo : targets.front()->Tint();
        m_fadeTo = target;
        m_fadeElapsed = 0.0f;
    }
    m_fadeElapsed += GetScene().GetTime().UnscaledDeltaTime();
    // With a fade of 0.1 seconds and 0.05 elapsed, t is 0.5, so Normal 1.0 to Pressed 0.78 shows
    // 0.89. A fade time of 0 gives 1 and avoids dividing by zero.
    const float t =
        m_colors.FadeSeconds > 0 ? std::clamp(m_fadeElapsed / m_colors.FadeSeconds, 0.0f, 1.0f) : 1.0f;
    const glm::vec4 tint = glm::mix(m_fadeFrom, m_fadeTo, t);
    for (Graphic* g : TargetGraphics()) {
        g->SetTint(tint);
    }
}

}  // namespace engine
