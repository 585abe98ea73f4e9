// The level-end task list of the bundled first level: its rows, their reward buttons and marks, the
// all-complete element and the next-level button that claims everything.
#include "game/UI/TaskHud/LevelEndTaskPanel.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/di/SignalBus.h"
#include "engine/ui/Button.h"
#include "framework/UI/UIController.h"
#include "game/Controllers/SignalController.h"
#include "game/Entities/EntitiesDatabase.h"
#include "game/GameResources/GameResourcesConfig.h"
#include "game/GameResources/GameResourcesController.h"
#include "game/Levels/LevelsController.h"
#include "game/States/StartSceneFixture.h"
#include "game/Tasks/TaskController.h"
#include "game/UI/Resources/ResourceParticlesPanel.h"
#include "game/UI/TaskHud/LevelEndTaskElement.h"
#include "game/UI/TaskHud/MonoTaskPanel.h"
#include "game/UI/TaskHud/TopTaskPanel.h"

namespace Quellar::Scripts::shelltests {
namespace {

// Plays the first level's tasks against the level-end list and checks that rows, marks, rewards
// and the next-level button follow the task states. Progress enters as a signal through Collect or
// is forced on the task controller; the panel reacts by updating rows and adding one for each task
// that activates. A claim marks the reward as issued at once, while the money is checked after the
// particle panel has closed. The tasks belong to the level's own container, which is why the
// fixture waits for the level to load.
constexpr std::int32_t kHayBale = 2;

TEST(LevelEndTaskElementText, ProgressReadsByObjectiveType) {
    struct Case {
        ObjectiveType Type;
        float Value;
        const char* Expected;
    };
    // Progress reads as value, bar, amount, and whole numbers drop their decimals: 3 of 5 is
    // "3|5", while 2.5 keeps its half. Collect appends the sprite, Reach names the level from
    // EntityID 4 and ignores the amounts, and the last two types have no progress text.
    const Case cases[] = {
        {ObjectiveType::Collect, 3.0f, "3|5<sprite index=7>"},
        {ObjectiveType::Kill, 2.5f, "2.5|5"},
        {ObjectiveType::Reach, 1.0f, "Level 4"},
        {ObjectiveType::Build, 1.0f, ""},
        {ObjectiveType::CompleteExpedition, 1.0f, ""},
    };
    for (const Case& c : cases) {
        TaskObjectiveContext objective;
        objective.Type = c.Type;
        objective.EntityID = 4;
        objective.Amount = 5.0f;
        objective.ProgressSettings = ProgressSettings::Default();
        EXPECT_EQ(LevelEndTaskElement::ProgressString(objective, c.Value, 7), c.Expected)
            << static_cast<int>(c.Type);
    }
}

TEST(LevelEndTaskElementText, ARewardFliesInOneToFiftyParticles) {
    // One particle per unit within the limits: 120 is cut to 50, 20 stays 20, and 0 is raised to
    // 1.
    EXPECT_EQ(ResourceParticlesPanel::ParticlesFor(120), 50);
    EXPECT_EQ(ResourceParticlesPanel::ParticlesFor(50), 50);
    EXPECT_EQ(ResourceParticlesPanel::ParticlesFor(20), 20);
    EXPECT_EQ(ResourceParticlesPanel::ParticlesFor(1), 1);
    EXPECT_EQ(ResourceParticlesPanel::ParticlesFor(0), 1);
}

class LevelEndFixture : public StartSceneFixture {
protected:
    void SetUp() override {
        StartUp();
        Steps(70);  // through the loading screen into level 1
        // The helpers below dereference this container. A fatal failure in SetUp keeps the test
        // body from running.
        ASSERT_NE(Levels().LevelContainer(), nullptr);
        // The level-end list stands in for the HUD task, which would claim completed rewards itself.
        Panels().HidePanels<TopTaskPanel>(false);
        Steps(1);
    }
    LevelsController& Levels() const { return Service<LevelsController>(); }
    Corvane::UIController& Panels() const { return Service<Corvane::UIController>(); }
    TaskController& Tasks() const { return Levels().LevelContainer()->Resolve<TaskController>(); }
    // The id must belong to a task of this level, since the pointer is dereferenced unchecked.
    Task& TaskOf(std::int32_t id) const { return *Tasks().TryGetTask(id); }
    std::int32_t Money() const {
        return Service<GameResourcesController>().GetResource(CurrencyType::Money).Amount();
    }
    LevelEndTaskPanel& Open() {
        // The level's container is handed over so that the panel works on the same tasks as
        // Tasks().
        return Panels().ShowPanel<LevelEndTaskPanel>(false, nullptr, 0, Levels().LevelContainer());
    }
    // The ids come in row order, so comparing them checks the order of the list too.
    static std::vector<std::int32_t> Ids(const LevelEndTaskPanel& panel) {
        std::vector<std::int32_t> ids;
        for (const LevelEndTaskElement* row : panel.Rows()) {
            ids.push_back(row->Task()->Data().ID);
        }
        return ids;
    }
    static bool Shown(const Corvane::AnimatorElement* element) {
        // An element counts as hidden when it is scaled down, so the scale is read and not an
        // active flag. Half size separates the two states without needing exact values, and a
        // missing element counts as hidden.
        return element && element->GetObject().GetTransform().LocalScale().x > 0.5f;
    }
    // The amount adds to the progress so far: 2 and then 3 complete a goal of 5.
    void Collect(std::int32_t entity, float amount) {
        TaskObjectiveContext objective;
        objective.Type = ObjectiveType::Collect;
        objective.EntityGroup = EntityGroup::DestroyableObjects;
        objective.EntityID = entity;
        objective.Amount = amount;
        Service<SignalController>().SignalBus()->Fire(TaskEventSignal{objective});
    }
    bool StepUntil(const std::function<bool()>& done, int frames = 600) {
        for (int i = 0; i < frames && !done(); ++i) {
            Steps(1);
        }
        return done();
    }
    // Takes the first reward only, so the task must have at least one.
    std::int32_t Reward(std::int32_t id) const { return TaskOf(id).Context().Rewards().front().Amount; }
};

TEST_F(LevelEndFixture, ListsTheTasksInProgressAndAddsEachTaskAsItActivates) {
    LevelEndTaskPanel& panel = Open();
    ASSERT_EQ(Ids(panel), std::vector<std::int32_t>{1});
    LevelEndTaskElement& row = *panel.Rows().front();
    // Looked up in the database so that the expected text follows the content instead of a fixed
    // index.
    const int sprite = Levels()
                           .LevelContainer()
                           ->Resolve<EntitiesDatabase>()
                           .GetSprite(EntityGroup::DestroyableObjects, kHayBale)
                           .SpriteAssetIndex;
    EXPECT_EQ(row.Title()->GetText(), "Sink 5 hay bales");
    EXPECT_EQ(row.ProgressText()->GetText(), "0|5<sprite index=" + std::to_string(sprite) + ">");
    EXPECT_EQ(row.RewardText()->GetText(),
              Service<GameResourcesConfig>().FormatAsReward(TaskOf(1).Context().Rewards().front()).second);
    EXPECT_FALSE(Shown(row.RewardButton()));
    EXPECT_FALSE(Shown(row.CompleteMark()));
    EXPECT_FALSE(panel.AllCompleteShown());

    Collect(kHayBale, 2);
    // The number scrolls to its new value, so the text is read after it has settled.
    Steps(60);
    EXPECT_EQ(row.ProgressText()->GetText(), "2|5<sprite index=" + std::to_string(sprite) + ">")
        << "an update scrolls to the new amount";

    // 2 + 3 reaches the goal of 5, which completes task 1 and activates task 2.
    Collect(kHayBale, 3);
    Steps(30);
    EXPECT_EQ(Ids(panel), (std::vector<std::int32_t>{1, 2})) << "the next task activated and got a row";
    EXPECT_TRUE(Shown(row.RewardButton()));
    EXPECT_TRUE(Shown(row.CompleteMark()));
    // Complete but unclaimed: the button and the complete mark show, while the reward mark waits
    // for the claim.
    EXPECT_FALSE(Shown(row.RewardMark()));
    EXPECT_FALSE(panel.AllCompleteShown()) << "task 2 is still in progress";

    panel.Hide({}, 0.0f);
    // Completing task 2 activates task 3, which would add a third row if the panel were still
    // listening.
    Tasks().ForceSetComplete(TaskOf(2));
    EXPECT_EQ(Ids(panel).size(), 2u) << "a hiding panel no longer follows the tasks";
}

TEST_F(LevelEndFixture, TheRewardButtonFliesTheRewardIssuesItAndTheRowStaysWithBothMarks) {
    LevelEndTaskPanel& panel = Open();
    Collect(kHayBale, 5);
    Steps(30);
    LevelEndTaskElement& row = *panel.Rows().front();
    const std::int32_t before = Money();
    row.RewardButton()->Button()->Click();
    // The state changes within the click, ahead of the particles, so a second claim is ruled out
    // while the first reward is still flying.
    EXPECT_EQ(TaskOf(1).State(), TaskState::RewardIssued);
    EXPECT_NE(Panels().GetPanel<ResourceParticlesPanel>(), nullptr);
    ASSERT_TRUE(StepUntil([&] { return Panels().GetPanel<ResourceParticlesPanel>() == nullptr; }));
    EXPECT_EQ(Money(), before + Reward(1));
    Steps(30);
    EXPECT_EQ(Ids(panel), (std::vector<std::int32_t>{1, 2}));
    EXPECT_FALSE(Shown(row.RewardButton()));
    EXPECT_TRUE(Shown(row.CompleteMark()));
    EXPECT_TRUE(Shown(row.RewardMark()));
}

TEST_F(LevelEndFixture, WithEveryListedTaskCompleteTheAllCompleteElementShowsAtOnce) {
    // By index: a completion activates the next tasks, which are completed in their turn.
    for (std::size_t i = 0; i < Tasks().Tasks().size(); ++i) {
        Tasks().ForceSetComplete(*Tasks().Tasks()[i]);
    }
    LevelEndTaskPanel& panel = Open();
    // The panel opens after the completions, so these rows come from its first fill and not from
    // activation events.
    EXPECT_EQ(Ids(panel).size(), Tasks().Tasks().size());
    EXPECT_TRUE(panel.AllCompleteShown());

    // No task to list at all counts as all complete too.
    LevelEndTaskPanel& empty = Open();
    empty.Initialize(nullptr, Levels().LevelContainer(), &Levels());
    EXPECT_TRUE(empty.AllCompleteShown());
}

TEST_F(LevelEndFixture, TheNextLevelButtonClaimsEachUnclaimedRewardOnceAndCompletesTheLevel) {
    // The order matters: completing 1 activates 2, and completing 2 activates 3. That gives one
    // task to claim by hand, one complete but unclaimed and one still in progress.
    Tasks().ForceSetComplete(TaskOf(1));
    Tasks().ForceSetComplete(TaskOf(2));
    ASSERT_EQ(TaskOf(3).State(), TaskState::InProgress);
    LevelEndTaskPanel& panel = Open();
    ASSERT_EQ(Ids(panel), (std::vector<std::int32_t>{1, 2, 3}));
    panel.Rows().front()->GetReward({});
    // The first flight has to be over before the button is pressed, or its panel would be counted
    // with the new ones.
    ASSERT_TRUE(StepUntil([&] { return Panels().GetPanel<ResourceParticlesPanel>() == nullptr; }));
    // Read after task 1 has paid out, so the later difference covers tasks 2 and 3 alone.
    const std::int32_t before = Money();

    int completed = 0;
    engine::Subscription heard = Levels().OnLevelCompleteEvent.Subscribe([&] { ++completed; });
    panel.NextLevelButton()->Button()->Click();
    EXPECT_EQ(completed, 1);
    // Each reward flies in its own panel: three rows less the claimed one make two.
    EXPECT_EQ(Panels().GetPanels<ResourceParticlesPanel>().size(), 2u) << "task 1 was claimed already";
    EXPECT_EQ(TaskOf(2).State(), TaskState::RewardIssued);
    EXPECT_EQ(TaskOf(3).State(), TaskState::InProgress) << "an unfinished task flies its reward and stays";
    ASSERT_TRUE(StepUntil([&] { return Panels().GetPanels<ResourceParticlesPanel>().empty(); }));
    EXPECT_EQ(Money(), before + Reward(2) + Reward(3));
    panel.NextLevelButton()->Button()->Click();
    EXPECT_EQ(completed, 1) << "the button is spent after one press";
    // The callback refers to a local counter while the levels controller lives on past this body,
    // so the subscription is ended here.
    heard.Dispose();
}

TEST_F(LevelEndFixture, TheMonoPanelCarriesAWorkingTaskList) {
    MonoTaskPanel& mono = Panels().ShowPanel<MonoTaskPanel>(false, nullptr, 0, Levels().LevelContainer());
    ASSERT_NE(mono.TaskPanel(), nullptr);
    // The container given to the outer panel has to reach the list inside it, otherwise there
    // would be no task 1 to show.
    EXPECT_EQ(Ids(*mono.TaskPanel()), std::vector<std::int32_t>{1});
    EXPECT_EQ(mono.WorldPanel(), nullptr);
}

}  // namespace
}  // namespace Quellar::Scripts::shelltests
