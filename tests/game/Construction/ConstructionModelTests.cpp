// The payment model of a construction and the level's construction controller.
#include "game/Construction/ConstructionModel.h"

#include <gtest/gtest.h>

#include "game/Construction/ConstructionFixture.h"
#include "game/Construction/ConstructionTaskController.h"

namespace Quellar::Scripts::constructiontests {
namespace {

// Tests the payment model directly, without an area or a panel, and then the controller that wraps
// it. Bind connects a model to a config, the fixture's signal bus and the shared level, so data
// flows from the config's price into the level record, then into live amounts, and back to the
// record on Save. Several models may share the one level, which is how a second model finds the
// first one's record by name. The controller test builds its own container because Start does not
// bind a config.
class ConstructionModelFixture : public ConstructionFixture {
protected:
    // InitializeData comes last because it works from the config: it looks up the record by the
    // config's name, or makes one from the first step's price. The models are held through
    // unique_ptr, so earlier references survive later calls.
    ConstructionModel& Bind(ConstructionTaskConfig& config) {
        m_models.push_back(std::make_unique<ConstructionModel>());
        ConstructionModel& model = *m_models.back();
        model.InitializeConfig(config);
        model.InitializeBus(m_bus);
        model.InitializeData(m_level);
        return model;
    }
    std::vector<std::unique_ptr<ConstructionModel>> m_models;
};

TEST_F(ConstructionModelFixture, ANewConstructionAppendsAFreshRecordOfItsFirstStepAndAnOldOneIsFoundByName) {
    ConstructionTaskConfig& config = Config(
        "Barn",
        {Step({{CurrencyType::Wood, 50}, {CurrencyType::Stone, 10}}), Step({{CurrencyType::Steel, 4}})});
    ConstructionModel& model = Bind(config);
    ASSERT_EQ(m_level.ConstructionTaskData.Data.size(), 1u);
    // This reference leads into the level's vector; it is read only before the second Bind, which
    // could have added a record.
    const ConstructionData& record = *Record("Barn");
    EXPECT_EQ(record.CurrentStepIndex, 0);
    EXPECT_EQ(record.RemainData,
              (std::vector<CurrencyWithAmount>{{CurrencyType::Wood, 50}, {CurrencyType::Stone, 10}}));
    EXPECT_EQ(record.State, ConstructionState::None);
    EXPECT_TRUE(record.NeedToInstantiate);
    EXPECT_EQ(model.Steps(), 2);
    // Two steps with the index at 0 leave one step to go.
    EXPECT_TRUE(model.CanSwitchToNextStep());
    ASSERT_EQ(model.Remain().size(), 2u);
    EXPECT_EQ(model.Remain().begin()->first, CurrencyType::Wood) << "the step's order";
    EXPECT_EQ(model.Remain().at(CurrencyType::Stone)->Value(), 10);

    // Paying lowers the live amounts only; Save writes them in the map's order.
    model.Remain().at(CurrencyType::Wood)->SetValue(20);
    EXPECT_EQ(Record("Barn")->RemainData[0].Amount, 50);
    model.Save();
    EXPECT_EQ(Record("Barn")->RemainData[0].Amount, 20);

    // The state goes to the record as it changes.
    model.StartBuild();
    // No Save was called in between: unlike the amounts, the state is written through to the
    // record.
    EXPECT_EQ(Record("Barn")->State, ConstructionState::InProgress);

    // A second model of the same name takes that record, with its amounts and state.
    ConstructionModel& again = Bind(Config("Barn", config.ConstructionStepList()));
    EXPECT_EQ(m_level.ConstructionTaskData.Data.size(), 1u);
    // The config still asks for 50, so 20 shows that the saved amount wins over the price.
    EXPECT_EQ(again.Remain().at(CurrencyType::Wood)->Value(), 20);
    EXPECT_EQ(again.CurrentState(), ConstructionState::InProgress);
}

TEST_F(ConstructionModelFixture, NextStepRemakesTheRecordFromTheNextPriceAndStopsAtTheLast) {
    ConstructionModel& model =
        Bind(Config("Tower", {Step({{CurrencyType::Wood, 5}}), Step({{CurrencyType::Steel, 4}})}));
    std::vector<int> steps;
    // Subscribing delivers the current value at once, which is why the list ends up as 0 and 1
    // after a single NextStep.
    model.Step().Subscribe([&](const std::int32_t& step) { steps.push_back(step); });
    model.Remain().at(CurrencyType::Wood)->SetValue(0);
    model.NextStep();
    EXPECT_EQ(steps, (std::vector<int>{0, 1}));
    EXPECT_EQ(model.CurrentState(), ConstructionState::InProgress);
    // The amounts are replaced, not merged: the paid-off Wood entry goes and Steel starts at its
    // full price of 4.
    EXPECT_FALSE(model.Remain().contains(CurrencyType::Wood));
    EXPECT_EQ(model.Remain().at(CurrencyType::Steel)->Value(), 4);
    EXPECT_EQ(Record("Tower")->CurrentStepIndex, 1);
    EXPECT_EQ(Record("Tower")->RemainData, (std::vector<CurrencyWithAmount>{{CurrencyType::Steel, 4}}));
    EXPECT_FALSE(model.CanSwitchToNextStep());
    // The index is 1 of two steps, so there is no next price to load and the call throws; callers
    // ask CanSwitchToNextStep first.
    EXPECT_THROW(model.NextStep(), std::out_of_range);
    EXPECT_EQ(Record("Tower")->CurrentStepIndex, 1) << "a refused step changes nothing";
}

TEST_F(ConstructionModelFixture, BuildReportsTheStepAndTheBuildObjectiveOfTheConfigsID) {
    ConstructionModel& model = Bind(Config("Mill", {Step({{CurrencyType::Wood, 5}})}, 42));
    // Build does not check the payment: the 5 Wood are still owed here and the state becomes Built
    // all the same.
    model.Build();
    EXPECT_EQ(Record("Mill")->State, ConstructionState::Built);
    // The event is made of the level number, the config's name and the step index, here 3, "Mill"
    // and 0.
    EXPECT_EQ(m_tracker.m_events, (std::vector<std::string>{"Complete Construction_Level_3:Mill:0"}));
    ASSERT_EQ(m_taskSignals.size(), 1u);
    const TaskObjectiveContext& signal = m_taskSignals[0].Context;
    EXPECT_EQ(signal.Type, ObjectiveType::Build);
    EXPECT_EQ(signal.EntityGroup, EntityGroup::Building);
    // The objective carries the id given to Config, 42, not the helper's default of 5.
    EXPECT_EQ(signal.EntityID, 42);
    EXPECT_FLOAT_EQ(signal.Amount, 1.0f);
}

TEST_F(ConstructionModelFixture,
       AConfigWithoutStepsGivesAnEmptyRemainderAndARepeatedCurrencyIsRefusedByName) {
    // Having no steps is accepted and gives an empty price, whereas the repeated currency below is
    // an error.
    ConstructionModel& empty = Bind(Config("Empty", {}));
    EXPECT_TRUE(empty.Objective().empty());
    EXPECT_TRUE(empty.Remain().empty());
    EXPECT_EQ(empty.Steps(), 0);
    EXPECT_FALSE(empty.CanSwitchToNextStep());

    ConstructionModel model;
    // Stays outside the try because setting the config does not check it; the price is examined in
    // InitializeData, which needs no bus to refuse it.
    model.InitializeConfig(Config("Twice", {Step({{CurrencyType::Wood, 5}, {CurrencyType::Wood, 7}})}));
    try {
        model.InitializeData(m_level);
        FAIL() << "a step that lists a currency twice was accepted";
    } catch (const std::invalid_argument& error) {
        EXPECT_NE(std::string(error.what()).find("'Twice' lists Wood twice"), std::string::npos)
            << error.what();
    }
}

TEST_F(ConstructionFixture, TheControllerBindsTheLevelsConfigAndSavesAsAConstruction) {
    ConstructionTaskConfig& config = Config("Rocket", {Step({{CurrencyType::Steel, 60}})}, 1);
    // Replaces the run without going through Start, so m_ui, m_resources and m_bus are not
    // renewed. The test has to use its own signals component and its own list of saves.
    m_run.reset();
    m_run = std::make_unique<Run>();
    // The controller reads its config and record from the level's container.
    auto& object = Scene().CreateObject("Controllers");
    auto& controller = object.AddComponent<ConstructionTaskController>();
    engine::Container& container = Container();
    container.BindInstance(object.AddComponent<Corvane::LogController>());
    container.BindInstance(object.AddComponent<Corvane::StateController>());
    auto& signals = object.AddComponent<SignalController>();
    container.BindInstance(signals);
    container.BindInstanceConcreteOnly(m_level);
    container.BindInstanceConcreteOnly(config);
    container.BindInstance(controller);
    container.Start();
    std::vector<SaveSignal::Type> saves;
    signals.SignalBus()->Subscribe<SaveSignal>(
        [&](const SaveSignal& signal) { saves.push_back(signal.SaveType); });
    // Nobody called the model's Initialize methods here; starting the container is enough to set
    // it up from the bound config and level.
    ASSERT_TRUE(controller.Model().IsInitialized());
    EXPECT_EQ(controller.RemainDictionary().at(CurrencyType::Steel)->Value(), 60);
    EXPECT_FALSE(controller.IsComplete());
    controller.RemainDictionary().at(CurrencyType::Steel)->SetValue(15);
    controller.Save();
    EXPECT_EQ(Record("Rocket")->RemainData[0].Amount, 15);
    // One Save does both jobs: it writes the amounts into the record and sends one signal of the
    // Construction kind.
    EXPECT_EQ(saves, (std::vector<SaveSignal::Type>{SaveSignal::Type::Construction}));
    controller.Model().Build();
    // Complete means that the state is Built, not that all is paid: 15 Steel are still
    // outstanding.
    EXPECT_TRUE(controller.IsComplete());
}

}  // namespace
}  // namespace Quellar::Scripts::constructiontests
