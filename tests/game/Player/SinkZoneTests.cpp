// The saucer's catch: the beam's sink zone over physics steps, and the tentacles with their zone, poses,
// count and grab, driven by a small test-only thing of the tentacle kind.
#include "game/Player/SinkZone.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/anim/AnimationRegistration.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ContentFolder.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Scene.h"
#include "engine/data/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsRegistration.h"
#include "engine/physics/Rigidbody.h"
#include "game/Objects/DefaultDestroyObject.h"
#include "game/Player/SaucerFixture.h"
#include "game/Player/Tentacle.h"
#include "game/Player/TentaclePropertyTweener.h"
#include "game/Player/TentacleSinkZone.h"
#include "game/Player/TentacleSpot.h"
#include "game/Player/TentacleStateController.h"
#include "game/Player/TentaclesController.h"
#include "game/Registration.h"

namespace Quellar::Scripts {
namespace {

/// A thing of the tentacle kind (or the beam's, when asked) that records what the zones do to it.
class FakeAgent : public engine::Component, public ITriggerOnSinkZone {
public:
    using ContainerInterfaces = engine::Interfaces<ITriggerOnSinkZone>;

    SinkType Type() const override { return m_type; }
    engine::Transform* Target() const override { return &GetTransform(); }
    bool CanTrigger() const override { return true; }
    Quellar::Scripts::EntityGroup EntityGroup() const override { return EntityGroup::Animals; }
    std::int32_t EntityID() const override { return 5; }
    // Keeps the end callback instead of running it, so a test picks the moment the catch completes
    // by calling `Complete`. The name goes to the shared log, which gives the order in which the
    // zone told its things. `m_log` is dereferenced unchecked, so it must be set before a zone can
    // reach this agent; the fixtures' factory methods do that.
    void OnSinkEnter(PlayerController&, const SinkCallback& onEnd) override {
        ++m_enters;
        m_onEnd = onEnd;
        m_log->push_back(GetObject().Name());
    }
    void OnSinkStay(PlayerController&, const SinkCallback&) override {}
    void OnSinkExit(PlayerController&) override { ++m_exits; }
    // Plays the part of a real thing: it hands its own transform to the player with a context that
    // repeats the group and id reported above. The null check pins down that the tentacles' grab
    // passes no target of its own. The player then puts the object into the spiral's stash, which
    // the completed-catch test counts.
    void ForceSink(PlayerController& player, engine::Transform* target) override {
        ++m_forced;
        EXPECT_EQ(target, nullptr);
        DestroyableObjectContext context;
        context.EntityGroup = EntityGroup::Animals;
        context.EntityID = 5;
        player.ForceSink(GetTransform(), context);
    }
    /// The catch completes.
    void Complete() {
        // An agent that was never entered holds an empty callback, and calling an empty
        // `std::function`-like object would fail, so `Complete` does nothing in that case.
        if (m_onEnd) {
            m_onEnd(*this);
        }
    }

    // The zones filter by this kind. The tentacle kind is the default here, while
    // `BeamFixture::Thing` overwrites it with the beam's kind unless told otherwise.
    SinkType m_type = SinkType::Tentacle;
    // Not owned: it points at a vector of the fixture, shared by the agents of one test so that
    // their names end up in one sequence.
    std::vector<std::string>* m_log = nullptr;
    SinkCallback m_onEnd;
    int m_enters = 0;
    int m_exits = 0;
    int m_forced = 0;
};

// ---- The beam ----

class BeamFixture : public saucertests::SaucerFixture {
protected:
    // Hangs the beam two units under the saucer as its child, so it follows the saucer. The body
    // is kinematic and without gravity, so it keeps that place instead of falling during the
    // steps. The player must exist first, because the beam is parented to it and the zone is
    // initialised with it.
    BeamFixture() {
        MakeSaucer();
        auto& beam = m_scene.CreateObject("Beam", &m_player->GetObject());
        beam.GetTransform().SetLocalPosition({0.0f, -2.0f, 0.0f});
        beam.AddComponent<engine::Rigidbody>().SetKinematic(true).SetUseGravity(false);
        beam.AddComponent<engine::CapsuleCollider>(1.5f, 4.0f).SetIsTrigger(true);
        m_zone = &beam.AddComponent<SinkZone>();
        m_zone->Initialize(*m_player);
    }
    // Creates a trigger box at the given height with an agent that logs to `m_order`. Height is
    // the one coordinate that differs between the things, so the order in the log can come only
    // from it or from the order of gathering.
    FakeAgent& Thing(const std::string& name, float height, SinkType type = SinkType::Default) {
        auto& object = m_scene.CreateObject(name);
        object.GetTransform().SetPosition({0.0f, height, 0.0f});
        auto& collider = object.AddComponent<engine::BoxCollider>();
        collider.SetIsTrigger(true);
        auto& agent = object.AddComponent<FakeAgent>();
        agent.m_type = type;
        agent.m_log = &m_order;
        return agent;
    }
    engine::Collider& ColliderOf(FakeAgent& agent) {
        return *agent.GetObject().GetComponent<engine::Collider>();
    }

    SinkZone* m_zone = nullptr;
    std::vector<std::string> m_order;
};

// The trigger callback is called by hand in the order Low, Doomed, High, Middle, which is neither
// ascending nor descending by height. The expected High (1.5), Middle (0.8), Low (0.2) therefore
// shows that the zone sorts and does not replay the order of arrival.
TEST_F(BeamFixture, ThingsGatheredInOneStepAreToldTheNextStepHighestFirstAndGoneOnesAreSkipped) {
    FakeAgent& low = Thing("Low", 0.2f);
    FakeAgent& high = Thing("High", 1.5f);
    FakeAgent& middle = Thing("Middle", 0.8f);
    FakeAgent& doomed = Thing("Doomed", 2.0f);
    for (FakeAgent* agent : {&low, &doomed, &high, &middle}) {
        m_zone->OnTriggerStay(ColliderOf(*agent));
    }
    // Destroyed after it was gathered and before the things are told. At height 2.0 it would have
    // headed the list, so a zone that failed to skip it would touch a dead object first.
    doomed.GetObject().Destroy();
    m_scene.Step(0.0);  // the destruction is carried out at the end of the frame
    m_zone->OnFixedUpdate();
    EXPECT_EQ(m_order, (std::vector<std::string>{"High", "Middle", "Low"}));
    EXPECT_TRUE(m_zone->TriggeredObjects().empty());
    m_zone->OnFixedUpdate();  // the list was emptied: nobody is told again
    EXPECT_EQ(m_order.size(), 3u);
}

// Each refusal is tested with the other condition met: first the wrong kind while sinking is
// allowed, then the right kind while it is not. `MakeSaucer` leaves the `Sink` flag set, as the
// test above gathers without touching it.
TEST_F(BeamFixture, OnlyTheBeamsKindIsGatheredAndOnlyWhileTheSaucerMaySink) {
    FakeAgent& agent = Thing("Agent", 0.5f, SinkType::Tentacle);
    FakeAgent& prop = Thing("Prop", 0.5f);
    m_zone->OnTriggerStay(ColliderOf(agent));
    m_player->ResetState(State::Sink);
    m_zone->OnTriggerStay(ColliderOf(prop));
    EXPECT_TRUE(m_zone->TriggeredObjects().empty());
    // The prop refused a moment ago is accepted once the flag is back, so a refusal is not
    // remembered against a thing. The count of exactly one also shows that the tentacle agent was
    // not kept for later.
    m_player->SetStateFlag(State::Sink);
    m_zone->OnTriggerStay(ColliderOf(prop));
    EXPECT_EQ(m_zone->TriggeredObjects().size(), 1u);
}

// Here no callback is called by hand: the bale carries the game's real component and lies within
// the beam's capsule, so the overlap has to be found by the physics step, gathered by the zone and
// passed on to the object.
TEST_F(BeamFixture, APropUnderTheBeamSinksThroughThePhysicsSteps) {
    auto& prop = m_scene.CreateObject("Bale");
    prop.GetTransform().SetPosition({0.3f, -2.5f, 0.0f});
    auto& trigger = prop.AddComponent<engine::BoxCollider>();
    trigger.SetIsTrigger(true);
    auto& object = prop.AddComponent<DefaultDestroyObject>();
    object.SetTarget(&prop.GetTransform());
    // The object has to know which colliders are its triggers; the last assertion expects this one
    // to be disabled once the bale has sunk.
    object.TriggersContainer().From(std::vector<engine::Collider*>{&trigger});
    int starts = 0;
    object.OnSinkStart.Subscribe([&starts](DefaultDestroyObject&) { ++starts; }).AddTo(object);
    // At most four steps of 0.02, that is 0.08 seconds. The loop ends early when the object goes
    // inactive, and the bound makes a bale that never sinks fail the assertion below instead of
    // hanging the test.
    for (int i = 0; i < 4 && object.IsActive(); ++i) {
        m_scene.Step(0.02);
    }
    EXPECT_FALSE(object.IsActive());
    // The bale may overlap the beam in several steps, yet the start must be announced once.
    EXPECT_EQ(starts, 1);
    EXPECT_FALSE(trigger.Enabled());
}

// ---- The tentacles ----

constexpr const char* kPose = R"({"$kind": "config", "$type": "TentacleConfig", "m_tweenDuration": 0.2,
    "m_tailChainAmount": %A, "m_slithery": 0.3, "m_curling": %C, "m_springiness": 0.1, "m_maxStretching": 0.2,
    "m_angleLimit": 90, "m_motionInfluence": 0.5, "m_motionInfluenceInY": 0.4, "m_waving": %W,
    "m_lengthMultiplier": %L})";

// Fills the four placeholders of `kPose`. The numbers come in as strings and are spliced into the
// JSON as written, so they must be valid JSON numbers: `Pose("0.8", "-20", false, "1.5")` yields a
// tail amount of 0.8, a curling of -20, no waving and a length multiplier of 1.5. The other
// settings are the same in each pose.
std::string Pose(const std::string& amount, const std::string& curling, bool waving,
                 const std::string& length) {
    std::string text = kPose;
    // Replaces the first occurrence only, which is enough because each key stands once in the
    // text. A key that is not there makes `find` return `npos`, and `replace` then throws
    // `std::out_of_range`, so a mistyped placeholder cannot pass unnoticed.
    auto put = [&text](const std::string& key, const std::string& value) {
        text.replace(text.find(key), key.size(), value);
    };
    put("%A", amount);
    put("%C", curling);
    put("%W", waving ? "true" : "false");
    put("%L", length);
    return text;
}

class TentaclesFixture : public saucertests::SaucerFixture {
protected:
    // Writes the content and registers the types; nothing is loaded yet. The three poses differ in
    // tail amount, curling and length, so a test can tell from the chain's values which pose it
    // has reached. The templates refer to configs and to each other by path without the extension.
    TentaclesFixture() {
        m_content.Write("configs/idle.json", Pose("0.2", "10", true, "1"));
        m_content.Write("configs/catch.json", Pose("0.8", "-20", false, "1.5"));
        m_content.Write("configs/eat.json", Pose("1", "0", false, "0.7"));
        // Two bones hang below the root, each 0.5 under its parent. The end bone `B1/B2` is also
        // what the chain reaches for while the tentacle holds nothing, as the release test checks.
        m_content.Write("templates/tentacle.json", R"({"$kind": "template", "name": "Tentacle",
            "components": [{"$type": "BoneChain"},
                           {"$type": "TentaclePropertyTweener", "m_tentacleAnimator": ""},
                           {"$type": "TentacleStateController", "m_propertyTweener": "",
                            "m_tentacleSetups": [{"m_state": "Idle", "m_tentacleConfig": "configs/idle"},
                                                 {"m_state": "Catch", "m_tentacleConfig": "configs/catch"},
                                                 {"m_state": "Eat", "m_tentacleConfig": "configs/eat"}]},
                           {"$type": "Tentacle", "m_tailChain": "", "m_tentacleStateController": "",
                            "m_endBone": "B1/B2"}],
            "children": [{"name": "B1", "transform": {"position": [0, -0.5, 0]},
                          "children": [{"name": "B2", "transform": {"position": [0, -0.5, 0]}}]}]})");
        // The four spots are the upper bound for the number of tentacles. `Visual` starts at scale
        // zero, so whatever size it shows later was given to it by the zone.
        m_content.Write("templates/rig.json", R"({"$kind": "template", "name": "Tentacles",
            "components": [{"$type": "TentaclesController", "m_grabPoint": "Grab",
                            "m_tentacleSpots": ["Spot0", "Spot1", "Spot2", "Spot3"]},
                           {"$type": "TentacleSinkZone", "m_catchAnimator": "Visual",
                            "m_catchAnimatorFollowTarget": "", "m_catchAnimatorOffset": [0, -1, 0],
                            "m_scaleMultiplier": 2, "m_resultScale": [1, 1, 1]}],
            "children": [{"name": "Grab", "transform": {"position": [0, 1, 0]}},
                         {"name": "Visual", "transform": {"scale": [0, 0, 0]}},
                         {"name": "Spot0", "components": [{"$type": "TentacleSpot", "m_tentaclePrefab": "templates/tentacle",
                          "m_tentacleRotation": [0, 90, 0]}]},
                         {"name": "Spot1", "components": [{"$type": "TentacleSpot", "m_tentaclePrefab": "templates/tentacle"}]},
                         {"name": "Spot2", "components": [{"$type": "TentacleSpot", "m_tentaclePrefab": "templates/tentacle"}]},
                         {"name": "Spot3", "components": [{"$type": "TentacleSpot", "m_tentaclePrefab": "templates/tentacle"}]}]})");
        // The templates name their components by `$type`, so these registrations must be done
        // before `MakeRig` loads the first one. The database already holds a pointer to the
        // registry and therefore sees types that are added after its construction.
        RegisterGameTypes(m_types);
        engine::RegisterAnimationTypes(m_types);
        engine::RegisterPhysicsTypes(m_types);
    }

    /// A saucer whose `TentaclesCount` is `count`, with the four-spot rig under it.
    TentaclesController& MakeRig(float count) {
        // Each ladder has a single step, so the parameter starts at exactly that value. The beam
        // size of 1.5 is what the catch visual's final scale is worked out from.
        auto parameters = DefaultParameters();
        parameters.Parameters.push_back(saucertests::Ladder(Parameter::TentaclesCount, {count}));
        parameters.Parameters.push_back(saucertests::Ladder(Parameter::BeamSize, {1.5f}));
        MakeSaucer(parameters);
        // The saucer has to be made first: the rig is created with its container and parented to
        // its object.
        m_rig = &engine::Instantiate(m_assets.Load<engine::ObjectTemplate>("templates/rig"),
                                     *m_saucerContainer, m_scene, &m_player->GetObject());
        m_tentacles = m_rig->GetComponent<TentaclesController>();
        // The controller gets its player before the zone is initialised with both. The tests read
        // the tentacles right after this method, without a step in between, so the first ones must
        // exist by the time it returns.
        m_tentacles->PlayerController = m_player;
        m_zone = m_rig->GetComponent<TentacleSinkZone>();
        m_zone->Initialize(m_player, m_tentacles, nullptr);
        return *m_tentacles;
    }
    // The place is the same for each agent and plays no part in the catch: the tests call the
    // zone's enter, stay and exit methods themselves, which fixes the order of events exactly.
    FakeAgent& Agent(const std::string& name, SinkType type = SinkType::Tentacle) {
        auto& object = m_scene.CreateObject(name);
        object.GetTransform().SetPosition({2.0f, -3.0f, 0.0f});
        object.AddComponent<engine::BoxCollider>().SetIsTrigger(true);
        auto& agent = object.AddComponent<FakeAgent>();
        agent.m_type = type;
        agent.m_log = &m_names;
        return agent;
    }
    engine::Collider& ColliderOf(FakeAgent& agent) {
        return *agent.GetObject().GetComponent<engine::Collider>();
    }
    // Advances in steps of 0.05, so `Wait(0.3)` runs about six of them and tweens and their
    // callbacks get intermediate frames. Rounding in the running sum can shift the end by a step,
    // which is why the tests wait clearly longer than the duration they are after.
    void Wait(double seconds) {
        for (double t = 0.0; t < seconds; t += 0.05) {
            m_scene.Step(0.05);
        }
    }

    engine::testing::ContentFolder m_content;
    engine::TypeRegistry m_types;
    // Must stay below `m_content` and `m_types`: members are initialised in the order of their
    // declaration, and this one uses both.
    engine::AssetDatabase m_assets{m_content.Root(), &m_types};
    // This pointer and the two after it are null until `MakeRig` has run. The scene owns what they
    // point to.
    engine::SceneObject* m_rig = nullptr;
    TentaclesController* m_tentacles = nullptr;
    TentacleSinkZone* m_zone = nullptr;
    std::vector<std::string> m_names;
};

// Converting a NaN, an infinity or a too large float to an integer is undefined behaviour in C++,
// so the count must be bounded before the conversion. The function is static, so no rig is needed.
TEST(TentacleCount, IsBoundedByTheSpotsAndConvertedExplicitly) {
    struct Case {
        float value;
        // True rounds a fraction up, so 0.2 gives 1; false cuts it off, so 0.2 gives 0. Whole
        // numbers come out the same either way.
        bool roundUp;
        std::size_t expected;
    };
    const float inf = std::numeric_limits<float>::infinity();
    // NaN and negative values, minus infinity included, give 0. Too large ones stop at the four
    // spots: 3.0e9 is finite but does not fit a signed 32-bit integer, and 1.0e38 fits no 64-bit
    // one either.
    const Case cases[] = {
        {2.5f, true, 3}, {2.5f, false, 2}, {0.0f, true, 0}, {-3.0f, true, 0},  {std::nanf(""), true, 0},
        {inf, true, 4},  {inf, false, 4},  {-inf, true, 0}, {3.0e9f, true, 4}, {1.0e38f, false, 4},
        {4.0f, true, 4}, {9.0f, false, 4}, {0.2f, true, 1}, {0.2f, false, 0},
    };
    for (const Case& c : cases) {
        // Adds the value and the rounding mode to a failure message, since the loop would
        // otherwise report the same line for each case.
        SCOPED_TRACE(testing::Message() << c.value << (c.roundUp ? " up" : " truncated"));
        EXPECT_EQ(TentaclesController::TentacleCountFor(c.value, c.roundUp, 4), c.expected);
    }
}

// A count of 2.5 gives three tentacles at once, which shows that the controller uses the
// rounding-up mode.
TEST_F(TentaclesFixture, InjectionGrowsTheRoundedUpCountAndUpgradesOnlyAddWhileSpotsRemain) {
    TentaclesController& tentacles = MakeRig(2.5f);
    ASSERT_EQ(tentacles.TentacleCount(), 3u);
    Tentacle* first = tentacles.Tentacles().front();
    EXPECT_EQ(first->GetObject().Parent(), m_rig->Find("Spot0"));
    // A new tentacle starts at scale zero and grows to full size; 1.1 seconds are enough for that.
    EXPECT_EQ(first->GetTransform().LocalScale(), glm::vec3(0.0f));
    Wait(1.1);
    EXPECT_EQ(first->GetTransform().LocalScale(), glm::vec3(1.0f));
    // Each component of the axis is checked against the range from 0.5 up to but not including 2,
    // not against a fixed value.
    const glm::vec3 axis = first->TailChain()->WavingAxis();
    for (int i = 0; i < 3; ++i) {
        EXPECT_GE(axis[i], 0.5f);
        EXPECT_LT(axis[i], 2.0f);
    }
    EXPECT_EQ(first->State(), TentacleState::Idle);

    // The controller answers to the parameter change itself; no step or call is needed before the
    // count is read. Lowering it from 2.5 to 1 leaves the three tentacles in place, and the
    // infinite value then fills the one spot left.
    m_upgrades->SetParameter(Parameter::TentaclesCount, 1.0f);
    EXPECT_EQ(tentacles.TentacleCount(), 3u);  // never removed
    m_upgrades->SetParameter(Parameter::TentaclesCount, std::numeric_limits<float>::infinity());
    EXPECT_EQ(tentacles.TentacleCount(), 4u);  // every spot, and no more
}

// The infinity is there from the start here, whereas the test above brings it in by an upgrade, so
// this covers the loop that creates the first tentacles.
TEST_F(TentaclesFixture, AnEndlessCountFillsTheSpotsAndStops) {
    TentaclesController& tentacles = MakeRig(std::numeric_limits<float>::infinity());
    EXPECT_EQ(tentacles.TentacleCount(), 4u);
}

// One tentacle and two things. The pig's enter call finds the tentacle taken, so only the cow is
// told and logged.
TEST_F(TentaclesFixture, ExtraThingsWaitAndRetryUntilATentacleIsFree) {
    TentaclesController& tentacles = MakeRig(1.0f);
    FakeAgent& cow = Agent("Cow");
    FakeAgent& pig = Agent("Pig");
    m_zone->OnTriggerEnter(ColliderOf(cow));
    m_zone->OnTriggerEnter(ColliderOf(pig));
    m_zone->OnTriggerStay(ColliderOf(cow));  // held already: not offered again
    EXPECT_EQ(m_names, std::vector<std::string>{"Cow"});
    EXPECT_EQ(tentacles.GetTargets(), std::vector<ITriggerOnSinkZone*>{&cow});
    Tentacle& tentacle = *tentacles.Tentacles().front();
    EXPECT_EQ(tentacle.State(), TentacleState::Catch);
    EXPECT_EQ(tentacle.TailChain()->ReachTarget(), &cow.GetTransform());

    m_zone->OnTriggerStay(ColliderOf(pig));  // no tentacle free: it waits
    // Letting go tells the cow once, puts the tentacle back to Idle and turns the chain from the
    // cow to its own end bone, so it no longer holds on to the cow's transform.
    m_zone->OnTriggerExit(ColliderOf(cow));
    EXPECT_EQ(cow.m_exits, 1);
    EXPECT_EQ(tentacle.State(), TentacleState::Idle);
    EXPECT_EQ(tentacle.TailChain()->ReachTarget(), &tentacle.GetObject().Find("B1/B2")->GetTransform());
    // The pig's enter call is long past, so it is the stay call, repeated while a thing remains in
    // the zone, that gets it caught.
    m_zone->OnTriggerStay(ColliderOf(pig));
    EXPECT_EQ(tentacles.GetTargets(), std::vector<ITriggerOnSinkZone*>{&pig});
}

TEST_F(TentaclesFixture, DuringAFightNothingIsCaughtOrDroppedAndTheWrongKindIsIgnored) {
    // Two tentacles, so one is still free when the pig arrives: its refusal comes from the
    // saucer's state and not from a lack of tentacles.
    TentaclesController& tentacles = MakeRig(2.0f);
    FakeAgent& cow = Agent("Cow");
    FakeAgent& bale = Agent("Bale", SinkType::Default);
    m_zone->OnTriggerEnter(ColliderOf(bale));
    EXPECT_TRUE(tentacles.GetTargets().empty());
    m_zone->OnTriggerEnter(ColliderOf(cow));
    // Without `Sink` both directions are frozen: the pig's enter catches nothing, and the cow's
    // exit neither releases it nor calls its `OnSinkExit`.
    m_player->ResetState(State::Sink);
    FakeAgent& pig = Agent("Pig");
    m_zone->OnTriggerEnter(ColliderOf(pig));
    m_zone->OnTriggerExit(ColliderOf(cow));
    EXPECT_EQ(tentacles.GetTargets(), std::vector<ITriggerOnSinkZone*>{&cow});
    EXPECT_EQ(cow.m_exits, 0);
    // `Sink` is set again together with `Full`, so the refusal that follows can be due only to
    // `Full`.
    m_player->SetStateFlag(State::Sink | State::Full);  // a full saucer catches nothing either
    m_zone->OnTriggerEnter(ColliderOf(pig));
    EXPECT_EQ(tentacles.GetTargets().size(), 1u);
}

TEST_F(TentaclesFixture, ACompletedCatchIsPulledInAndForceSunkAndADropMeanwhileIsIgnored) {
    TentaclesController& tentacles = MakeRig(1.0f);
    FakeAgent& cow = Agent("Cow");
    m_zone->OnTriggerEnter(ColliderOf(cow));
    Tentacle& tentacle = *tentacles.Tentacles().front();
    // Runs the callback the cow was given on entering. The tentacle goes to Eat and the cow
    // becomes a child of the grab point, so from here on it is carried by the rig.
    cow.Complete();
    EXPECT_EQ(tentacle.State(), TentacleState::Eat);
    EXPECT_EQ(cow.GetObject().Parent(), m_rig->Find("Grab"));
    m_zone->OnTriggerExit(ColliderOf(cow));  // ignored while it is pulled in
    EXPECT_EQ(cow.m_exits, 0);
    EXPECT_EQ(tentacle.Target(), &cow);
    // The forced sink belongs at the end of the pull: none after 0.3 seconds, exactly one after
    // 0.7. Only then does the tentacle return to Idle and become free.
    Wait(0.3);
    EXPECT_EQ(cow.m_forced, 0);
    Wait(0.4);
    EXPECT_EQ(cow.m_forced, 1);
    EXPECT_EQ(m_player->Spiral()->Stash().size(), 1u);
    EXPECT_EQ(tentacle.State(), TentacleState::Idle);
    EXPECT_FALSE(tentacle.Occupied());
    EXPECT_TRUE(tentacles.IsTentaclesFree());
}

TEST_F(TentaclesFixture, TheGrabSinksTheTargetItBeganWithWhateverTheTentacleHoldsMeanwhile) {
    TentaclesController& tentacles = MakeRig(1.0f);
    FakeAgent& cow = Agent("Cow");
    FakeAgent& pig = Agent("Pig");
    m_zone->OnTriggerEnter(ColliderOf(cow));
    Tentacle& tentacle = *tentacles.Tentacles().front();
    cow.Complete();
    // Swaps the tentacle's target in the middle of the pull. The grab must keep the target it
    // started with: reading it from the tentacle at the end would sink the pig and leave the cow
    // hanging at the grab point.
    tentacle.SetTarget(pig);
    Wait(0.7);
    EXPECT_EQ(cow.m_forced, 1);
    EXPECT_EQ(pig.m_forced, 0);
    EXPECT_FALSE(tentacle.Occupied());
}

TEST_F(TentaclesFixture, AThingDestroyedWhilePulledInFreesItsTentacle) {
    TentaclesController& tentacles = MakeRig(1.0f);
    FakeAgent& cow = Agent("Cow");
    m_zone->OnTriggerEnter(ColliderOf(cow));
    cow.Complete();
    // The object goes while the pull is running, so the grab cannot end by sinking it. The
    // tentacle must still be released, or with a count of one the saucer could catch nothing more.
    cow.GetObject().Destroy();
    Wait(0.8);
    Tentacle& tentacle = *tentacles.Tentacles().front();
    EXPECT_EQ(tentacle.State(), TentacleState::Idle);
    EXPECT_FALSE(tentacle.Occupied());
}

TEST_F(TentaclesFixture, APoseTweensTheTailChainToItsConfigAndLeavingItKillsItsTweens) {
    TentaclesController& tentacles = MakeRig(1.0f);
    Tentacle& tentacle = *tentacles.Tentacles().front();
    auto* states = tentacle.GetObject().GetComponent<TentacleStateController>();
    TentaclePropertyTweener* tweener = states->PropertyAnimator();
    // Longer than the 0.2 seconds of the Idle pose, so its tweens have run out before the counting
    // starts.
    Wait(0.3);
    EXPECT_TRUE(tweener->PropertyTweens().empty());  // ended tweens leave no record
    states->SetState(TentacleState::Catch);
    // One tween for each of the nine numeric settings of the pose besides the duration. Waving is
    // a boolean and is switched at once, without a record.
    ASSERT_EQ(tweener->PropertyTweens().size(), 9u);
    EXPECT_FALSE(tentacle.TailChain()->Waving());
    // Half of the 0.2 seconds, so the Catch tweens are still under way when the state changes.
    // Left alive, they would go on writing the same chain values as the Eat tweens.
    Wait(0.1);
    states->SetState(TentacleState::Eat);  // the Catch tweens are killed where they were
    EXPECT_EQ(tweener->PropertyTweens().size(), 9u);
    for (const auto& record : tweener->PropertyTweens()) {
        EXPECT_EQ(record.m_tentacleState, TentacleState::Eat);
    }
    // Long enough for the Eat tweens to end, so the chain must hold exactly the values of
    // `configs/eat`: amount 1, curling 0, length 0.7.
    Wait(0.3);
    engine::BoneChain& chain = *tentacle.TailChain();
    EXPECT_FLOAT_EQ(chain.TailChainAmount(), 1.0f);
    EXPECT_FLOAT_EQ(chain.Curling(), 0.0f);
    EXPECT_FLOAT_EQ(chain.LengthMultiplier(), 0.7f);
    EXPECT_FLOAT_EQ(chain.AngleLimit(), 90.0f);
    // Two tweens are started directly and no step follows, so both are still running when the
    // state is cleared; clearing must remove both records.
    tweener->TweenCurling(TentacleState::Catch, 5.0f, 1.0f);
    tweener->TweenSlithery(TentacleState::Catch, 5.0f, 1.0f);
    tweener->ClearTweens(TentacleState::Catch);
    EXPECT_TRUE(tweener->PropertyTweens().empty());
}

TEST_F(TentaclesFixture, AStateWithoutASetupIsRefusedNamingIt) {
    m_content.Write("templates/bare.json", R"({"$kind": "template", "name": "Bare",
        "components": [{"$type": "TentacleStateController"}]})");
    // A scene and container of its own are enough: the controller asks for its Idle setup without
    // a saucer being there.
    engine::Scene scene;
    engine::Container container;
    // Drops earlier messages, so the one found below can only come from this instantiation.
    m_log.Clear();
    engine::Instantiate(m_assets.Load<engine::ObjectTemplate>("templates/bare"), container, scene);
    EXPECT_TRUE(m_log.Contains("no config for the state Idle"));
}

TEST_F(TentaclesFixture, TheCatchVisualGrowsWhileATentacleIsBusyAndFollowsItsTarget) {
    TentaclesController& tentacles = MakeRig(1.0f);
    engine::Transform& visual = m_rig->Find("Visual")->GetTransform();
    // The beam size 1.5 arrives at once: 1.5 × 2 (this saucer adds no extra size).
    EXPECT_EQ(m_zone->ResultScale(), glm::vec3(3.0f));
    FakeAgent& cow = Agent("Cow");
    m_zone->OnTriggerEnter(ColliderOf(cow));
    // A long wait and a tolerance of 0.01, since only the final size matters and not how the
    // growth runs. The height then checks the offset of -1 below the follow target.
    Wait(3.0);
    EXPECT_NEAR(visual.LocalScale().x, 3.0f, 0.01f);
    EXPECT_NEAR(visual.Position().y, m_rig->GetTransform().Position().y - 1.0f, 1e-4f);
    // Releasing the cow frees the only tentacle, and with none busy the visual shrinks back to
    // zero.
    m_zone->OnTriggerExit(ColliderOf(cow));
    EXPECT_TRUE(tentacles.IsTentaclesFree());
    Wait(3.0);
    EXPECT_NEAR(visual.LocalScale().x, 0.0f, 0.01f);
}

}  // namespace
}  // namespace Quellar::Scripts
