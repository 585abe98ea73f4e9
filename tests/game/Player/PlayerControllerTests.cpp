// The saucer's controller: state flags, the sink steps and their order, capacity, triggers and camera.
#include "game/Player/PlayerController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/Registration.h"
#include "engine/anim/CameraRig.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/data/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "framework/GameResources/IntGameResource.h"
#include "framework/Registration.h"
#include "game/Player/IControlable.h"
#include "game/Player/IFightController.h"
#include "game/Player/IMoveAnimations.h"
#include "game/Player/PlayerTrigger.h"
#include "game/Player/SaucerFixture.h"
#include "game/Registration.h"
#include "engine/assets/ContentFolder.h"

namespace Quellar::Scripts {
namespace {

using saucertests::Ladder;
using saucertests::SaucerFixture;

// Weight, XP and Cost all differ, so an amount read back later points to the field it came from: 4
// in the wallet, 1.5 in the stash total, 2.5 in the task.
DestroyableObjectContext Cow() {
    DestroyableObjectContext context;
    context.EntityGroup = EntityGroup::Animals;
    context.EntityID = 3;
    context.Weight = 2.5f;
    context.XP = 4;
    context.Cost = 1.5f;
    return context;
}

// Adds one shared log, m_steps, that independent sources write to, so a test can compare the order
// of events across controllers with a single vector. m_steps is declared before the two
// subscriptions whose callbacks push into it, so it is destroyed after them.
class PlayerControllerFixture : public SaucerFixture {
protected:
    /// Records each sink step as it happens.
    void Record(PlayerController& player) {
        player.OnWeightChanged.Subscribe([this](PlayerController&) { m_steps.push_back("weight"); })
            .AddTo(player);
        m_xp = m_wallet->GetResource(CurrencyType::XP).SubscribeAmountAdded([this](const auto&) {
            m_steps.push_back("xp");
        });
        ResourcesStashController* stash = player.Stash();
        // Subscribing to the total delivers its current value at once, and that delivery is not a
        // sink step, so the first call is swallowed. The flag is captured by value in a mutable
        // lambda: the callback keeps its own copy, which stays valid after Record returns. Without
        // the skip, "stash" would stand in the log before anything was sunk.
        bool first = true;
        stash->GetTotalCostFor(CurrencyType::Money)
            .second
            .Subscribe([this, first](const float&) mutable {
                if (!first) {
                    m_steps.push_back("stash");
                }
                first = false;
            })
            .AddTo(*stash);
        // The wallet reports currency gains as task signals too: only the sunk object's own counts here.
        m_task = m_bus->Subscribe<TaskEventSignal>([this](const TaskEventSignal& signal) {
            if (signal.Context.EntityGroup == EntityGroup::Animals) {
                m_steps.push_back("task");
            }
        });
        player.Spiral()->OnNewObject().Subscribe([this] { m_steps.push_back("spiral"); }).AddTo(player);
    }
    // The object carries no mesh. That matters to the spiral, which treats meshes and plain
    // objects differently; a test that wants a mesh adds the renderer itself.
    engine::Transform& Object(const std::string& name) { return m_scene.CreateObject(name).GetTransform(); }

    std::vector<std::string> m_steps;
    engine::Subscription m_xp;
    engine::Subscription m_task;
};

TEST_F(PlayerControllerFixture, InjectionSetsFlyAndSinkAndSubscribesTheCapacity) {
    PlayerController& player = MakeSaucer();
    EXPECT_EQ(player.CurrentState(), State::Fly | State::Sink);
    EXPECT_TRUE(player.AbleToSink());
    EXPECT_EQ(player.Capacity().Value(), 10);
    // The subscription delivers the capacity at once: exactly one of the two events.
    EXPECT_EQ(m_gameEvents, std::vector<GameEvent>{GameEvent::PlayerNotFull});
    ASSERT_NE(player.Data(), nullptr);
    // Compares addresses, not contents: the controller has to work on the very record the upgrade
    // controller owns, so that a change made through one is seen through the other.
    EXPECT_EQ(player.Data(), &m_upgrades->GetPlayerData());
}

TEST_F(PlayerControllerFixture, ASinkRunsWeightExperienceStashTaskThenTheSpiralInThatOrder) {
    PlayerController& player = MakeSaucer();
    Record(player);
    engine::Transform& cow = Object("Cow");
    EXPECT_TRUE(player.Sink(cow, Cow()));
    // Comparing the whole vector checks the count as well as the order, so a step that ran twice
    // or an extra event fails here too.
    EXPECT_EQ(m_steps, (std::vector<std::string>{"weight", "xp", "stash", "task", "spiral"}));
    EXPECT_EQ(m_wallet->GetResource(CurrencyType::XP).Amount(), 4);
    EXPECT_FLOAT_EQ(player.Stash()->GetTotalCostFor(CurrencyType::Money).second.Value(), 1.5f);
    ASSERT_EQ(m_tasks.size(), 2u);  // the experience gain's, then the object's
    // Index 0 is the signal the wallet raised for the 4 XP. The experience step comes before the
    // task step, so the cow's own signal is second.
    const TaskObjectiveContext& task = m_tasks[1];
    EXPECT_EQ(task.Type, ObjectiveType::Collect);
    EXPECT_EQ(task.EntityGroup, EntityGroup::Animals);
    EXPECT_EQ(task.EntityID, 3);
    // The amount of a collect task is the object's weight, 2.5, and not a count of one. Rounding
    // None and an empty format leave that fraction as it is.
    EXPECT_FLOAT_EQ(task.Amount, 2.5f);
    EXPECT_EQ(task.ProgressSettings.ValueRounding, ValueRounding::None);
    EXPECT_TRUE(task.ProgressSettings.ProgressFormat.empty());
    ASSERT_EQ(player.Spiral()->Objects().size(), 1u);
    // The cow has no mesh, so it is already riding when Sink returns, with no scene step in
    // between.
    EXPECT_EQ(player.Spiral()->Objects()[0].Object.Get(), &cow);
}

TEST_F(PlayerControllerFixture, AMeshRidesFromTheBeamAndAPlainObjectFromTheBottom) {
    PlayerController& player = MakeSaucer();
    engine::Transform& hay = Object("Hay");
    // The renderer has to be there before Sink is called, since its presence decides the route:
    // with it the object waits in the sink queue, without it the object would be among the riding
    // ones at once.
    hay.GetObject().AddComponent<engine::MeshRenderer>();
    EXPECT_TRUE(player.Sink(hay, Cow()));
    // A mesh first flies to the beam: counted as queued, not yet riding.
    EXPECT_EQ(player.Spiral()->Objects().size(), 0u);
    EXPECT_EQ(player.Spiral()->SinkQueueSize(), 1u);
}

TEST_F(PlayerControllerFixture, ASinkWhileSinkingIsOffDoesNothingButAForcedSinkStashes) {
    PlayerController& player = MakeSaucer();
    Record(player);
    // Clears the flag that set-up turned on. Sink must then refuse before its first step: no
    // weight, no XP, no stash entry and no signal, and it reports this by returning false.
    player.ResetState(State::Sink);
    engine::Transform& cow = Object("Cow");
    EXPECT_FALSE(player.Sink(cow, Cow()));
    EXPECT_TRUE(m_steps.empty());
    EXPECT_TRUE(m_tasks.empty());
    EXPECT_EQ(player.Spiral()->TotalSize(), 0u);
    EXPECT_EQ(m_wallet->GetResource(CurrencyType::XP).Amount(), 0);

    // The same cow is used again, which works because the refused call left it untouched.
    // ForceSink ignores the cleared flag and runs the accounting steps, but "spiral" is missing
    // from the log: the object is counted as stashed and never joins the riding ones.
    player.ForceSink(cow, Cow());
    EXPECT_EQ(m_steps, (std::vector<std::string>{"weight", "xp", "stash", "task"}));
    EXPECT_EQ(player.Spiral()->StashedObjectsCount(), 1u);
    EXPECT_TRUE(player.Spiral()->Objects().empty());
}

TEST_F(PlayerControllerFixture, WithoutExperienceTheSinkStillStashesAndSignals) {
    // Changed before MakeSaucer, so the saucer is built with the setting already in place.
    m_config.PlayerCtx().ReceiveXP = false;
    PlayerController& player = MakeSaucer();
    Record(player);
    EXPECT_TRUE(player.Sink(Object("Cow"), Cow()));
    // Leaving out the experience step must not shift or drop the others. The remaining four keep
    // their relative order, and the wallet stays at 0 although the cow is worth 4.
    EXPECT_EQ(m_steps, (std::vector<std::string>{"weight", "stash", "task", "spiral"}));
    EXPECT_EQ(m_wallet->GetResource(CurrencyType::XP).Amount(), 0);
}

TEST_F(PlayerControllerFixture, StateChangesAreRaisedOnlyWhenTheValueChanges) {
    PlayerController& player = MakeSaucer();
    std::vector<State> previous;
    player.OnStateChanged.Subscribe([&previous](PlayerController& p, State before) {
        EXPECT_NE(p.CurrentState(), before);  // the new value is already stored
        previous.push_back(before);
    });
    // These three calls each ask for the state the saucer already has, Fly and Sink, by way of the
    // three different setters. None of them may raise the event, or listeners would react to a
    // change that did not happen.
    player.SetStateFlag(State::Sink);  // already set
    player.ResetState(State::Charge);  // already clear
    player.SetState(State::Fly | State::Sink);
    EXPECT_TRUE(previous.empty());
    player.SetStateFlag(State::Fight);
    // Two flags are cleared in one call and raise one event, not one for each bit. The first event
    // reports Fly|Sink as the value before Fight was added, the second reports Fly|Sink|Fight, and
    // Fly is what remains.
    player.ResetState(State::Sink | State::Fight);
    EXPECT_EQ(previous,
              (std::vector<State>{State::Fly | State::Sink, State::Fly | State::Sink | State::Fight}));
    EXPECT_EQ(player.CurrentState(), State::Fly);
}

TEST(StateChangedCallback, CallsAppearOrDisappearOnlyWhenTheWholeFlagChanges) {
    struct Case {
        State Flag, Current, Previous;
        const char* Expected;
    };
    // A flag made of several bits counts as set only when all of them are set, and a callback runs
    // only when that answer differs between Previous and Current. With Full|Sink, going from Sink
    // to Full|Sink turns "not whole" into "whole" and calls appear; going from None to Full stays
    // "not whole" and calls nothing.
    const Case cases[] = {
        {State::Full, State::Full, State::None, "appear"},
        {State::Full, State::None, State::Full, "disappear"},
        {State::Full, State::Full, State::Full, ""},
        {State::Full, State::Sink, State::Fly, ""},
        {State::Full | State::Sink, State::Full, State::None, ""},  // not every bit is set now
        {State::Full | State::Sink, State::Full | State::Sink, State::Sink, "appear"},
        {State::Full | State::Sink, State::Sink, State::Full | State::Sink, "disappear"},
    };
    for (const Case& c : cases) {
        // Both callbacks append instead of assigning, so a double call or a call of both would
        // leave a longer string and fail the comparison. A fresh string for each case keeps the
        // results apart.
        std::string called;
        StateChangedCallback(
            c.Flag, c.Current, c.Previous, [&called] { called += "appear"; },
            [&called] { called += "disappear"; });
        EXPECT_EQ(called, c.Expected) << static_cast<int>(c.Flag) << " " << static_cast<int>(c.Current) << " "
                                      << static_cast<int>(c.Previous);
    }
}

TEST(PlayerCapacity, IsConvertedWithinTheIntRangeAndProgressStaysInRange) {
    struct Case {
        float Value;
        std::int32_t Capacity;
        bool Full;
    };
    const float infinity = std::numeric_limits<float>::infinity();
    // The capacity is a float in the parameters and an int in the saucer. Converting a float
    // outside the int range is undefined in C++, so 3.0e9, which is above 2147483647, and both
    // infinities have to end at the limits. A capacity of zero or less makes the saucer full from
    // the start, with nothing sunk.
    const Case cases[] = {
        {10.7f, 10, false},  // truncated by the subscription that follows set-up
        {infinity, INT32_MAX, false}, {3.0e9f, INT32_MAX, false}, {0.0f, 0, true}, {-4.0f, -4, true},
        {-infinity, INT32_MIN, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Value);
        UpgradeParametersContext parameters;
        parameters.Parameters.push_back(Ladder(Parameter::Speed, {5}));
        parameters.Parameters.push_back(Ladder(Parameter::Capacity, {c.Value}));
        // One fixture per case keeps the containers and saves apart.
        struct One : SaucerFixture {
            // The test base class leaves TestBody pure virtual, so an empty override is needed to
            // create the fixture as a plain object. GoogleTest does not drive this object, which
            // means SetUp and TearDown are not called for it; the constructor and destructor have
            // to do the work.
            void TestBody() override {}
        } one;
        PlayerController& player = one.MakeSaucer(parameters);
        EXPECT_EQ(player.Capacity().Value(), c.Capacity);
        EXPECT_EQ(HasFlags(player.CurrentState(), State::Full), c.Full);
        // Exactly one event is expected for each saucer, and it has to agree with the Full flag
        // checked just before.
        EXPECT_EQ(one.m_gameEvents,
                  std::vector<GameEvent>{c.Full ? GameEvent::PlayerFull : GameEvent::PlayerNotFull});
        // A plain quotient would be NaN for an empty saucer with capacity 0, as 0/0, so that case
        // needs its own handling. The result has to stay between 0 and 1 for the negative and the
        // extreme capacities as well.
        const float progress = player.Progress();
        EXPECT_FALSE(std::isnan(progress));
        EXPECT_GE(progress, 0.0f);
        EXPECT_LE(progress, 1.0f);
        EXPECT_EQ(player.CanSink(), !c.Full);
    }
}

TEST_F(PlayerControllerFixture, EveryCapacityUpgradeFiresOneFullnessEventAndAWeightChange) {
    PlayerController& player = MakeSaucer();
    int weights = 0;
    player.OnWeightChanged.Subscribe([&weights](PlayerController&) { ++weights; });
    // Set-up has already raised one PlayerNotFull. Dropping it here means the count below belongs
    // to the upgrade alone.
    m_gameEvents.clear();
    m_upgrades->ForceUpgradeParameter(Parameter::Capacity);
    EXPECT_EQ(player.Capacity().Value(), 15);
    EXPECT_EQ(m_gameEvents, std::vector<GameEvent>{GameEvent::PlayerNotFull});
    // Nothing was sunk, yet the weight event fires once. How full the saucer is depends on the
    // capacity too, so those who listen for weight learn of the change from 10 to 15 through the
    // same event.
    EXPECT_EQ(weights, 1);
    m_upgrades->ForceUpgradeParameter(Parameter::Speed);  // other parameters are ignored
    EXPECT_EQ(m_gameEvents.size(), 1u);
    EXPECT_EQ(weights, 1);
}

/// An area that records what the saucer told it.
class RecordingArea : public engine::Component, public ITriggerOnPlayer {
public:
    void OnPlayerEnter(PlayerController&) override { m_calls.push_back("enter"); }
    void OnPlayerStay(PlayerController&) override { m_calls.push_back("stay"); }
    void OnPlayerExit(PlayerController&) override { m_calls.push_back("exit"); }
    std::vector<std::string> m_calls;
};

TEST_F(PlayerControllerFixture, TriggersReachTheAreaDirectlyThroughAChildColliderAndThroughAForwarder) {
    PlayerController& player = MakeSaucer();
    auto& areaObject = m_scene.CreateObject("Area");
    auto& area = areaObject.AddComponent<RecordingArea>();
    // The area and its collider sit on the same object. The saucer is handed only the collider and
    // has to find the area from there.
    auto& areaCollider = areaObject.AddComponent<engine::BoxCollider>();
    auto& plainCollider = m_scene.CreateObject("Plain").AddComponent<engine::BoxCollider>();

    player.OnTriggerEnter(areaCollider);
    player.OnTriggerStay(areaCollider);
    player.OnTriggerEnter(plainCollider);  // no area: ignored
    // The probe is a child of the saucer with its own trigger component. It has to be told its
    // player before the first trigger call, since it passes the call on to that player, and the
    // area hears "exit" as if the saucer had been touched itself.
    auto& child = m_scene.CreateObject("Probe", &player.GetObject()).AddComponent<PlayerTrigger>();
    child.SetPlayer(&player);
    child.OnTriggerExit(areaCollider);
    EXPECT_EQ(area.m_calls, (std::vector<std::string>{"enter", "stay", "exit"}));

    auto& forwarderObject = m_scene.CreateObject("Forwarder");
    auto& forwarder = forwarderObject.AddComponent<MonoPlayerTrigger>();
    auto& forwarderCollider = forwarderObject.AddComponent<engine::BoxCollider>();
    // The collider belongs to the forwarder's object, which has no area of its own. The call
    // reaches the area only through the target, making "enter" its fourth entry.
    forwarder.SetTarget(&areaObject);
    player.OnTriggerEnter(forwarderCollider);
    EXPECT_EQ(area.m_calls.back(), "enter");
    EXPECT_EQ(area.m_calls.size(), 4u);
    // Following this target would lead from the forwarder back to itself without end. The call has
    // to stop there, so the count stays at 4.
    forwarder.SetTarget(&forwarderObject);  // pointing at itself does nothing
    player.OnTriggerExit(forwarderCollider);
    EXPECT_EQ(area.m_calls.size(), 4u);
}

TEST_F(PlayerControllerFixture, TheCameraRigIsMadeUnderTheCameraParentAndFollowsTheTarget) {
    engine::testing::ContentFolder content;
    // The camera component is on a child of the template's root, not on the root itself, so the
    // controller has to search the new object's children for it.
    content.Write("templates/rig.json", R"({"$kind": "template", "name": "Rig",
        "children": [{"name": "Virtual", "components": [{"$type": "CameraRig", "m_priority": 5}]}]})");
    engine::TypeRegistry types;
    // The registrations come before the load because the template names its component by the text
    // "CameraRig", which is looked up in this registry.
    engine::RegisterEngineTypes(types);
    Corvane::RegisterFrameworkTypes(types);
    RegisterGameTypes(types);
    engine::AssetDatabase assets(content.Root(), &types);
    const auto& rig = assets.Load<engine::ObjectTemplate>("templates/rig");
    // The reference gets both its address and the loaded template before MakeSaucer, because the
    // camera is created while the saucer is being set up. Load returns a const reference, hence
    // the cast for Bind.
    m_config.PlayerCtx().CameraPrefab.SetAddress("templates/rig");
    m_config.PlayerCtx().CameraPrefab.Bind(const_cast<engine::ObjectTemplate&>(rig));
    PlayerController& player = MakeSaucer();
    engine::CameraRig* first = player.Camera();
    ASSERT_NE(first, nullptr);
    // Two steps up are needed: the component's object is "Virtual", its parent is the template
    // root "Rig", and the root hangs under "CameraParent".
    EXPECT_EQ(first->GetObject().Parent()->Parent(), player.GetObject().Find("CameraParent"));
    EXPECT_EQ(first->Follow(), &player.CameraTarget()->GetTransform());
    EXPECT_EQ(first->LookAt(), &player.CameraTarget()->GetTransform());

    player.LoadCamera(rig);  // the old rig goes
    // The check for the old rig comes after a scene step, which gives its removal time to take
    // effect. One child under the camera parent then shows that the new rig replaced the old one
    // instead of joining it.
    m_scene.Step(0.02);
    ASSERT_NE(player.Camera(), nullptr);
    EXPECT_NE(player.Camera(), first);
    EXPECT_EQ(player.GetObject().Find("CameraParent")->ChildCount(), 1u);
}

}  // namespace
}  // namespace Quellar::Scripts

namespace Quellar::Scripts {
namespace {

/// Later parts of the saucer, recorded: the move animations, a steered part and the fight controller.
class RecordingParts : public engine::Component,
                       public IMoveAnimations,
                       public IControlable,
                       public IFightController {
public:
    using ContainerInterfaces = engine::Interfaces<IMoveAnimations, IControlable, IFightController>;
    void InstantiateModel(const engine::ObjectTemplate&) override { m_calls.push_back("model"); }
    void SetRotate(const glm::vec3&) override {}
    engine::Transform* Target() override { return nullptr; }
    // The returned task stays open until the test completes m_jump, so the state during a jump can
    // be checked without any animation. The log text records whether a scale was passed.
    engine::Task<void> JumpToPoint(engine::SceneObject&, engine::Transform&,
                                   std::optional<glm::vec3> scale) override {
        m_calls.push_back(scale ? "jump scaled" : "jump");
        return m_jump.GetTask();
    }
    engine::Task<void> ReturnFromPoint(engine::SceneObject&) override {
        m_calls.push_back("return");
        return m_return.GetTask();
    }
    void GiveControl() override { m_calls.push_back("give"); }
    void TakeControl() override { m_calls.push_back("take"); }
    void OnEnemyEnter(engine::Component&) override { m_calls.push_back("enemy in"); }
    void OnEnemyExit(engine::Component&) override { m_calls.push_back("enemy out"); }
    std::vector<std::string> m_calls;
    engine::TaskCompletionSource<void> m_jump;
    engine::TaskCompletionSource<void> m_return;
};

class SaucerPartsFixture : public SaucerFixture {
public:
    PlayerController& MakeWithParts() {
        // The services are started here, ahead of MakeSaucer, so that the parts can be bound
        // before the saucer is created and looks for them.
        StartServices(DefaultParameters());
        m_parts = &m_scene.CreateObject("Parts").AddComponent<RecordingParts>();
        m_services.BindInstance(*m_parts);
        return MakeSaucer();
    }
    RecordingParts* m_parts = nullptr;
};

TEST_F(SaucerPartsFixture, AJumpTakesControlAwayAndOnlyTheReturnGivesItBack) {
    PlayerController& player = MakeWithParts();
    engine::Transform& point = m_scene.CreateObject("Point").GetTransform();
    engine::Task<void> jump = player.GoToPoint(point, glm::vec3(0.5f));
    // Control is taken before the jump begins, so steering cannot act on a saucer that is already
    // being animated.
    EXPECT_EQ(m_parts->m_calls, (std::vector<std::string>{"take", "jump scaled"}));
    m_parts->m_jump.SetResult();
    EXPECT_TRUE(jump.IsDone());
    engine::Task<void> back = player.ReturnFromPoint();
    EXPECT_EQ(m_parts->m_calls.back(), "return");
    // The return animation is still running, so control must not be back yet. Once m_return
    // completes, "give" is logged and the task is done.
    EXPECT_FALSE(back.IsDone());
    m_parts->m_return.SetResult();
    EXPECT_TRUE(back.IsDone());
    EXPECT_EQ(m_parts->m_calls.back(), "give");

    player.OnEnemyEnter(*m_parts);
    player.OnEnemyStay(*m_parts);
    player.OnEnemyExit(*m_parts);
    // Four entries come from the jump and the return: take, jump scaled, return, give. The enemy
    // calls add only two, so OnEnemyStay reaches no part, and no "give" was logged when the jump
    // itself ended.
    EXPECT_EQ(m_parts->m_calls.size(), 6u);
    EXPECT_EQ(m_parts->m_calls[4], "enemy in");
    EXPECT_EQ(m_parts->m_calls[5], "enemy out");
}

TEST_F(SaucerFixture, WithoutTheLaterPartsJumpsFinishAtOnceAndEnemiesChangeNothing) {
    PlayerController& player = MakeSaucer();
    engine::Transform& point = m_scene.CreateObject("Point").GetTransform();
    // With no animations bound there is nothing to wait for, so both tasks must already be done. A
    // caller that awaits them would otherwise hang.
    EXPECT_TRUE(player.GoToPoint(point).IsDone());
    EXPECT_TRUE(player.ReturnFromPoint().IsDone());
    // The saucer itself stands in as the enemy, since the call accepts any component. With no
    // fight controller bound, the call has nobody to tell and must simply return.
    player.OnEnemyEnter(player);
    EXPECT_EQ(player.MoveAnimations(), nullptr);
}

}  // namespace
}  // namespace Quellar::Scripts
