// The HUD task of the bundled first level: which task it shows, its progress, the fly-to button and the
// completion that claims the reward by itself and moves on.
#include "game/UI/TaskHud/TopTaskPanel.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/di/SignalBus.h"
#include "engine/ui/Button.h"
#include "framework/UI/UIController.h"
#include "game/Controllers/SignalController.h"
#include "game/GameResources/GameResourcesController.h"
#include "game/Levels/LevelsController.h"
#include "game/Navigation/TaskNavigationSignal.h"
#include "game/States/StartSceneFixture.h"
#include "game/Tasks/TaskController.h"
#include "game/UI/Resources/BigResourcePanel.h"

namespace Quellar::Scripts::shelltests {
namespace {

// Level 1 opens with "Sink 5 hay bales" (20 Money), then task 2 (25 Money), then 15 pumpkins (task 3).
constexpr std::int32_t kHayBale = 2;
// Both ids are entities of the DestroyableObjects group and differ only in EntityID, which is what
// separates the objective of task 1 from that of task 3.
constexpr std::int32_t kPumpkin = 6;

// The helpers look up the panel, element and task anew on each call, because tests close and
// reopen the HUD and the shown task changes. A reference kept across ReopenHud would point at the
// old element.
class TopTaskFixture : public StartSceneFixture {
protected:
    void SetUp() override {
        StartUp();
        Steps(70);  // through the loading screen into level 1
        // A fatal failure in SetUp makes gtest skip the test body, so the helpers below may
        // dereference the level container and the HUD without checks of their own.
        ASSERT_NE(Levels().LevelContainer(), nullptr);
        ASSERT_NE(Hud(), nullptr);
    }
    LevelsController& Levels() const { return Service<LevelsController>(); }
    Corvane::UIController& Panels() const { return Service<Corvane::UIController>(); }
    TaskController& Tasks() const { return Levels().LevelContainer()->Resolve<TaskController>(); }
    // The id must belong to a task of the loaded level, since the lookup result is dereferenced
    // unchecked.
    Task& TaskOf(std::int32_t id) const { return *Tasks().TryGetTask(id); }
    TopTaskPanel* Hud() const { return Panels().GetPanel<TopTaskPanel>(); }
    TopTaskElement& Element() const { return *Hud()->CurrentElement(); }
    std::int32_t Money() const {
        return Service<GameResourcesController>().GetResource(CurrencyType::Money).Amount();
    }
    engine::SignalBus& Bus() const { return *Service<SignalController>().SignalBus(); }
    // The signal names an objective and not a task, so it reaches whichever running task asks for
    // that entity. The task's state and the HUD text are already updated when Fire returns, which
    // lets tests check them without a step.
    void Collect(std::int32_t entity, float amount) {
        TaskObjectiveContext objective;
        objective.Type = ObjectiveType::Collect;
        objective.EntityGroup = EntityGroup::DestroyableObjects;
        objective.EntityID = entity;
        objective.Amount = amount;
        Bus().Fire(TaskEventSignal{objective});
    }
    // The condition is tested before each step, so one that already holds costs no frame, and once
    // more after the loop, so one met on the last frame still counts. It runs many times and must
    // have no side effects. The frame limit turns a wait that never ends into a failed test.
    bool StepUntil(const std::function<bool()>& done, int frames = 600) {
        for (int i = 0; i < frames && !done(); ++i) {
            Steps(1);
        }
        return done();
    }
    bool NavigationEnabled() const { return Element().NavigationButton()->Button()->Interactable(); }
    /// Replaces the level's HUD by a fresh one opened in the level's container, as the level flow does.
    TopTaskPanel& ReopenHud() {
        Panels().HidePanels<TopTaskPanel>(false);
        // A frame runs between closing and opening so that the old panel is dealt with before
        // GetPanel or the new one comes into play.
        Steps(1);
        return Panels().ShowPanel<TopTaskPanel>(true, nullptr, 0, Levels().LevelContainer());
    }
};

TEST_F(TopTaskFixture, ShowsTheFirstTaskInProgressWithItsDescriptionIconAndProgress) {
    // Addresses are compared, so the element must hold the controller's own task and not a copy
    // with equal data.
    ASSERT_EQ(Element().Task(), &TaskOf(1));
    ASSERT_NE(Element().TaskContext(), nullptr);
    EXPECT_EQ(Element().TaskContext()->ID, 1);
    EXPECT_EQ(Element().Title()->GetText(), "Sink 5 hay bales");
    EXPECT_EQ(Element().ProgressText()->GetText(), "0|5");
    EXPECT_TRUE(Element().Icon()->GetSprite().has_value());
    EXPECT_TRUE(NavigationEnabled());
    EXPECT_FALSE(Element().Shine()->IsPlaying());

    Collect(kHayBale, 2);
    EXPECT_EQ(Element().ProgressText()->GetText(), "2|5") << "later progress shows at once";
    Collect(kPumpkin, 3);
    EXPECT_EQ(Element().ProgressText()->GetText(), "2|5") << "another objective is not this task's";
}

TEST_F(TopTaskFixture, CompletionDisablesTheButtonClaimsTheRewardByItselfAndShowsTheNextTask) {
    std::vector<std::int32_t> showed;
    // The first task is already on screen when this subscribes, so only later changes are
    // recorded. That is why the list expected below is {2} and not {1, 2}.
    Hud()
        ->OnElementShowed()
        .Subscribe([&](TopTaskElement& element) { showed.push_back(element.Task()->Data().ID); })
        .AddTo(*Hud());
    const std::int32_t before = Money();

    Collect(kHayBale, 5);
    EXPECT_EQ(TaskOf(1).State(), TaskState::Complete);
    EXPECT_EQ(Element().ProgressText()->GetText(), "5|5");
    EXPECT_TRUE(Element().CompletionPlayed());
    EXPECT_FALSE(NavigationEnabled()) << "disabled from completion";
    EXPECT_TRUE(Element().Shine()->IsPlaying());
    EXPECT_EQ(Money(), before) << "nothing is credited before the celebration ends";

    // The reward icon's panel serves as the marker for the end of the celebration, so the test
    // depends on no fixed animation length.
    ASSERT_TRUE(StepUntil([&] { return Panels().GetPanel<BigResourcePanel>() != nullptr; }))
        << "the reward icon appears at the end of the celebration";
    EXPECT_FALSE(NavigationEnabled()) << "still disabled while the reward flies";
    EXPECT_EQ(TaskOf(1).State(), TaskState::Complete);

    // The wait ends on the very frame the reward is issued. The credit, the switch to task 2 and
    // the reset of button and shine must therefore all have happened by then, with no frame in
    // between.
    ASSERT_TRUE(StepUntil([&] { return TaskOf(1).State() == TaskState::RewardIssued; }));
    EXPECT_EQ(Money(), before + 20);
    EXPECT_EQ(Element().Task(), &TaskOf(2));
    EXPECT_EQ(showed, std::vector<std::int32_t>{2});
    EXPECT_EQ(Element().Title()->GetText(), TaskOf(2).Context().Metadata.Description);
    EXPECT_TRUE(NavigationEnabled()) << "enabled again for the next task";
    EXPECT_FALSE(Element().Shine()->IsPlaying());
    EXPECT_FALSE(Element().CompletionPlayed());

    // The extra frames give a second claim time to show; it would bring the money to 40 above the
    // start instead of 20.
    Steps(120);
    EXPECT_EQ(Money(), before + 20) << "claimed once";
}

TEST_F(TopTaskFixture, TheNavigationButtonAsksToFlyToTheShownTask) {
    std::vector<std::int32_t> asked;
    // The handler writes to a local vector, so the subscription is disposed at the end of the
    // test, before that vector goes away.
    engine::Subscription heard = Bus().Subscribe<TaskNavigationSignal>(
        [&](const TaskNavigationSignal& signal) { asked.push_back(signal.ID); });
    Element().NavigationButton()->Button()->Click();
    Element().NavigationButton()->Button()->Click();
    EXPECT_EQ(asked, (std::vector<std::int32_t>{1, 1})) << "the button stays usable after a click";
    Collect(kHayBale, 5);
    Element().NavigationButton()->Button()->Click();
    EXPECT_EQ(asked.size(), 2u) << "a completed task's button does nothing";
    heard.Dispose();
}

TEST_F(TopTaskFixture, ALoadedCompleteTaskScrollsFromZeroThenCelebratesAndClaimsOnce) {
    // The HUD is closed first so that no live element sees the completion happen. The new panel
    // then meets a task that is complete from the start, which takes the scroll path instead of
    // the immediate one.
    Panels().HidePanels<TopTaskPanel>(false);
    Steps(1);
    Tasks().ForceSetComplete(TaskOf(1));  // as a level saved with its first task done loads
    const std::int32_t before = Money();
    TopTaskPanel& hud = Panels().ShowPanel<TopTaskPanel>(true, nullptr, 0, Levels().LevelContainer());
    // The reference stays valid through the whole test because the same element goes on to show
    // task 2 after the claim.
    TopTaskElement& element = *hud.CurrentElement();
    ASSERT_EQ(element.Task(), &TaskOf(1));
    EXPECT_EQ(element.ProgressText()->GetText(), "0|5") << "the saved progress scrolls up from 0";
    EXPECT_FALSE(element.CompletionPlayed()) << "the completion waits for the scroll";
    Steps(5);
    // After five frames the count is still on its way, which proves that the text scrolls and does
    // not jump to 5|5.
    EXPECT_NE(element.ProgressText()->GetText(), "5|5");
    ASSERT_TRUE(StepUntil([&] { return element.CompletionPlayed(); }));
    EXPECT_EQ(element.ProgressText()->GetText(), "5|5");
    ASSERT_TRUE(StepUntil([&] { return TaskOf(1).State() == TaskState::RewardIssued; }));
    EXPECT_EQ(Money(), before + 20);
    EXPECT_EQ(element.Task(), &TaskOf(2));
}

TEST_F(TopTaskFixture, ACompletionDuringTheFirstScrollPlaysAndClaimsOnce) {
    TopTaskPanel& hud = ReopenHud();
    TopTaskElement& element = *hud.CurrentElement();
    const std::int32_t before = Money();
    Collect(kHayBale, 5);  // while the opening scroll still runs; its end applies the state again
    // A completion that arrives live plays at once even though the scroll is running, unlike the
    // loaded one, which waits for the scroll to end.
    EXPECT_TRUE(element.CompletionPlayed());
    ASSERT_TRUE(StepUntil([&] { return TaskOf(1).State() == TaskState::RewardIssued; }));
    // These frames outlast the claim, so a second celebration started by the end of the scroll
    // would show as money above before + 20 or as a leftover icon panel.
    Steps(120);
    EXPECT_EQ(Money(), before + 20);
    EXPECT_EQ(Panels().GetPanels<BigResourcePanel>().size(), 0u);
}

TEST_F(TopTaskFixture, WithTwoTasksInProgressTheFirstIsShownAndTheSecondsCompletionChangesNothing) {
    // Task 3 is forced open ahead of its turn, and the HUD is reopened afterwards so that it has
    // to choose between two running tasks.
    Tasks().ForceActivateTask(3);
    ASSERT_EQ(TaskOf(3).State(), TaskState::InProgress);
    TopTaskPanel& hud = ReopenHud();
    TopTaskElement& element = *hud.CurrentElement();
    EXPECT_EQ(element.Task(), &TaskOf(1));
    const std::int32_t before = Money();
    // Fifteen is the full amount of task 3, so this completes a task that the HUD is not showing.
    Collect(kPumpkin, 15);
    EXPECT_EQ(TaskOf(3).State(), TaskState::Complete);
    Steps(180);
    EXPECT_EQ(element.Task(), &TaskOf(1));
    EXPECT_FALSE(element.CompletionPlayed());
    EXPECT_EQ(TaskOf(3).State(), TaskState::Complete) << "only the shown task claims its reward";
    EXPECT_EQ(Money(), before);
}

TEST_F(TopTaskFixture, ATaskWithoutRewardsStillMovesTheHudOn) {
    // The context is copied, stripped of its rewards and set back, so the objective and
    // description stay as they were. This must come before the completion, which starts the claim.
    TaskContext bare = TaskOf(1).Context();
    bare.SetRewards({});
    TaskOf(1).SetContext(bare);
    const std::int32_t before = Money();
    Collect(kHayBale, 5);
    // RewardIssued is reached even with nothing to credit; the HUD needs that state to move on to
    // task 2.
    ASSERT_TRUE(StepUntil([&] { return TaskOf(1).State() == TaskState::RewardIssued; }));
    EXPECT_EQ(Element().Task(), &TaskOf(2));
    EXPECT_EQ(Money(), before);
    EXPECT_EQ(Panels().GetPanels<BigResourcePanel>().size(), 0u);
}

TEST_F(TopTaskFixture, AHudClosedDuringTheRewardDelayTakesItsIconAlongAndLeavesTheRewardUnclaimed) {
    const std::int32_t before = Money();
    Collect(kHayBale, 5);
    // While the icon is up, the task is Complete but its reward is not yet issued. The test closes
    // the HUD inside that window.
    ASSERT_TRUE(StepUntil([&] { return Panels().GetPanel<BigResourcePanel>() != nullptr; }));
    Panels().HidePanels<TopTaskPanel>(false);
    Steps(60);
    EXPECT_EQ(Panels().GetPanels<BigResourcePanel>().size(), 0u);
    EXPECT_EQ(TaskOf(1).State(), TaskState::Complete) << "claimed the next time the HUD shows it";
    EXPECT_EQ(Money(), before);
}

TEST_F(TopTaskFixture, ARewardIssuedElsewhereDuringTheDelayIsNotCreditedAgain) {
    const std::int32_t before = Money();
    Collect(kHayBale, 5);
    ASSERT_TRUE(StepUntil([&] { return Panels().GetPanel<BigResourcePanel>() != nullptr; }));
    // GetReward called on the task itself only moves its state and credits no money. The balance
    // therefore has to stay at before, and a late claim by the HUD would show as 20 more.
    TaskOf(1).GetReward();  // as the level-end list's button does, without the HUD
    EXPECT_EQ(Element().Task(), &TaskOf(2)) << "the HUD moves on at once";
    Steps(120);
    EXPECT_EQ(Money(), before);
    EXPECT_EQ(Panels().GetPanels<BigResourcePanel>().size(), 0u);
}

TEST_F(TopTaskFixture, WithoutATaskToShowTheElementHidesAtOnce) {
    TopTaskPanel& hud = *Hud();
    hud.Initialize(nullptr);
    // Hiding here means that the element's first child is scaled to zero. No frame runs after
    // Initialize, so the scale must be set directly and not by an animation.
    const engine::SceneObject& body = hud.CurrentElement()->GetObject().Child(0);
    EXPECT_FLOAT_EQ(body.GetTransform().LocalScale().x, 0.0f);
    std::vector<std::string> none;
    // A null task is valid input, so nothing may be logged as an error.
    EXPECT_EQ(ErrorLines(), none);
}

}  // namespace
}  // namespace Quellar::Scripts::shelltests
