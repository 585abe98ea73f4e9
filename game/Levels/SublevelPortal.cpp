// The world spot that offers the expeditions.
#include "game/Levels/SublevelPortal.h"

#include "engine/core/SceneObject.h"
#include "framework/UI/UIController.h"
#include "game/UI/LevelPanels.h"
#include "game/UI/OneButtonPanel.h"
#include "game/Upgrades/IPlayerSpawnRegistry.h"

namespace Quellar::Scripts {

// Tracks one prompt button in m_button from the player's entry until HideButton clears it. Entry
// opens the button and subscribes to its click; the click, the exit and the portal's destruction
// all close it through HideButton. Both services are optional: with no UI controller no prompt
// appears, and with no registry a click registers no spawn.
void SublevelPortal::InjectDependencies(engine::Container& container) {
    Component::InjectDependencies(container);
    m_uiController.Reset(container.TryResolve<Corvane::UIController>());
    m_spawnRegistry.Reset(container.TryResolve<IPlayerSpawnRegistry>());
}

void SublevelPortal::OnPlayerEnter(PlayerController& player) {
    (void)player;
    Corvane::UIController* ui = m_uiController.Get();
    // Entering again while the button is open keeps it, so the click is not subscribed twice.
    if (m_button || !ui) {
        return;
    }
    OneButtonPanel& button = ui->ShowPanel<OneButtonPanel>(true);
    m_button.Reset(&button);
    button.SetText(m_buttonText);
    if (engine::SceneObject* point = m_uiPoint.Get()) {
        button.TrackTransform(&point->GetTransform(), Corvane::UpdateMode::FixedUpdate);
    }
    // The handler holds a checked reference, since a click may come after the portal is gone.
    engine::Ref<SublevelPortal> self(this);
    button.ClickEvent()
        .Subscribe([self] {
            if (SublevelPortal* portal = self.Get()) {
                portal->OnClick();
            }
        })
        .AddTo(button);
}

void SublevelPortal::OnClick() {
    HideButton(true);
    if (Corvane::UIController* ui = m_uiController.Get(); ui && ui->HasPrefab<SublevelPanel>()) {
        ui->ShowPanel<SublevelPanel>(true);
    }
    IPlayerSpawnRegistry* registry = m_spawnRegistry.Get();
    engine::SceneObject* spawn = m_playerSpawnPosition.Get();
    if (registry && spawn) {
        registry->RegisterNewSpawn(spawn->GetTransform().Position());
    }
}

void SublevelPortal::OnPlayerExit(PlayerController& player) {
    (void)player;
    HideButton(true);
}

void SublevelPortal::OnDestroyed() {
    // A prompt left open would offer a portal that is no longer there.
    HideButton(false);
}

void SublevelPortal::HideButton(bool animate) {
    OneButtonPanel* button = m_button.Get();
    // Cleared before the checks below, so the next entry can open a new button even while this one
    // is still being removed.
    m_button.Reset();
    Corvane::UIController* ui = m_uiController.Get();
    if (button && ui && ui->Contains(*button) && !button->IsRemoving()) {
        ui->HideInstantiatedPanel(*button, animate);
    }
}

}  // namespace Quellar::Scripts
