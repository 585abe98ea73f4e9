// The loot crate.
#include "game/Objects/LootCrate.h"

#include "engine/anim/Animator.h"
#include "engine/assets/Instantiate.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Container.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"
#include "framework/UI/UIController.h"
#include "game/Objects/LootItem.h"
#include "game/UI/WorldPanels/DestroyProgressPanel.h"

namespace Quellar::Scripts {

// Opens a crate once the player has stayed in its trigger for `timeToOpen` seconds, then scatters
// its loot and removes the crate. Entering shows a progress panel, starts the shake and zeroes the
// timer; each stay call adds time, and the one that reaches the limit runs the opening in a fixed
// order ending with the `Looted` state. Leaving early only takes the panel down. Tween callbacks
// hold a `Ref` and check it, since the crate or an item may be gone when they run.
void LootCrate::InjectDependencies(engine::Container& diContainer) {
    engine::Component::InjectDependencies(diContainer);
    container = engine::Ref<engine::Container>(diContainer);
    uiController.Reset(diContainer.TryResolve<Corvane::UIController>());
}

void LootCrate::OnCreated() {
    triggerCollider.Reset(GetObject().GetComponent<engine::Collider>());
}

// The panel is shown through the UI controller, so a crate destroyed halfway through opening has
// to take it down itself.
void LootCrate::OnDestroyed() {
    HidePanel();
}

DestroyProgressPanel* LootCrate::ProgressPanel() const {
    return uiPanel.Get();
}

// Items that no longer exist are skipped, so the result can be shorter than `lootList`. It is
// empty until `Open` has run.
std::vector<LootItem*> LootCrate::Items() const {
    std::vector<LootItem*> items;
    for (const engine::Ref<LootItem>& item : m_items) {
        if (LootItem* live = item.Get()) {
            items.push_back(live);
        }
    }
    return items;
}

void LootCrate::OnPlayerEnter(PlayerController&) {
    if (m_opened) {
        return;
    }
    ShowPanel();
    StartShake();
    // Resetting on entry is what makes an interrupted opening start over, as `OnPlayerExit` leaves
    // the timer as it was.
    timer = 0.0f;
}

void LootCrate::OnPlayerStay(PlayerController&) {
    if (m_opened) {
        return;
    }
    timer += GetScene().GetTime().DeltaTime();
    if (DestroyProgressPanel* panel = uiPanel.Get()) {
        // A `timeToOpen` of zero would divide by zero, so the panel shows full and the crate opens
        // on this same call. With 2 seconds, a timer of 0.5 shows 0.25.
        panel->SetProgress(timeToOpen > 0.0f ? timer / timeToOpen : 1.0f);
    }
    if (timer < timeToOpen) {
        return;
    }
    // Set before anything else so that further enter and stay calls return early and the loot is
    // scattered once.
    m_opened = true;
    if (engine::Collider* collider = triggerCollider.Get()) {
        collider->SetEnabled(false);
    }
    Open();
    HidePanel();
    HideAway();
    // Comes last so that a watcher of the state already finds the scattered loot in `Items`. The
    // crate still exists here, as `HideAway` destroys it only when its sequence ends.
    m_currentState.SetValue(State::Looted);
}

void LootCrate::OnPlayerExit(PlayerController&) {
    HidePanel();
}

void LootCrate::ShowPanel() {
    Corvane::UIController* ui = uiController.Get();
    // The panel is optional: without a controller or a prefab the crate still opens on time. A
    // panel already up is kept, not doubled.
    if (uiPanel.Get() || !ui || !ui->HasPrefab<DestroyProgressPanel>()) {
        return;
    }
    DestroyProgressPanel& panel = ui->ShowPanel<DestroyProgressPanel>(true, nullptr, 0, container.Get());
    panel.TrackTransform(uiPoint.Get() ? uiPoint.Get() : &GetTransform(), Corvane::UpdateMode::FixedUpdate);
    panel.SetProgress(0.0f);
    uiPanel.Reset(&panel);
}

void LootCrate::HidePanel() {
    DestroyProgressPanel* panel = uiPanel.Get();
    Corvane::UIController* ui = uiController.Get();
    // The controller may have dropped the panel already, so it is asked first. The reference is
    // cleared in either case, which makes repeated calls harmless.
    if (panel && ui && ui->Contains(*panel)) {
        ui->HideInstantiatedPanel(*panel, true);
    }
    uiPanel.Reset(nullptr);
}

void LootCrate::StartShake() {
    engine::Transform* visual = visualTransform.Get();
    // A player who leaves and returns while the shake runs does not start a second one, which
    // would work on the same scale and rotation.
    if (!visual || sequence.IsActive()) {
        return;
    }
    engine::Sequence shake = engine::Tweens::CreateSequence(GetScene());
    shake.Join(engine::Tweens::PunchScale(*visual, glm::vec3(0.0f, 0.25f, 0.0f), timeToOpen, 10.0f, 1.0f));
    shake.Join(engine::Tweens::PunchRotation(*visual, glm::vec3(0.0f, 1.0f, 0.0f), timeToOpen, 10.0f, 1.0f));
    shake.SetTarget(*this).OnComplete([self = engine::Ref<LootCrate>(this)] {
        if (LootCrate* crate = self.Get()) {
            crate->sequence = engine::Tween();
        }
    });
    sequence = shake;
}

void LootCrate::Open() {
    if (engine::Animator* crateAnimator = animator.Get()) {
        crateAnimator->Play("Open");
    }
    const engine::ObjectTemplate* prefab = lootItemPrefab.Get();
    engine::Container* diContainer = container.Get();
    // Checked before the template, so an empty crate opens without logging an error.
    if (lootList.empty()) {
        return;
    }
    if (!prefab || !diContainer) {
        engine::WriteLog(engine::LogChannel::Error, "LootCrate '" + GetObject().Name() +
                                                        "' has loot but no item template to scatter it with");
        return;
    }
    const glm::vec3 origin = GetTransform().Position();
    // The items stay in the crate's level (beside the crate), so they go when the level goes.
    engine::SceneObject* parent = GetObject().Parent();
    // Each entry becomes one item that carries its whole amount, whatever that amount is.
    for (const CurrencyWithAmount& entry : lootList) {
        engine::SceneObject& object =
            engine::Instantiate(*prefab, *diContainer, GetScene(), parent, origin, GetTransform().Rotation());
        auto* item = object.GetComponent<LootItem>();
        if (!item) {
            engine::WriteLog(engine::LogChannel::Error,
                             "LootCrate: the item template '" + prefab->Address() + "' has no LootItem");
            object.Destroy();
            // Stops rather than going on to the next entry, because they all use the same template
            // and would fail alike.
            return;
        }
        // The item stays inactive during its flight and is switched on by the landing callback
        // below.
        item->SetIsActive(false);
        item->Initialize(entry);
        m_items.emplace_back(item);
        // A point in the unit circle scaled by 4 lands within 4 units of the crate, at its height:
        // (0.5, -0.25) gives an offset of (2, 0, -1).
        const glm::vec2 spot = engine::Random::Shared().InsideUnitCircle();
        engine::Tweens::Jump(item->GetTransform(), origin + glm::vec3(4.0f * spot.x, 0.0f, 4.0f * spot.y),
                             4.0f, 1, 1.0f)
            .SetEase(engine::Ease::OutBounce)
            .OnComplete([landed = engine::Ref<LootItem>(item)] {
                if (LootItem* live = landed.Get()) {
                    live->SetIsActive(true);
                }
            });
    }
}

void LootCrate::HideAway() {
    engine::Sequence hide = engine::Tweens::CreateSequence(GetScene());
    hide.AppendInterval(0.2f);
    if (engine::Transform* visual = visualTransform.Get()) {
        hide.Append(engine::Tweens::Scale(*visual, glm::vec3(0.0f), 0.2f).SetEase(engine::Ease::InBack));
        hide.Join(engine::Tweens::PunchRotation(*visual, glm::vec3(0.0f, 10.0f, 0.0f), 0.2f, 10.0f, 1.0f));
    } else {
        // Stands in for the shrink, so the crate goes after 0.4 seconds with or without a visual.
        hide.AppendInterval(0.2f);
    }
    hide.AppendCallback([self = engine::Ref<LootCrate>(this)] {
        if (LootCrate* crate = self.Get()) {
            crate->GetObject().Destroy();
        }
    });
    hide.SetTarget(*this);
    m_hideSequence = hide;
}

}  // namespace Quellar::Scripts
