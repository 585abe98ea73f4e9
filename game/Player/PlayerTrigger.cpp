// Colliders that pass the saucer's trigger contacts on.
#include "game/Player/PlayerTrigger.h"

#include "engine/core/SceneObject.h"
#include "game/Player/PlayerController.h"

namespace Quellar::Scripts {

// Relays trigger contacts in two directions. PlayerTrigger hands collider callbacks to the
// PlayerController it refers to, while MonoPlayerTrigger hands the player callbacks to an area
// found on another object. Neither keeps contact state, and a contact whose target is absent is
// dropped silently.
void PlayerTrigger::OnTriggerEnter(engine::Collider& other) {
    if (PlayerController* player = m_player.Get()) {
        player->OnTriggerEnter(other);
    }
}

void PlayerTrigger::OnTriggerStay(engine::Collider& other) {
    if (PlayerController* player = m_player.Get()) {
        player->OnTriggerStay(other);
    }
}

void PlayerTrigger::OnTriggerExit(engine::Collider& other) {
    if (PlayerController* player = m_player.Get()) {
        player->OnTriggerExit(other);
    }
}

// Looks the area up on each call instead of caching it, so a target changed through SetTarget
// applies from the next contact.
ITriggerOnPlayer* MonoPlayerTrigger::Target() const {
    engine::SceneObject* target = m_target.Get();
    if (!target) {
        return nullptr;
    }
    // Only this one match is considered: if it is this component, the result is null even when the
    // object carries another area.
    ITriggerOnPlayer* area = target->GetComponent<ITriggerOnPlayer>();
    // Pointing at its own object would call itself for ever.
    return area == static_cast<const ITriggerOnPlayer*>(this) ? nullptr : area;
}

void MonoPlayerTrigger::OnPlayerEnter(PlayerController& player) {
    if (ITriggerOnPlayer* target = Target()) {
        target->OnPlayerEnter(player);
    }
}

void MonoPlayerTrigger::OnPlayerStay(PlayerController& player) {
    if (ITriggerOnPlayer* target = Target()) {
        target->OnPlayerStay(player);
    }
}

void MonoPlayerTrigger::OnPlayerExit(PlayerController& player) {
    if (ITriggerOnPlayer* target = Target()) {
        target->OnPlayerExit(player);
    }
}

}  // namespace Quellar::Scripts
