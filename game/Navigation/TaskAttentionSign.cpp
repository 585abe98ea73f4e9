// The sign over a task's target.
#include "game/Navigation/TaskAttentionSign.h"

namespace Quellar::Scripts {

// Drives two animator elements and a capsule: the first element is shown on creation, the second
// answers the player's enter and exit events, and both are killed on destruction. Each reference
// is tested before use, so a sign authored without one of the parts skips that part's step and
// still runs the rest.
void TaskAttentionSign::SetRadius(float radius) {
    if (engine::CapsuleCollider* collider = m_collider.Get()) {
        collider->SetRadius(radius);
    }
}

void TaskAttentionSign::OnCreated() {
    if (Corvane::AnimatorElement* element = m_element.Get()) {
        element->Show({}, 0.0f);
    }
}

void TaskAttentionSign::OnPlayerEnter(PlayerController& player) {
    (void)player;
    Corvane::AnimatorElement* onPlayer = m_onPlayer.Get();
    if (!onPlayer) {
        return;
    }
    // Re-entering while it still shows does not restart it.
    const Corvane::AnimatorState state = onPlayer->Context().State;
    // Both states count as gone, so coming back during `WaitingToHide` calls `Show` again; in
    // other states the call is left out.
    if (state == Corvane::AnimatorState::WaitingToHide || state == Corvane::AnimatorState::Hidden) {
        onPlayer->Show({}, 0.0f);
    }
}

void TaskAttentionSign::OnPlayerExit(PlayerController& player) {
    (void)player;
    if (Corvane::AnimatorElement* onPlayer = m_onPlayer.Get()) {
        onPlayer->Hide({}, 0.0f);
    }
}

void TaskAttentionSign::OnDestroyed() {
    if (Corvane::AnimatorElement* element = m_element.Get()) {
        element->Kill();
    }
    if (Corvane::AnimatorElement* onPlayer = m_onPlayer.Get()) {
        onPlayer->Kill();
    }
}

}  // namespace Quellar::Scripts
