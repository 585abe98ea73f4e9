// The rocket zone: steps paid through the construction controller, models that follow the steps, the
// "Next level!" button, and steps that cost nothing.
#include "game/Construction/MonoTaskZone.h"

#include <cmath>

#include <gtest/gtest.h>

#include "framework/Animators/RepeatScaleAnimator.h"
#include "game/Construction/ConstructionFixture.h"
#include "game/Construction/ConstructionTaskController.h"
#include "game/Levels/LevelsController.h"
#include "game/UI/Construction/ResourceRequirementsPanel.h"
#include "game/UI/OneButtonPanel.h"

namespace Quellar::Scripts::constructiontests {
namespace {

// Builds a level with one rocket config and a hand-made zone, then plays it by sending player
// enter and exit calls and paying through the zone's panel. StartWith stores the config before
// Start, because BindMore reads it while the level's container is filled. Save writes the progress
// to be loaded, so it belongs between setting m_rocket and calling StartWith. MakeZone comes last,
// since it injects from the started container. Results are read from the controller, the saved
// record, the zone and the recorded signals.
class RocketFixture : public ConstructionFixture {
protected:
    void BindMore(engine::Container& container) override {
        // Without a config there is nothing to bind, so a start before StartWith gets no levels or
        // construction controller from here.
        if (!m_rocket) {
            return;
        }
        auto& object = Scene().CreateObject("Level");
        // Each start makes new components and overwrites these pointers, so they refer to the
        // latest level.
        m_levels = &object.AddComponent<LevelsController>();
        container.BindInstance(*m_levels);
        container.BindInstanceConcreteOnly(*m_rocket);
        m_controller = &object.AddComponent<ConstructionTaskController>();
        container.BindInstance(*m_controller);
    }
    /// A reload with the rocket's config bound in the level.
    void StartWith(ConstructionTaskConfig& config) {
        m_rocket = &config;
        Start();
    }
    /// A zone with `models` rocket models (the first shown), built inactive and injected.
    MonoTaskZone& MakeZone(int models = 3) {
        auto& root = Scene().CreateObject("Rocket");
        // Kept inactive until the parts are set and the object is injected; otherwise the zone's
        // components could wake without them.
        root.SetActive(false);
        auto& point = Scene().CreateObject("Point", &root);
        auto& placeholder = Scene().CreateObject("Placeholder", &root);
        m_placeholder = &placeholder.AddComponent<Corvane::RepeatScaleAnimator>();
        m_dust = &Scene().CreateObject("Dust", &root).AddComponent<engine::ParticleSystem>();
        m_dust->SetPlayOnAwake(false).SetLooping(false);
        // A test may make several zones; the models of an earlier one must not stay in the list
        // handed to the new zone.
        m_models.clear();
        for (int i = 0; i < models; ++i) {
            auto& model = Scene().CreateObject("Model" + std::to_string(i), &root);
            // A scale other than 1 shows whether the zone brings a model back to its own size or
            // just to 1.
            model.GetTransform().SetLocalScale(glm::vec3(1.5f));
            model.SetActive(i == 0);
            m_models.push_back(&model);
        }
        auto& zone = root.AddComponent<MonoTaskZone>();
        zone.SetParts(&point.GetTransform(), m_dust, m_placeholder, m_models);
        Container().InjectObject(root);
        root.SetActive(true);
        return zone;
    }
    ConstructionTaskConfig& SixSteps() {
        std::vector<ConstructionStep> steps;
        for (int i = 0; i < 6; ++i) {
            steps.push_back(Step({{CurrencyType::Steel, 40}, {CurrencyType::Stone, 20}}));
        }
        return Config("Rocket", steps, 0);
    }
    void Save(int step, ConstructionState state) {
        // Replaces earlier records, so the rocket has one saved entry. Needs m_rocket to be set,
        // because the entry is built from it.
        m_level.ConstructionTaskData.Data.clear();
        m_level.ConstructionTaskData.Data.push_back(ConstructionData(*m_rocket, step));
        m_level.ConstructionTaskData.Data.back().State = state;
    }
    // Picks the Fix objectives out of the recorded signals, in the order they were fired.
    std::vector<TaskObjectiveContext> FixSignals() const {
        std::vector<TaskObjectiveContext> fixes;
        for (const TaskEventSignal& signal : m_taskSignals) {
            if (signal.Context.Type == ObjectiveType::Fix) {
                fixes.push_back(signal.Context);
            }
        }
        return fixes;
    }

    // Not owned; null until a test or StartWith sets it, and kept across restarts.
    ConstructionTaskConfig* m_rocket = nullptr;
    LevelsController* m_levels = nullptr;
    ConstructionTaskController* m_controller = nullptr;
    Corvane::RepeatScaleAnimator* m_placeholder = nullptr;
    engine::ParticleSystem* m_dust = nullptr;
    std::vector<engine::SceneObject*> m_models;
};

TEST_F(RocketFixture, ThreeModelsFollowSixStepsAndTheSavedStepIsShownAtLoad) {
    struct Case {
        int Step;
        ConstructionState State;
        int Model;
    };
    ConstructionTaskConfig& config = SixSteps();
    // Set here as well as in StartWith, because Save dereferences it before StartWith runs.
    m_rocket = &config;
    // The index changes on entering steps 3 and 5: steps 0 to 2 show model 0, steps 3 and 4 show
    // model 1, and step 5 shows model 2, whether it is in progress or built.
    for (const Case& c :
         {Case{0, ConstructionState::None, 0}, Case{1, ConstructionState::InProgress, 0},
          Case{2, ConstructionState::InProgress, 0}, Case{3, ConstructionState::InProgress, 1},
          Case{4, ConstructionState::InProgress, 1}, Case{5, ConstructionState::InProgress, 2},
          Case{5, ConstructionState::Built, 2}}) {
        SCOPED_TRACE("step " + std::to_string(c.Step) +
                     (c.State == ConstructionState::Built ? ", built" : ""));
        Save(c.Step, c.State);
        StartWith(config);
        MonoTaskZone& zone = MakeZone();
        // Three models over six steps give 0.5, whatever step was saved.
        EXPECT_FLOAT_EQ(zone.ProgressConstruction(), 0.5f);
        EXPECT_EQ(zone.IndexStepModel(), c.Model);
        Steps(30);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(m_models[static_cast<std::size_t>(i)]->ActiveSelf(), i == c.Model) << "model " << i;
        }
        // After 30 frames the shown model must stand at its authored 1.5, not at a size partway
        // through an animation.
        EXPECT_EQ(m_models[static_cast<std::size_t>(c.Model)]->GetTransform().LocalScale(), glm::vec3(1.5f));
    }
}

TEST_F(RocketFixture, EachPaymentReportsItsShareOfTheStepToFixObjectivesAndSaves) {
    StartWith(Config("Rocket", {Step({{CurrencyType::Steel, 40}, {CurrencyType::Stone, 20}})}, 7));
    // The step asks for 40 + 20 = 60 in all. Paying the 30 steel is 30 / 60 = 0.5 of it, and
    // leaves 40 - 30 = 10 steel in the record.
    Wallet(CurrencyType::Steel).Set(30);
    MonoTaskZone& zone = MakeZone();
    zone.OnPlayerEnter(Player());
    ResourceRequirementsPanel* panel = zone.ResourcePanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->TitleText()->GetText(), "Fix the rocket!");
    panel->Pay();
    const std::vector<TaskObjectiveContext> fixes = FixSignals();
    ASSERT_EQ(fixes.size(), 1u);
    EXPECT_EQ(fixes[0].EntityGroup, EntityGroup::Rocket);
    EXPECT_EQ(fixes[0].EntityID, 7);
    EXPECT_FLOAT_EQ(fixes[0].Amount, 0.5f);
    EXPECT_EQ(m_saves, (std::vector<SaveSignal::Type>{SaveSignal::Type::Construction}));
    EXPECT_EQ(Record("Rocket")->RemainData[0].Amount, 10);
}

TEST_F(RocketFixture, PaidStepsMoveOnTheLastBuildsAndTheButtonCompletesTheLevel) {
    StartWith(Config("Rocket", {Step({{CurrencyType::Steel, 10}}), Step({{CurrencyType::Stone, 5}})}, 0));
    Wallet(CurrencyType::Steel).Set(10);
    Wallet(CurrencyType::Stone).Set(5);
    MonoTaskZone& zone = MakeZone(2);
    int completed = 0;
    m_levels->OnLevelCompleteEvent.Subscribe([&] { ++completed; });

    // Leaves right after entering, three times, so a panel that is still opening has to be closed
    // too and none may pile up.
    for (int i = 0; i < 3; ++i) {
        zone.OnPlayerEnter(Player());
        zone.OnPlayerExit(Player());
        Steps(20);
    }
    EXPECT_TRUE(m_ui->GetPanels<ResourceRequirementsPanel>().empty());
    // A second enter without an exit must reuse the open panel.
    zone.OnPlayerEnter(Player());
    zone.OnPlayerEnter(Player());
    EXPECT_EQ(m_ui->GetPanels<ResourceRequirementsPanel>().size(), 1u);

    // Pays the whole first step, 10 steel. The controller moves to step 1, and the open panel
    // swaps its steel element for a stone one.
    zone.ResourcePanel()->Pay();
    Steps(60);
    EXPECT_EQ(m_controller->Step().Value(), 1);
    ASSERT_NE(zone.ResourcePanel(), nullptr) << "the same panel shows the next step";
    EXPECT_NE(zone.ResourcePanel()->GetElement(CurrencyType::Stone), nullptr);
    EXPECT_EQ(zone.ResourcePanel()->GetElement(CurrencyType::Steel), nullptr);
    // With two models and two steps the first model stays through step 1; the second appears only
    // when the rocket is built.
    EXPECT_EQ(zone.IndexStepModel(), 0);

    // Pays the last step, so the requirements panel gives way to the button and the placeholder is
    // switched off.
    zone.ResourcePanel()->Pay();
    Steps(60);
    EXPECT_TRUE(m_controller->IsComplete());
    EXPECT_EQ(zone.ResourcePanel(), nullptr);
    EXPECT_TRUE(m_ui->GetPanels<ResourceRequirementsPanel>().empty());
    EXPECT_EQ(zone.IndexStepModel(), 1);
    EXPECT_FALSE(m_placeholder->GetObject().ActiveSelf());
    EXPECT_EQ(Record("Rocket")->State, ConstructionState::Built);
    OneButtonPanel* button = zone.ButtonPanel();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->GetText(), "Next level!");
    // Coming back after completion offers the button again, and a repeated enter still leaves just
    // one.
    zone.OnPlayerExit(Player());
    zone.OnPlayerEnter(Player());
    zone.OnPlayerEnter(Player());
    EXPECT_EQ(m_ui->GetPanels<OneButtonPanel>().size(), 1u);
    // The click raises the level's completion once and takes the button's panel away, both before
    // another frame runs.
    zone.ButtonPanel()->GetButton()->Click();
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(m_ui->GetPanels<OneButtonPanel>().empty());
}

TEST_F(RocketFixture, AStepSavedFullyPaidMovesOnWhenTheSaucerArrives) {
    ConstructionTaskConfig& config =
        Config("Rocket", {Step({{CurrencyType::Steel, 10}}), Step({{CurrencyType::Stone, 5}})}, 0);
    m_rocket = &config;
    Save(0, ConstructionState::InProgress);
    // Nothing remains to be paid although the step is still in progress, so no payment could ever
    // move it on; arriving has to do so.
    m_level.ConstructionTaskData.Data.back().RemainData = {{CurrencyType::Steel, 0}};
    StartWith(config);
    MonoTaskZone& zone = MakeZone(2);
    zone.OnPlayerEnter(Player());
    EXPECT_EQ(m_controller->Step().Value(), 1);
    ASSERT_NE(zone.ResourcePanel(), nullptr) << "the next step's panel opens";
    EXPECT_NE(zone.ResourcePanel()->GetElement(CurrencyType::Stone), nullptr);
}

TEST_F(RocketFixture, ARocketWithoutStepsOrWithAStepThatSumsToNothingDividesByNothing) {
    // No steps: the one model is the whole rocket, built as soon as the saucer arrives.
    StartWith(Config("Rocket", {}, 0));
    MonoTaskZone& bare = MakeZone(2);
    // With zero steps a plain ratio of models to steps would be infinite, so the value has to be
    // guarded.
    EXPECT_TRUE(std::isfinite(bare.ProgressConstruction()));
    EXPECT_EQ(bare.IndexStepModel(), 0);
    bare.OnPlayerEnter(Player());
    EXPECT_TRUE(m_controller->IsComplete());
    EXPECT_EQ(bare.IndexStepModel(), 1);
    EXPECT_NE(bare.ButtonPanel(), nullptr);

    // A step whose amounts sum to 0 reports no share of it, and still saves what was paid.
    m_level.ConstructionTaskData.Data.clear();
    m_taskSignals.clear();
    m_saves.clear();
    // The amounts add up to 10 + (-10) = 0, so a payment's share has no divisor. The Fix signal is
    // left out, but the payment is saved once and the step still completes.
    StartWith(Config("Rocket", {Step({{CurrencyType::Steel, 10}, {CurrencyType::Stone, -10}})}, 0));
    Wallet(CurrencyType::Steel).Set(10);
    MonoTaskZone& zone = MakeZone();
    zone.OnPlayerEnter(Player());
    ASSERT_NE(zone.ResourcePanel(), nullptr);
    zone.ResourcePanel()->Pay();
    EXPECT_TRUE(FixSignals().empty());
    EXPECT_EQ(m_saves, (std::vector<SaveSignal::Type>{SaveSignal::Type::Construction}));
    Steps(60);
    EXPECT_TRUE(m_controller->IsComplete());
}

}  // namespace
}  // namespace Quellar::Scripts::constructiontests
