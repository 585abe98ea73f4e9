// A crate that opens while the saucer hovers over it and scatters one loot item per reward.
#pragma once

#include <utility>
#include <vector>

#include "engine/assets/ObjectTemplate.h"
#include "engine/anim/Animator.h"
#include "engine/base/Object.h"
#include "engine/physics/Collider.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/data/AssetRef.h"
#include "engine/reactive/Property.h"
#include "engine/tween/Tween.h"
#include "framework/UI/AbstractWorldPanel.h"
#include "game/GameResources/CurrencyType.h"
#include "game/Levels/ITriggerOnPlayer.h"
#include "game/Objects/ISpawnableLoot.h"
#include "game/UI/WorldPanels/DestroyProgressPanel.h"

namespace engine {
class Animator;
class Collider;
class Container;
}  // namespace engine

namespace Corvane {
class UIController;
}

namespace Quellar::Scripts {

class DestroyProgressPanel;
class LootItem;

/// The part of a crate's progress bar that follows the crate over the world.
class LootProgressAnchor : public Corvane::AbstractWorldPanel {};

/// While the saucer stays over it (physics steps), its timer runs and a progress bar over `uiPoint` shows
/// `timer / timeToOpen`; leaving hides the bar and the next visit starts the count from 0. At
/// `timeToOpen` the trigger goes off, the "Open" state plays, one `LootItem` per entry of `lootList`
/// jumps out (it can be picked once it lands), the crate shrinks away and is destroyed, and
/// `CurrentState` becomes `Looted`.
class LootCrate : public engine::Component, public ITriggerOnPlayer, public ISpawnableLoot {
public:
    engine::Property<State>& CurrentState() override { return m_currentState; }
    bool NeedToSave() const override { return m_needToSave; }

    void OnPlayerEnter(PlayerController& player) override;
    void OnPlayerStay(PlayerController& player) override;
    void OnPlayerExit(PlayerController& player) override;

    float Timer() const { return timer; }
    float TimeToOpen() const { return timeToOpen; }
    const std::vector<CurrencyWithAmount>& LootList() const { return lootList; }
    void SetLootList(std::vector<CurrencyWithAmount> loot) { lootList = std::move(loot); }
    DestroyProgressPanel* ProgressPanel() const;
    /// The items scattered so far.
    std::vector<LootItem*> Items() const;

    void InjectDependencies(engine::Container& container) override;
    void OnCreated() override;
    void OnDestroyed() override;

    template <class V>
    void VisitFields(V& v) {
        v("timeToOpen", timeToOpen);
        v("uiPoint", uiPoint);
        v("visualTransform", visualTransform);
        v("animator", animator);
        v("lootItemPrefab", lootItemPrefab);
        v("lootList", lootList);
        v("m_needToSave", m_needToSave);
    }

private:
    void ShowPanel();
    void HidePanel();
    void StartShake();
    void Open();
    void HideAway();

    engine::Property<State> m_currentState{State::None};
    /// Seconds over the crate before it opens.
    float timeToOpen = 1.0f;
    engine::Ref<engine::Transform> uiPoint;
    engine::Ref<engine::Transform> visualTransform;
    engine::Ref<engine::Animator> animator;
    engine::AssetRef<engine::ObjectTemplate> lootItemPrefab;
    std::vector<CurrencyWithAmount> lootList;
    bool m_needToSave = true;

    engine::Ref<engine::Container> container;
    engine::Ref<Corvane::UIController> uiController;
    float timer = 0.0f;
    bool m_opened = false;
    engine::Ref<engine::Collider> triggerCollider;
    engine::Tween sequence;
    engine::Tween m_hideSequence;
    engine::Ref<DestroyProgressPanel> uiPanel;
    std::vector<engine::Ref<LootItem>> m_items;
};

}  // namespace Quellar::Scripts
