// A level gate: the objects behind it cannot be sunk until the saucer's level is high enough.
#pragma once

#include <cstdint>

#include "engine/base/Object.h"
#include "engine/physics/Collider.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "game/Levels/ITriggerOnPlayer.h"
#include "game/Objects/AutofillStaged.h"
#include "game/Objects/DefaultDestroyObject.h"
#include "game/Objects/DestroyableObjectsContainer.h"

namespace engine {
class Collider;
}

namespace Quellar::Scripts {

class AutofillStaged;
class DefaultDestroyObject;
class DestroyableObjectsContainer;

/// Guards the first of, under `destroyObjectsParent` (itself by default): a staged set, a container, a
/// single sinkable object. With the saucer inside and its level (`UpgradeLevel` + 1) below
/// `requiredLevel`, the guarded objects are switched off and the saucer says "Reach {0} level" and
/// blushes; once the level is reached the gate's collider goes off for good and the objects are switched
/// on. A gate that found nothing to guard does nothing at all.
class MatchLevelObject : public engine::Component, public ITriggerOnPlayer {
public:
    void OnPlayerEnter(PlayerController& player) override;
    void OnPlayerStay(PlayerController& player) override;
    void OnPlayerExit(PlayerController& player) override;
    /// Clears the status and the block.
    void RemoveBlock(PlayerController& player);

    bool IsBlock() const { return isBlock; }
    std::int32_t RequiredLevel() const { return requiredLevel; }
    void SetRequiredLevel(std::int32_t level) { requiredLevel = level; }
    /// Whether something was found to guard.
    bool HasGuarded() const;

    void OnCreated() override;

    template <class V>
    void VisitFields(V& v) {
        v("requiredLevel", requiredLevel);
        v("destroyObjectsParent", destroyObjectsParent);
    }

private:
    static std::int32_t LevelOf(const PlayerController& player);
    void Switch(bool state);
    void ShowStatus(PlayerController& player) const;
    static void ClearStatus(PlayerController& player);
    void Open();

    std::int32_t requiredLevel = 1;
    engine::Ref<engine::Transform> destroyObjectsParent;
    engine::Ref<engine::Collider> _collider;
    bool isBlock = false;
    engine::Ref<AutofillStaged> autofillStaged;
    engine::Ref<DestroyableObjectsContainer> destroyableObjectsContainer;
    engine::Ref<DefaultDestroyObject> defaultDestroyObject;
};

}  // namespace Quellar::Scripts
