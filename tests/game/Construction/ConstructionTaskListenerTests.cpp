// The HUD strip of a construction while the HUD's task asks to build it, on the bundled first level.
#include "game/Construction/ConstructionTaskListener.h"

#include <gtest/gtest.h>

#include "engine/di/SignalBus.h"
#include "framework/UI/UIController.h"
#include "game/Construction/ConstructionTaskController.h"
#include "game/Controllers/SignalController.h"
#include "game/Levels/LevelData.h"
#include "game/Levels/LevelsController.h"
#include "game/States/StartSceneFixture.h"
#include "game/Tasks/TaskController.h"
#include "game/UI/Construction/TopConstructionResourcesPanel.h"
#include "game/UI/TaskHud/TopTaskPanel.h"

namespace Quellar::Scripts::shelltests {
namespace {

// Runs the listener in the real first level: Ask rewrites the objective of task 1, ReopenHud shows
// the HUD panel again after that change, and Listen adds a construction with its listener. The
// strip is then looked up through the panel controller, where null means it is not shown. The
// config's ID is 4, so an objective matches this construction by that number as well as by its
// type and group.
class ListenerFixture : public StartSceneFixture {
protected:
    void SetUp() override {
        StartUp();
        Steps(70);  // through the loading screen into level 1
        // Level() dereferences this container, so a failed load has to stop here; a fatal failure
        // in SetUp keeps the test body from running.
        ASSERT_NE(Levels().LevelContainer(), nullptr);
        // One step with one currency, so the strip has exactly one element to count.
        m_config.SetID(4).SetName("Listened").SetSteps({ConstructionStep{{{CurrencyType::Wood, 30}}}});
    }
    LevelsController& Levels() const { return Service<LevelsController>(); }
    Corvane::UIController& Panels() const { return Service<Corvane::UIController>(); }
    engine::Container& Level() const { return *Levels().LevelContainer(); }
    Task& FirstTask() const { return *Level().Resolve<TaskController>().TryGetTask(1); }
    /// The first task of the level asks for `objective` now.
    void Ask(ObjectiveType type, EntityGroup group, std::int32_t id) {
        TaskObjectiveContext objective;
        objective.Type = type;
        objective.EntityGroup = group;
        objective.EntityID = id;
        objective.Amount = 1.0f;
        // Works on a copy of the task's context, so that only the objectives change and its other
        // values are kept.
        TaskContext context = FirstTask().Context();
        context.SetObjectives({objective});
        FirstTask().SetContext(context);
    }
    /// A construction and its listener, injected by the level's container.
    ConstructionTaskListener& Listen() {
        auto& object = m_scene->CreateObject("Construction");
        auto& controller = object.AddComponent<ConstructionTaskController>();
        controller.Initialize(Level().Resolve<LevelData>(), m_config,
                              Service<SignalController>().SignalBus());
        auto& listener = object.AddComponent<ConstructionTaskListener>();
        // The listener gets its construction before it is injected, and the controller is
        // initialized before both, so injection finds a construction with its steps in place.
        listener.SetConstruction(&controller);
        Level().InjectComponent(listener);
        return listener;
    }
    void ReopenHud() {
        Panels().HidePanels<TopTaskPanel>(false);
        // The frame lets the hidden panel go before a new one is shown, so the HUD is built from
        // the task as it is now.
        Steps(1);
        Panels().ShowPanel<TopTaskPanel>(true, nullptr, 0, &Level());
    }
    TopConstructionResourcesPanel* Strip() const {
        return Panels().GetPanel<TopConstructionResourcesPanel>();
    }

    ConstructionTaskConfig m_config;
};

TEST_F(ListenerFixture, TheStripShowsWhileTheHudTaskBuildsThisConstructionAndGoesWithItsCompletion) {
    Ask(ObjectiveType::Build, EntityGroup::Building, 4);
    ReopenHud();
    ConstructionTaskListener& listener = Listen();
    // No frame has run since Listen, so this holds only if the listener picks up an already open
    // HUD during its setup.
    EXPECT_EQ(listener.TrackedTask(), &FirstTask());
    ASSERT_NE(Strip(), nullptr);
    Steps(30);
    ASSERT_EQ(Strip()->ElementsParent()->Children().size(), 1u);

    // Matches the objective in type, group and ID, and its amount of 1 covers the 1 asked for, so
    // one signal completes the task.
    TaskObjectiveContext built;
    built.Type = ObjectiveType::Build;
    built.EntityGroup = EntityGroup::Building;
    built.EntityID = 4;
    built.Amount = 1.0f;
    // Completion, hiding the strip and dropping the task all happen inside this call; the checks
    // below run without another frame.
    Service<SignalController>().SignalBus()->Fire(TaskEventSignal{built});
    EXPECT_EQ(FirstTask().State(), TaskState::Complete);
    EXPECT_EQ(Strip(), nullptr);
    EXPECT_EQ(listener.TrackedTask(), nullptr);
}

TEST_F(ListenerFixture, ATaskOfAnotherConstructionOrKindShowsNothing) {
    struct Case {
        ObjectiveType Type;
        EntityGroup Group;
        std::int32_t ID;
        bool Shown;
    };
    // The first row is the counterexample that must show the strip; the second differs from the
    // construction in ID (5 against 4) and the third only in the kind of objective.
    for (const Case& c : {Case{ObjectiveType::Fix, EntityGroup::Rocket, 4, true},
                          Case{ObjectiveType::Build, EntityGroup::Building, 5, false},
                          Case{ObjectiveType::Collect, EntityGroup::Building, 4, false}}) {
        SCOPED_TRACE(static_cast<int>(c.Type));
        Ask(c.Type, c.Group, c.ID);
        ReopenHud();
        ConstructionTaskListener& listener = Listen();
        EXPECT_EQ(Strip() != nullptr, c.Shown);
        // Removes the listener and any strip before the next row; a strip left from the first row
        // would make the later null checks fail.
        listener.GetObject().Destroy();
        Panels().HidePanels<TopConstructionResourcesPanel>(false);
        Steps(1);
    }
}

TEST_F(ListenerFixture, TheListenerWaitsForTheHudAndLetsGoWhenTheLevelHidesItsPanels) {
    Ask(ObjectiveType::Build, EntityGroup::Building, 4);
    Panels().HidePanels<TopTaskPanel>(false);
    Steps(1);
    ConstructionTaskListener& listener = Listen();
    Steps(3);
    EXPECT_EQ(Strip(), nullptr);
    Panels().ShowPanel<TopTaskPanel>(true, nullptr, 0, &Level());
    Steps(1);
    ASSERT_NE(Strip(), nullptr) << "found on the first frame the HUD exists";
    // Raised by hand in place of a level change. The task is released at once, while the strip is
    // checked only after 30 frames.
    Levels().OnPanelsHide.Invoke();
    EXPECT_EQ(listener.TrackedTask(), nullptr);
    Steps(30);
    EXPECT_EQ(Strip(), nullptr);
}

}  // namespace
}  // namespace Quellar::Scripts::shelltests
