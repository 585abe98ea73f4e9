// The signal controller: the scene's bus with the game's signals declared, and game events sent on it.
#include "game/Controllers/SignalController.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "framework/Controllers/LogController.h"
#include "framework/Controllers/StateController.h"
#include "game/Levels/SaveSignal.h"
#include "game/Navigation/TaskNavigationSignal.h"
#include "game/Tasks/TaskObjectiveContext.h"
#include "game/Utils/DebugSignal.h"

namespace Quellar::Scripts {
namespace {

// Checks that a SignalController bound in a container provides a signal bus with the game's
// signals declared, and that the contexts sent over it compare by identity and not by amount or
// text. The services are bound before the container starts; after that the bus can be resolved and
// SendGameEvent reaches its subscribers. The second test needs no scene, as it builds its contexts
// by hand.
TEST(SignalController, InstallsTheBusWithEveryGameSignalAndSendsGameEvents) {
    engine::ScopedLogCapture log;
    engine::Scene scene;
    engine::Container container;
    auto& object = scene.CreateObject("Services");
    container.BindInstance(object.AddComponent<Corvane::LogController>());
    container.BindInstance(object.AddComponent<Corvane::StateController>());
    auto& signals = object.AddComponent<SignalController>();
    container.BindInstance(signals);
    container.Start();

    engine::SignalBus& bus = container.Resolve<engine::SignalBus>();
    // Compares addresses: with two separate buses, a signal sent through the controller would miss
    // those who subscribed through the container.
    EXPECT_EQ(signals.SignalBus(), &bus);
    EXPECT_TRUE(bus.IsDeclared<TaskEventSignal>());
    EXPECT_TRUE(bus.IsDeclared<GameEventSignal>());
    EXPECT_TRUE(bus.IsDeclared<DebugSignal>());
    EXPECT_TRUE(bus.IsDeclared<SaveSignal>());
    EXPECT_TRUE(bus.IsDeclared<TaskNavigationSignal>());
    // Firing with no subscriber is fine.
    bus.Fire(SaveSignal{SaveSignal::Type::Tasks});
    // Sent before anyone subscribes and not kept for later: the subscriber below receives two
    // signals, not three.
    signals.SendGameEvent(GameEvent::EnergyOk);

    std::vector<GameEventSignal> received;
    // The handler writes to the vector by reference. The vector is declared first, so it outlives
    // the subscription.
    auto subscription =
        bus.Subscribe<GameEventSignal>([&received](const GameEventSignal& s) { received.push_back(s); });
    signals.SendGameEvent(GameEvent::MoneySpend);
    signals.SendGameEvent(GameEvent::PlayerFull, {"Full", "The hold is full"});
    // An assertion, since the lines below index both entries.
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0].Context.ID, GameEvent::MoneySpend);
    EXPECT_TRUE(received[0].Context.Metadata.Name.empty());
    EXPECT_FALSE(received[0].Args.has_value());
    EXPECT_EQ(received[1].Context.Metadata.Description, "The hold is full");
}

TEST(GameEvents, ObjectivesMatchByEventIdAndTaskObjectivesByTheirKey) {
    const EventObjectiveContext objective{GameEvent::MoneySpend, 3};
    // Amounts 3 and 9 differ, yet the objectives match, because only the event id counts.
    EXPECT_TRUE(objective.IsTypeEqual(EventObjectiveContext{GameEvent::MoneySpend, 9}));
    EXPECT_FALSE(objective.IsTypeEqual(EventObjectiveContext{GameEvent::EnergyOk, 3}));
    EXPECT_TRUE(objective.IsTypeEqual(GameEventContext{GameEvent::MoneySpend, {"x", "y"}}));
    const GameEventSignal withArgs(GameEventContext{GameEvent::LackOfEnergy, {}}, 42);
    // The cast must name the exact stored type; anything but int would throw std::bad_any_cast.
    EXPECT_EQ(std::any_cast<int>(withArgs.Args), 42);

    const TaskObjectiveContext collect{ObjectiveType::Collect, EntityGroup::Currency, 1, 30.0f, {}};
    // Type, group and id 1 agree; the amounts 30 and -5 and the progress settings play no part.
    EXPECT_TRUE(collect.IsTypeEqual(
        {ObjectiveType::Collect, EntityGroup::Currency, 1, -5.0f, ProgressSettings::Default()}));
    EXPECT_FALSE(collect.IsTypeEqual({ObjectiveType::Collect, EntityGroup::Currency, 2, 30.0f, {}}));
    EXPECT_TRUE(collect.Equals(ObjectiveType::Collect, EntityGroup::Currency));
    // An id that is given must match: 2 is refused against the objective's 1.
    EXPECT_FALSE(collect.Equals(ObjectiveType::Collect, EntityGroup::Currency, 2));
    EXPECT_EQ(ProgressSettings::Default().ProgressFormat, "{0}|{1}");
}

}  // namespace
}  // namespace Quellar::Scripts
