// The controllers that open a level's task list while the level runs.
#pragma once

#include "framework/Controllers/BaseController.h"
#include "framework/UI/UIController.h"
#include "game/Levels/IReceiveLevelEvents.h"
#include "game/UI/LevelPanels.h"

namespace Quellar::Scripts {

/// Opens `TPanel` (animated, in the level's container) when the level is loaded and hides it when the
/// level completes: the instance it opened, or with `HideByType` every open `TPanel`. Unloading does
/// nothing.
template <class TPanel, bool HideByType>
class LevelTaskPanelOpener : public Corvane::BaseController, public IReceiveLevelEvents {
public:
    using ContainerInterfaces = engine::AddInterfaces<Corvane::BaseController, IReceiveLevelEvents>;

    void OnLevelLoaded() override {
        Corvane::UIController* ui = m_uiController.Get();
        if (ui && ui->HasPrefab<TPanel>()) {
            m_panel.Reset(&ui->template ShowPanel<TPanel>(true, nullptr, 0, DiContainer.Get()));
        }
    }
    void OnLevelUnloaded() override {}
    void OnLevelComplete() override {
        Corvane::UIController* ui = m_uiController.Get();
        if (!ui) {
            return;
        }
        if constexpr (HideByType) {
            ui->template HidePanels<TPanel>(true);
        } else if (TPanel* panel = m_panel.Get(); panel && ui->Contains(*panel) && !panel->IsRemoving()) {
            ui->HideInstantiatedPanel(*panel, true);
        }
    }
    TPanel* Panel() const { return m_panel.Get(); }

    template <class V>
    void VisitFields(V& v) {
        BaseController::VisitFields(v);
    }

protected:
    void InjectDependencies(engine::Container& container) override {
        BaseController::InjectDependencies(container);
        m_uiController.Reset(container.TryResolve<Corvane::UIController>());
    }

private:
    engine::Ref<Corvane::UIController> m_uiController;
    engine::Ref<TPanel> m_panel;
};

/// The task list of a level.
class LevelwiseTasks : public LevelTaskPanelOpener<TopTaskPanel, false> {};
/// The task list of an expedition.
class SublevelwiseTasks : public LevelTaskPanelOpener<SublevelTaskPanel, true> {};

}  // namespace Quellar::Scripts
