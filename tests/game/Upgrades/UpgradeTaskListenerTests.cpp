// The HUD strip with the next saucer level's price while the HUD's task asks for that level, on the
// bundled first level.
#include "game/Upgrades/UpgradeTaskListener.h"

#include <gtest/gtest.h>

#include "framework/UI/UIController.h"
#include "game/Levels/LevelsController.h"
#include "game/States/StartSceneFixture.h"
#include "game/Tasks/TaskController.h"
#include "game/UI/TaskHud/TopTaskPanel.h"
#include "game/UI/Upgrades/TopUpgradeResourcesPanel.h"
#include "game/Upgrades/UpgradeConfig.h"
#include "game/Upgrades/UpgradeController.h"

namespace Quellar::Scripts::shelltests {
namespace {

// Runs an UpgradeTaskListener inside the started scene and checks when the price strip appears and
// goes. Tests rewrite the first task's objective with Ask, add a listener with Listen, then read
// the outcome from TrackedTask and Strip. Ask ends with the task panel requested, so a listener
// added next finds it; one test hides the panel again to reverse that order. Level and FirstTask
// dereference pointers unchecked and rely on the assertion in SetUp.
class UpgradeListenerFixture : public StartSceneFixture {
protected:
    void SetUp() override {
        StartUp();
        // The level container exists only after some frames have run. A fatal failure here keeps
        // the test body from running, so the helpers never dereference a null container.
        Steps(70);
        ASSERT_NE(Levels().LevelContainer(), nullptr);
    }
    LevelsController& Levels() const { return Service<LevelsController>(); }
    Corvane::UIController& Panels() const { return Service<Corvane::UIController>(); }
    engine::Container& Level() const { return *Levels().LevelContainer(); }
    Task& FirstTask() const { return *Level().Resolve<TaskController>().TryGetTask(1); }
    /// The first task of the level asks for `objective` now, and the HUD shows it afresh.
    void Ask(ObjectiveType type, EntityGroup group, std::int32_t id) {
        TaskObjectiveContext objective;
        objective.Type = type;
        objective.EntityGroup = group;
        objective.EntityID = id;
        objective.Amount = 1.0f;
        // Works on a copy of the current context, so everything but the objective list stays as
        // the level configured it.
        TaskContext context = FirstTask().Context();
        context.SetObjectives({objective});
        FirstTask().SetContext(context);
        Panels().HidePanels<TopTaskPanel>(false);
        Steps(1);
        Panels().ShowPanel<TopTaskPanel>(true, nullptr, 0, &Level());
    }
    UpgradeTaskListener& Listen() {
        // The object is made directly in the scene, so its dependencies are injected by hand.
        // Callers read the result without stepping, so a listener that finds the panel showing
        // must have reacted by the time this returns.
        auto& listener = m_scene->CreateObject("UpgradeListener").AddComponent<UpgradeTaskListener>();
        Level().InjectComponent(listener);
        return listener;
    }
    TopUpgradeResourcesPanel* Strip() const { return Panels().GetPanel<TopUpgradeResourcesPanel>(); }
};

TEST_F(UpgradeListenerFixture, ATaskForSaucerLevelTwoShowsItsPriceUntilTheTaskCompletes) {
    Ask(ObjectiveType::Reach, EntityGroup::Level, 2);
    UpgradeTaskListener& listener = Listen();
    EXPECT_EQ(listener.TrackedTask(), &FirstTask());
    ASSERT_NE(Strip(), nullptr);
    // Index 1 is saucer level 2: the list counts from zero, the objective's ID from one.
    const auto& price = Level().Resolve<UpgradeConfig>().Context().Data()[1].CostList;
    const std::vector<TopUpgradeResourceElement*> lines = Strip()->Lines();
    // Fatal on a mismatch, because the loop indexes both lists by the same i.
    ASSERT_EQ(lines.size(), price.size());
    for (std::size_t i = 0; i < price.size(); ++i) {
        EXPECT_EQ(lines[i]->Type(), price[i].Type);
        EXPECT_EQ(lines[i]->Amount(), price[i].Amount);
    }
    // Reaching the level completes the task; the strip goes.
    Level().Resolve<UpgradeController>().NextUpgrade();
    Steps(30);
    EXPECT_EQ(FirstTask().State(), TaskState::Complete);
    EXPECT_EQ(Strip(), nullptr);
    EXPECT_EQ(listener.TrackedTask(), nullptr);
    EXPECT_TRUE(ErrorLines().empty()) << ::testing::PrintToString(ErrorLines());
}

TEST_F(UpgradeListenerFixture, ATaskOfAnotherKindOrAnUnknownLevelShowsNothing) {
    struct Case {
        ObjectiveType Type;
        EntityGroup Group;
        std::int32_t ID;
    };
    const Case cases[] = {
        {ObjectiveType::Collect, EntityGroup::DestroyableObjects, 2},
        {ObjectiveType::Reach, EntityGroup::Level, 9},  // level 1 configures two saucer levels
    };
    for (const Case& c : cases) {
        // The first case keeps ID 2, a level that exists, so only its kind can rule it out; the
        // second has the right kind but an ID out of range.
        Ask(c.Type, c.Group, c.ID);
        UpgradeTaskListener& listener = Listen();
        EXPECT_EQ(listener.TrackedTask(), nullptr) << c.ID;
        EXPECT_EQ(Strip(), nullptr) << c.ID;
        // Removed before the next case, so an earlier listener cannot react to the next Ask.
        listener.GetObject().Destroy();
        Steps(1);
    }
}

TEST_F(UpgradeListenerFixture, ItWaitsForTheHudTaskPanelAndTheLevelHidingItsPanelsHidesTheStrip) {
    Ask(ObjectiveType::Reach, EntityGroup::Level, 2);
    // Ask has just shown the panel, so it is hidden again to let the listener start without one.
    Panels().HidePanels<TopTaskPanel>(false);
    Steps(1);
    UpgradeTaskListener& listener = Listen();
    EXPECT_EQ(Strip(), nullptr);
    Panels().ShowPanel<TopTaskPanel>(true, nullptr, 0, &Level());
    Steps(1);
    ASSERT_NE(Strip(), nullptr);
    Levels().OnPanelsHide.Invoke();
    EXPECT_EQ(listener.TrackedTask(), nullptr);
    // Tracking ends within the Invoke call, while the strip is given frames to close before it is
    // checked.
    Steps(30);
    EXPECT_EQ(Strip(), nullptr);
}

}  // namespace
}  // namespace Quellar::Scripts::shelltests
