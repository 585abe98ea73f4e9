// The level gate.
#include "game/Objects/MatchLevelObject.h"

#include <string>

#include "engine/base/CompositeFormat.h"
#include "engine/base/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "framework/Haptic/HapticImpacts.h"
#include "game/Objects/AutofillStaged.h"
#include "game/Objects/DefaultDestroyObject.h"
#include "game/Objects/DestroyableObjectsContainer.h"
#include "game/Player/MoveAnimations.h"
#include "game/Player/PlayerController.h"
#include "game/Player/SpiralController.h"
#include "game/Upgrades/UpgradeController.h"

namespace Quellar::Scripts {

// Looks up once what the gate guards, then lets the trigger callbacks decide whether those objects
// can be sunk. Entering compares levels and either blocks or opens, staying repeats the comparison
// while blocked, and leaving withdraws the message. The callbacks share isBlock, which is true
// only while a saucer that is too low is being held off. Leaving does not switch the guarded
// objects back on; that happens only through Open.
void MatchLevelObject::OnCreated() {
    _collider.Reset(GetObject().GetComponent<engine::Collider>());
    engine::Transform* parent = destroyObjectsParent.Get();
    engine::SceneObject& root = parent ? parent->GetObject() : GetObject();
    if (auto* staged = root.GetComponentInChildren<AutofillStaged>(true)) {
        autofillStaged.Reset(staged);
    } else if (auto* container = root.GetComponentInChildren<DestroyableObjectsContainer>(true)) {
        destroyableObjectsContainer.Reset(container);
    } else if (auto* single = root.GetComponentInChildren<DefaultDestroyObject>(true)) {
        defaultDestroyObject.Reset(single);
    } else {
        engine::WriteLog(engine::LogChannel::Warning, "MatchLevelObject '" + GetObject().Name() +
                                                          "' finds nothing to guard and does nothing");
    }
}

bool MatchLevelObject::HasGuarded() const {
    return autofillStaged.Get() || destroyableObjectsContainer.Get() || defaultDestroyObject.Get();
}

// A player without an upgrade controller counts as level 1, which satisfies the default
// requirement of 1.
std::int32_t MatchLevelObject::LevelOf(const PlayerController& player) {
    const UpgradeController* upgrades = player.UpgradeController();
    return upgrades ? upgrades->HumanLevel() : 1;
}

void MatchLevelObject::OnPlayerEnter(PlayerController& player) {
    if (!HasGuarded()) {
        return;
    }
    // With a required level of 3, a level 2 saucer is blocked (2 < 3) and a level 3 saucer opens
    // the gate (3 < 3 is false).
    isBlock = LevelOf(player) < requiredLevel;
    if (isBlock) {
        Switch(false);
        ShowStatus(player);
    } else {
        Open();
    }
}

// Catches a level gained while inside the gate. The status is shown before the check, so
// ClearStatus must come after it to remove the text in the step that opens the gate.
void MatchLevelObject::OnPlayerStay(PlayerController& player) {
    if (!isBlock || !HasGuarded()) {
        return;
    }
    ShowStatus(player);
    if (LevelOf(player) >= requiredLevel) {
        Open();
        ClearStatus(player);
        isBlock = false;
    }
}

// Clears only when this gate was blocking, so leaving an unblocked gate does not wipe a status
// text set elsewhere.
void MatchLevelObject::OnPlayerExit(PlayerController& player) {
    if (isBlock) {
        ClearStatus(player);
        isBlock = false;
    }
}

// Does not open the gate: the collider and the guarded objects keep their state, and stay calls do
// nothing until the next enter evaluates the level again.
void MatchLevelObject::RemoveBlock(PlayerController& player) {
    ClearStatus(player);
    isBlock = false;
}

void MatchLevelObject::Open() {
    if (engine::Collider* collider = _collider.Get()) {
        collider->SetEnabled(false);
    }
    Switch(true);
}

// Follows the priority of OnCreated, which fills at most one of the three references. A staged set
// passes the state on to each of its containers.
void MatchLevelObject::Switch(bool state) {
    if (AutofillStaged* staged = autofillStaged.Get()) {
        for (const auto& container : staged->Containers().Objects()) {
            if (DestroyableObjectsContainer* live = container.Get()) {
                live->EnableColliderOfChildren(state);
            }
        }
    } else if (DestroyableObjectsContainer* container = destroyableObjectsContainer.Get()) {
        container->EnableColliderOfChildren(state);
    } else if (DefaultDestroyObject* single = defaultDestroyObject.Get()) {
        single->SetCanTrigger(state);
    }
}

void MatchLevelObject::ShowStatus(PlayerController& player) const {
    player.SetStatusText(engine::Format("Reach {0} level", requiredLevel));
    // The cast gives null for a missing or different implementation, and the blush is then
    // skipped.
    if (auto* moves = dynamic_cast<MoveAnimations*>(player.MoveAnimations())) {
        moves->BlushingShow();
    }
    if (SpiralController* spiral = player.Spiral()) {
        spiral->EnableCircleParticles(Corvane::HapticImpact::Medium);
    }
}

void MatchLevelObject::ClearStatus(PlayerController& player) {
    player.SetStatusText("");
    if (auto* moves = dynamic_cast<MoveAnimations*>(player.MoveAnimations())) {
        moves->BlushingHide();
    }
}

}  // namespace Quellar::Scripts
