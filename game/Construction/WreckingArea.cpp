// An area whose group of sinkable objects is to be wrecked.
#include "game/Construction/WreckingArea.h"

#include "engine/core/SceneObject.h"
#include "engine/di/Container.h"
#include "framework/UI/UIController.h"
#include "game/Objects/DestroyableObjectsContainer.h"
#include "game/UI/WorldPanels/DestroyContainerProgressPanel.h"

namespace Quellar::Scripts {

// Shows the wrecking progress of a group of objects while the player is inside the area. Entering
// opens one progress panel, staying refreshes it or finishes the job, and leaving or destruction
// hides it. The panel reference is the shared state: while it is empty, OnPlayerStay does nothing,
// so completion is noticed only with a panel open.
WreckingArea& WreckingArea::SetParts(DestroyableObjectsContainer* container, engine::Transform* panelPoint) {
    destroyableObjectsContainer.Reset(container);
    uiPoint.Reset(panelPoint);
    return *this;
}

void WreckingArea::InjectDependencies(engine::Container& container) {
    Component::InjectDependencies(container);
    m_uiController.Reset(container.TryResolve<Corvane::UIController>());
}

void WreckingArea::OnCreated() {
    m_collider.Reset(GetObject().GetComponent<engine::Collider>());
}

void WreckingArea::OnDestroyed() {
    HidePanel(false);
}

void WreckingArea::OnPlayerEnter(PlayerController& player) {
    (void)player;
    Corvane::UIController* ui = m_uiController.Get();
    DestroyableObjectsContainer* container = destroyableObjectsContainer.Get();
    // An already tracked panel is kept, so entering twice does not stack panels.
    if (progressPanel || !ui || !container) {
        return;
    }
    DestroyContainerProgressPanel& panel = ui->ShowPanel<DestroyContainerProgressPanel>(true);
    progressPanel.Reset(&panel);
    if (engine::Transform* point = uiPoint.Get()) {
        panel.TrackTransform(point, Corvane::UpdateMode::FixedUpdate);
    }
    panel.Initialize(*container);
}

void WreckingArea::OnPlayerStay(PlayerController& player) {
    (void)player;
    DestroyContainerProgressPanel* panel = progressPanel.Get();
    const DestroyableObjectsContainer* container = destroyableObjectsContainer.Get();
    if (!panel || !container) {
        return;
    }
    // Progress is a fraction: 0.5 only refreshes the panel, while 1.0 ends the wrecking. The
    // collider goes off before the event, so subscribers find the area already closed.
    if (container->Progress() >= 1.0f) {
        HidePanel(true);
        if (engine::Collider* collider = m_collider.Get()) {
            collider->SetEnabled(false);
        }
        m_onWreckingComplete.Invoke();
    } else {
        panel->UpdateProgress();
    }
}

void WreckingArea::OnPlayerExit(PlayerController& player) {
    (void)player;
    HidePanel(true);
}

// Clears the reference first, so further stay calls stop at once, then hides the panel only if the
// UI controller still holds it and is not already removing it.
void WreckingArea::HidePanel(bool animate) {
    DestroyContainerProgressPanel* panel = progressPanel.Get();
    progressPanel.Reset();
    Corvane::UIController* ui = m_uiController.Get();
    if (panel && ui && ui->Contains(*panel) && !panel->IsRemoving()) {
        ui->HideInstantiatedPanel(*panel, animate);
    }
}

}  // namespace Quellar::Scripts
