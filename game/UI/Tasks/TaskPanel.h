// The expandable task panel of the main screen: the tasks in progress and those waiting for their reward,
// titled with the next zone's unlock progress.
#pragma once

#include <string>

#include "engine/assets/ObjectTemplate.h"
#include "engine/base/Object.h"
#include "engine/data/AssetRef.h"
#include "engine/reactive/Subscription.h"
#include "engine/ui/Text.h"
#include "framework/Animators/SetAnimator.h"
#include "framework/UI/UIButton.h"
#include "framework/UI/UIPanel.h"
#include "game/Tasks/Task.h"

namespace Quellar::Scripts {

class TaskController;
class TaskElement;
class Zone;
class ZoneController;

/// Rows are `TaskElement`s made from `m_taskElementPrefab` under `m_tasksParent`, one per task that needs
/// showing, in the task controller's order; a task never gets a second row. The expand button toggles
/// every row between its name and its description.
class TaskPanel : public Corvane::UIPanel {
public:
    void InjectDependencies(engine::Container& container) override;
    void OnInjected() override;
    void OnDestroyed() override;
    /// Builds the rows and follows the task controller and the zone controller (which may be null).
    void Initialize(TaskController* taskController, engine::Container* container,
                    ZoneController* zoneController);

    /// In progress, or complete with a reward to claim.
    static bool NeedToShowTask(const Task& task);
    /// Adds a row for every task that needs one and has none.
    void InstantiateTasks();
    void SetExpand(bool state, bool animate);
    /// Follows the progress of the next locked zone in the title (the default title without one).
    void OnZoneStateChanged();
    /// Takes the row out of the list, hides it and destroys it once hidden.
    void HideTask(TaskElement& element);
    /// Stops following the task controller's activations and completions.
    void UnsubscribeFromEvents();

    bool Expanded() const { return m_expanded; }
    Corvane::SetAnimator* TasksParent() const { return m_tasksParent.Get(); }
    engine::Text* TitleText() const { return m_title.Get(); }
    Corvane::UIButton* ExpandButton() const { return m_expandButton.Get(); }

    template <class V>
    void VisitFields(V& v) {
        Corvane::UIPanel::VisitFields(v);
        v("m_taskElementPrefab", m_taskElementPrefab);
        v("m_tasksParent", m_tasksParent);
        v("m_expandButton", m_expandButton);
        v("m_expandAnimator", m_expandAnimator);
        v("m_expanded", m_expanded);
        v("m_title", m_title);
        v("m_defaultTitle", m_defaultTitle);
    }

private:
    void UpdateTitle(const Zone& zone);

    engine::AssetRef<engine::ObjectTemplate> m_taskElementPrefab;
    engine::Ref<Corvane::SetAnimator> m_tasksParent;
    engine::Ref<Corvane::UIButton> m_expandButton;
    engine::Ref<Corvane::AnimatorElement> m_expandAnimator;
    bool m_expanded = false;
    engine::Ref<engine::Text> m_title;
    std::string m_defaultTitle = "Tasks";
    engine::Ref<TaskController> m_taskController;
    engine::Ref<engine::Container> m_container;
    engine::Ref<ZoneController> m_zoneController;
    engine::Ref<Zone> m_nextZone;
    engine::Subscription m_nextZoneProgress;
    engine::Subscription m_taskActivate;
    engine::Subscription m_tasksComplete;
    engine::Subscription m_zoneStateChanged;
    engine::Subscription m_newZone;
    engine::Subscription m_expandClick;
};

}  // namespace Quellar::Scripts
