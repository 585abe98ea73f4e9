// Sinkable objects and their containers: the beam's contract, the task feed, waiting, staged counters,
// the template placed on an emptied container, regeneration, copies, shakes and knock-away forces.
#include "game/Objects/DestroyableObjectsContainer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/Objects/SinkablesFixture.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/base/Random.h"
#include "engine/core/Scene.h"
#include "engine/data/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/tween/TweenManager.h"
#include "game/Objects/AutofillStaged.h"
#include "game/Objects/ContainerPrefabLoader.h"
#include "game/Objects/DefaultDestroyObject.h"
#include "game/Objects/ObjectShaker.h"
#include "game/Objects/ObjectsRegeneration.h"
#include "game/Objects/PhysicsDestroyConfig.h"
#include "game/Registration.h"
#include "engine/assets/ContentFolder.h"

namespace Quellar::Scripts {
namespace {

using sinkablestests::kContainerId;
using sinkablestests::SinkablesFixture;

// Each sunk object adds 1 / (percent × objects) to the task feed. Once the sum reaches one the
// feed goes quiet, but later sinks must still lower the active count and raise the progress.
TEST_F(SinkablesFixture, TheTaskFeedSendsItsShareUntilTheSumReachesOne) {
    struct Case {
        float percent;
        int objects;
        std::size_t signals;
        float amount;
    };
    // 0.9 of 10 objects gives a share of 1/9, so nine signals fill the feed and the tenth sink
    // sends none. 0.9 of 5 is 4.5 and is not rounded: the share is 2/9, four signals make 8/9, and
    // the fifth takes the sum to 10/9.
    const Case cases[] = {
        {0.9f, 10, 9, 1.0f / 9.0f}, {0.9f, 5, 5, 2.0f / 9.0f}, {1.0f, 4, 4, 0.25f}, {0.5f, 4, 2, 0.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.percent << " of " << c.objects);
        // ContainerSignals reads the whole recorded list, so signals left by the previous case
        // would be counted in this one.
        m_tasks.clear();
        DestroyableObjectsContainer& container = MakeGroup(c.objects);
        container.SetTaskPercent(c.percent);
        SinkAll(container);
        const std::vector<float> amounts = ContainerSignals();
        ASSERT_EQ(amounts.size(), c.signals);
        float sum = 0.0f;
        for (float amount : amounts) {
            EXPECT_FLOAT_EQ(amount, c.amount);
            sum += amount;
        }
        // A lower bound, because the last share may overshoot one, as 10/9 does. The slack absorbs
        // the rounding of repeated float additions.
        EXPECT_GE(sum, 1.0f - 1e-6f);
        EXPECT_EQ(container.ActiveObjects(), 0);
        // With 0.5 of 4 the feed is full after two sinks, yet the state and the progress must wait
        // for all four.
        EXPECT_EQ(container.CurrentState(), ContainerState::Sinked);
        EXPECT_FLOAT_EQ(container.Progress(), 1.0f);
        container.GetObject().Destroy();
    }
}

TEST_F(SinkablesFixture, NineNinthsOfTenObjectsSumToExactlyOneInSinglePrecision) {
    // No percent is set here, so the container's default decides the share.
    DestroyableObjectsContainer& container = MakeGroup(10);
    SinkAll(container);
    // Compared without tolerance: a sum one rounding step below one would leave the feed open when
    // the tenth object sinks.
    EXPECT_EQ(container.TaskSinkProgress(), 1.0f);
}

TEST_F(SinkablesFixture, StateAndProgressFollowTheCountAndAreHeardOnlyOnChange) {
    DestroyableObjectsContainer& container = MakeGroup(2);
    std::vector<ContainerState> states;
    // The subscription takes a component as its second argument. The shaker merely fills that
    // place and has no part in the sinking.
    auto& listener = m_scene.CreateObject("Listener").AddComponent<ObjectShaker>();
    container.SubscribeToState(
        [&states](DestroyableObjectsContainer&, ContainerState s) { states.push_back(s); }, listener);
    Object(container, 0).TrySink(*m_player);
    EXPECT_FLOAT_EQ(container.ReactiveProgress().Value(), 0.5f);
    Object(container, 0).TrySink(*m_player);  // already sunk: nothing
    Object(container, 1).TrySink(*m_player);
    // Filled is delivered on subscribing, before anything sinks. The first sink gives InProgress,
    // the repeated sink of the same object adds no entry, and the second object gives Sinked.
    EXPECT_EQ(states, (std::vector<ContainerState>{ContainerState::Filled, ContainerState::InProgress,
                                                   ContainerState::Sinked}));
    EXPECT_EQ(container.UnactiveObjects(), 2);
}

// With no objects, both the share and the progress would divide by zero. The stray object is not
// in the container's list but points to it, so its sink still reaches the container's counting.
TEST_F(SinkablesFixture, AnEmptyContainerGivesTheTasksNoEndlessOrUndefinedAmount) {
    DestroyableObjectsContainer& container = MakeGroup(0);
    auto& stray = m_scene.CreateObject("Stray");
    auto& object = stray.AddComponent<DefaultDestroyObject>();
    object.SetTarget(&stray.GetTransform()).SetContainer(&container);
    object.TrySink(*m_player);
    EXPECT_TRUE(ContainerSignals().empty());
    EXPECT_TRUE(std::isfinite(container.Progress()));
    EXPECT_TRUE(std::isfinite(container.ReactiveProgress().Value()));
    EXPECT_TRUE(std::isfinite(container.TaskSinkProgress()));
    EXPECT_EQ(container.CurrentState(), ContainerState::Filled);
    container.MarkAsUnactiveAll();  // nothing to restore: unchanged
    EXPECT_EQ(container.CurrentState(), ContainerState::Filled);

    // The same hazard in the shared counter: without SetTotals there is no total to divide by, so
    // a sink reported to it must send no signal and leave its progress finite.
    auto& staged = m_scene.CreateObject("Staged").AddComponent<AutofillStaged>();
    m_services.InjectObject(staged.GetObject());
    staged.OnObjectSunk(container.Context().ContainerContext);  // no total authored
    EXPECT_TRUE(ContainerSignals().empty());
    EXPECT_TRUE(std::isfinite(staged.SinkProgress()));
}

TEST_F(SinkablesFixture, TheBeamSinksOnlyActiveObjectsWhileTheSaucerMaySinkButAlwaysTellsOfTheContact) {
    DestroyableObjectsContainer& container = MakeGroup(2);
    DefaultDestroyObject& object = Object(container, 0);
    int starts = 0;
    int ends = 0;
    int sinks = 0;
    object.OnSinkStart.Subscribe([&starts](DefaultDestroyObject&) { ++starts; }).AddTo(object);
    object.OnSinkEnd.Subscribe([&ends](DefaultDestroyObject&) { ++ends; }).AddTo(object);
    object.OnSinked.Subscribe([&sinks](DefaultDestroyObject&) { ++sinks; }).AddTo(object);

    // Two separate gates are closed in turn: first the object's own switch, then the player's Sink
    // flag. Each enter still raises OnSinkStart, hence two starts and no sink.
    object.SetCanTrigger(false);
    object.OnSinkEnter(*m_player, nullptr);
    m_player->ResetState(State::Sink);
    object.SetCanTrigger(true);
    object.OnSinkEnter(*m_player, nullptr);
    object.OnSinkStay(*m_player, nullptr);
    EXPECT_EQ(starts, 2);
    EXPECT_EQ(sinks, 0);
    EXPECT_EQ(container.ActiveObjects(), 2);

    m_player->SetStateFlag(State::Sink);
    // With the switch on and the flag set, staying in the beam is enough to sink the object; no
    // new enter is needed.
    object.OnSinkStay(*m_player, nullptr);
    EXPECT_EQ(sinks, 1);
    EXPECT_FALSE(object.IsActive());
    // Leaving is reported even though the object is already sunk and inactive, so listeners can
    // pair each start with an end.
    object.OnSinkExit(*m_player);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(container.ActiveObjects(), 1);

    // A forced sink ignores the flags and the object's own switch.
    DefaultDestroyObject& second = Object(container, 1);
    second.SetCanTrigger(false);
    m_player->ResetState(State::Sink);
    second.ForceSink(*m_player, nullptr);
    EXPECT_EQ(container.ActiveObjects(), 0);
    // Two objects have been sunk by now, both given EntityID 2 by MakeGroup, and the stash holds a
    // single entry.
    EXPECT_EQ(m_player->Spiral()->Stash().size(), 1u);
}

TEST_F(SinkablesFixture, AnObjectWithoutAContainerSinksAndCountsNothing) {
    auto& prop = m_scene.CreateObject("Loose");
    auto& object = prop.AddComponent<DefaultDestroyObject>();
    object.SetTarget(&prop.GetTransform());
    auto& trigger = prop.AddComponent<engine::BoxCollider>();
    trigger.SetIsTrigger(true);
    // The object is handed its trigger explicitly. Sinking must switch this collider off as well
    // as mark the object inactive, with no container to report to.
    object.TriggersContainer().From(std::vector<engine::Collider*>{&trigger});
    object.TrySink(*m_player);
    EXPECT_FALSE(object.IsActive());
    EXPECT_FALSE(trigger.Enabled());
    EXPECT_TRUE(ContainerSignals().empty());
}

// The threshold is the rounded share of the other container's objects, and ties go to the even
// neighbour. Rounding halves away from zero would turn 10.5 into 11 and open the container one
// sink too early.
TEST_F(SinkablesFixture, AWaitingContainerOpensOnceTheOtherIsDownToItsRoundedThreshold) {
    struct Case {
        int otherObjects;
        int opensAt;  // present objects of the other container
    };
    // 0.35 × 10 = 3.5 rounds to 4, 0.35 × 30 = 10.5 to 10, 0.35 × 20 = 7.
    for (const Case c : {Case{10, 4}, Case{30, 10}, Case{20, 7}}) {
        SCOPED_TRACE(c.otherObjects);
        DestroyableObjectsContainer& other = MakeGroup(c.otherObjects, "Other");
        auto& root = m_scene.CreateObject("Waiting");
        auto& prop = m_scene.CreateObject("Prop", &root);
        auto& object = prop.AddComponent<DefaultDestroyObject>();
        object.SetTarget(&prop.GetTransform());
        auto& waiting = root.AddComponent<DestroyableObjectsContainer>();
        waiting.SetWaitFor(&other, 0.35f).SetObjects({&object});
        // Waiting switches the container's objects off, so the beam cannot take them yet.
        EXPECT_FALSE(object.IsActive());

        int i = 0;
        // Stops one object above the threshold. With 10 objects and a threshold of 4, five sinks
        // leave 5 present, and `i` then points at the next object, whose sink below opens the
        // container.
        for (; other.ActiveObjects() > c.opensAt + 1; ++i) {
            Object(other, static_cast<std::size_t>(i)).TrySink(*m_player);
        }
        m_scene.Step(0.02);
        EXPECT_TRUE(waiting.IsWaiting());
        // A sink attempted while waiting must not count: the object is still there to be taken
        // after the opening.
        object.TrySink(*m_player);
        EXPECT_EQ(waiting.ActiveObjects(), 1);

        Object(other, static_cast<std::size_t>(i)).TrySink(*m_player);
        m_scene.Step(0.02);
        EXPECT_FALSE(waiting.IsWaiting());
        EXPECT_TRUE(object.IsActive());
        root.Destroy();
        other.GetObject().Destroy();
        m_scene.Step(0.02);
    }
}

TEST_F(SinkablesFixture, ContainersOfAStagedCounterShareOneFeedThatStopsAtOne) {
    auto& staged = m_scene.CreateObject("Staged").AddComponent<AutofillStaged>();
    // Four objects at a full percent give a share of 1/4, although the two groups hold six. The
    // first group sends three signals, the second sends one, and its last two sinks are silent.
    staged.SetTotals(4, 1.0f);
    m_services.InjectObject(staged.GetObject());
    DestroyableObjectsContainer& first = MakeGroup(3, "First");
    DestroyableObjectsContainer& second = MakeGroup(3, "Second");
    first.SetAutofillStaged(&staged);
    second.SetAutofillStaged(&staged);
    SinkAll(first);
    SinkAll(second);
    const std::vector<float> amounts = ContainerSignals();
    EXPECT_EQ(amounts, std::vector<float>(4, 0.25f));
    EXPECT_EQ(first.TaskSinkProgress(), 0.0f);  // the containers feed nothing of their own
    EXPECT_FLOAT_EQ(staged.SinkProgress(), 1.0f);
}

TEST_F(SinkablesFixture, AContainerRestoredAsSunkShowsNothingAndItsLoaderPlacesTheTemplateOnce) {
    engine::testing::ContentFolder content;
    content.Write("templates/wreck.json", R"({"$kind": "template", "name": "Wreck"})");
    engine::TypeRegistry types;
    RegisterGameTypes(types);
    engine::AssetDatabase assets(content.Root(), &types);
    const auto& wreck = assets.Load<engine::ObjectTemplate>("templates/wreck");

    DestroyableObjectsContainer& container = MakeGroup(3);
    // The restore jumps straight to the end state: objects hidden and inactive, progress at one,
    // without going through TrySink.
    container.MarkAsUnactiveAll();
    EXPECT_EQ(container.CurrentState(), ContainerState::Sinked);
    EXPECT_FLOAT_EQ(container.ReactiveProgress().Value(), 1.0f);
    EXPECT_EQ(container.ActiveObjects(), 0);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_FALSE(Object(container, i).GetObject().ActiveSelf());
        EXPECT_FALSE(Object(container, i).IsActive());
    }
    // The loader is set up after the restore: the state reaches it at once.
    auto& site = m_scene.CreateObject("Site");
    auto& loader = site.AddComponent<ContainerPrefabLoader>();
    loader.SetWatched(&container).SetPrefab(&wreck);
    m_services.InjectObject(site);
    ASSERT_TRUE(loader.Instantiated());
    ASSERT_NE(loader.Instance(), nullptr);
    EXPECT_EQ(loader.Instance()->Parent(), &site);
    // A repeated restore must not place a second template, so the site keeps its single child.
    container.MarkAsUnactiveAll();
    EXPECT_EQ(site.Children().size(), 1u);
    SinkAll(container);  // nothing left to sink
    // Covers the restores as well as the sinks: progress brought back from an earlier session must
    // not feed the tasks again.
    EXPECT_TRUE(ContainerSignals().empty());
}

TEST_F(SinkablesFixture, ACopyRidesToTheSaucerWhileTheBodyStaysHiddenInPlace) {
    DestroyableObjectsContainer& container = MakeGroup(1);
    DefaultDestroyObject& object = Object(container, 0);
    object.SetCopyOnSink(true);
    engine::SceneObject& body = object.GetObject();
    // A scale other than one shows that the copy takes it from the body rather than keeping the
    // default.
    body.GetTransform().SetLocalScale(glm::vec3(2.0f));
    const glm::vec3 where = body.GetTransform().Position();
    // Asking for the target is what makes the copy and hides the body, so the position had to be
    // read beforehand.
    engine::Transform* copy = object.GetSinkTarget();
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(&copy->GetObject(), &body);
    EXPECT_EQ(copy->GetObject().Parent(), body.Parent());
    EXPECT_EQ(copy->Position(), where);
    EXPECT_EQ(copy->LocalScale(), glm::vec3(2.0f));
    EXPECT_FALSE(body.ActiveSelf());
    // The copy is for show: carrying the component too would make it a sinkable object in its own
    // right.
    EXPECT_EQ(copy->GetObject().GetComponent<DefaultDestroyObject>(), nullptr);
}

// Builds a sunk group in which the first two bodies stayed in place and the last two were taken
// themselves, then attaches a regeneration with a delay of 0.5 s.
class RegenerationFixture : public SinkablesFixture {
protected:
    /// Four objects, the first two copy on sink; all sunk.
    DestroyableObjectsContainer& SunkGroup(std::int32_t package) {
        DestroyableObjectsContainer& container = MakeGroup(4);
        // Has to be set before SinkAll, since the choice between body and copy is made while
        // sinking.
        Object(container, 0).SetCopyOnSink(true);
        Object(container, 1).SetCopyOnSink(true);
        SinkAll(container);
        RegenerationContext context;
        context.RegenerationPerPackageDelay = 0.5f;
        context.MaxObjectsInPackage = package;
        m_regeneration = &m_scene.CreateObject("Regeneration").AddComponent<ObjectsRegeneration>();
        m_regeneration->Set(&container, context);
        return container;
    }
    // Runs whole steps of 0.1 s, so the time is rounded up: Wait(0.65) makes seven steps, 0.7 s.
    void Wait(double seconds) {
        for (double t = 0.0; t < seconds; t += 0.1) {
            m_scene.Step(0.1);
        }
    }
    ObjectsRegeneration* m_regeneration = nullptr;
};

TEST_F(RegenerationFixture, APackageOfZeroOrOneBringsBackOneObjectAndCountsItIn) {
    for (std::int32_t package : {0, 1}) {
        SCOPED_TRACE(package);
        DestroyableObjectsContainer& container = SunkGroup(package);
        // 0.7 s is past the first delay of 0.5 s but short of the second at 1.0 s, so exactly one
        // package is due. A package size of zero must act as one.
        Wait(0.65);
        EXPECT_TRUE(Object(container, 0).IsActive());
        EXPECT_TRUE(Object(container, 0).GetObject().ActiveSelf());
        EXPECT_FALSE(Object(container, 1).IsActive());
        EXPECT_EQ(container.ActiveObjects(), 1);
        // One of four objects is back, so the progress falls to 3/4 and the state leaves Sinked
        // again.
        EXPECT_FLOAT_EQ(container.Progress(), 0.75f);
        EXPECT_EQ(container.CurrentState(), ContainerState::InProgress);
        container.GetObject().Destroy();
        m_regeneration->GetObject().Destroy();
        m_scene.Step(0.0);
    }
}

TEST_F(RegenerationFixture, OnlyObjectsThatStayedInPlaceComeBackAndAnEmptyPackageRestartsTheTimer) {
    // A package of five exceeds the group, so the size does not limit what returns; what matters
    // is whether the body stayed in place.
    DestroyableObjectsContainer& container = SunkGroup(5);
    // The bodies of the last two went to the saucer.
    engine::SceneObject& handed = Object(container, 2).GetObject();
    const glm::vec3 riding = handed.GetTransform().Position();
    Wait(0.65);
    EXPECT_TRUE(Object(container, 0).IsActive());
    EXPECT_TRUE(Object(container, 1).IsActive());
    EXPECT_FALSE(Object(container, 2).IsActive());
    EXPECT_FALSE(Object(container, 3).IsActive());
    EXPECT_NE(handed.GetTransform().Position(), riding);  // still riding the spiral, not put back
    EXPECT_EQ(container.ActiveObjects(), 2);
    EXPECT_LT(m_regeneration->CurrentTime(), 0.5f);
    Wait(0.65);  // nothing left that can come back: the timer only restarts
    EXPECT_EQ(container.ActiveObjects(), 2);
    // About 0.2 s had run since the first package. Without a restart on the empty one, seven more
    // steps would leave the timer well above the delay.
    EXPECT_LT(m_regeneration->CurrentTime(), 0.5f);
}

TEST_F(SinkablesFixture, AShakeIsIgnoredWhileOneRunsUnlessKilledAndClearsItsFlagWhenDone) {
    // A fixed seed makes the shake's random draws the same on each run.
    engine::TweenManager::Of(m_scene).ShakeRandom().Seed(7);
    DestroyObjectConfig config;
    ShakeCtx shake = ShakeCtx::Default();
    shake.Strength = glm::vec3(10.0f);
    config.SetShake(shake, 0.3f);
    DestroyableObjectsContainer& container = MakeGroup(1);
    DefaultDestroyObject& object = Object(container, 0);
    object.SetConfig(&config);
    // Each callback adds a different power of ten, so the total tells which ones ran: 1001 means
    // the first and the last, with neither the ignored shake nor the killed one.
    int done = 0;
    object.Shake([&done] { ++done; }, false);
    object.Shake([&done] { done += 10; }, false);  // ignored
    EXPECT_TRUE(object.IsShaking());
    // Half a second of frames, enough for the shake to finish, call back and clear its flag.
    for (int i = 0; i < 5; ++i) {
        m_scene.Step(0.1);
    }
    EXPECT_FALSE(object.IsShaking());
    EXPECT_EQ(done, 1);
    object.Shake([&done] { done += 100; }, false);
    object.Shake([&done] { done += 1000; }, true);  // kills the first, which never completes
    for (int i = 0; i < 5; ++i) {
        m_scene.Step(0.1);
    }
    EXPECT_EQ(done, 1001);
}

TEST(PhysicsDestroyContext, TheForceAddsTheDrawnOrFixedSpeedAndTheTorqueScalesPerAxis) {
    PhysicsDestroyContext context;
    context.ImpulseSpeed = MinMax(2.0f, 4.0f, 3.0f);
    context.AdditiveForce = {0.0f, 10.0f, 0.0f};
    context.AdditiveForceRandomMask = {0.0f, 0.5f, 0.0f};
    context.TorqueModifier = {1.0f, 2.0f, 0.0f};
    // The fixed speed 3 scales the direction without normalizing it: (1, 0, 2) × 3 plus (0, 10, 0)
    // is (3, 10, 6). The random mask has no effect while its switch is off.
    EXPECT_EQ(context.GetForce({1.0f, 0.0f, 2.0f}), glm::vec3(3.0f, 10.0f, 6.0f));
    EXPECT_EQ(context.GetTorque({3.0f, 3.0f, 3.0f}), glm::vec3(3.0f, 6.0f, 0.0f));
    context.RandomImpulseSpeed = true;
    context.RandomAdditiveForce = true;
    // The generator is shared, so it is seeded here to make the twenty draws repeatable.
    engine::Random::Shared().Seed(5);
    for (int i = 0; i < 20; ++i) {
        // The direction lies along x and the additive force along y, so each axis shows one draw
        // alone: the speed between 2 and 4, and the additive force between 10 × 0.5 and 10.
        const glm::vec3 force = context.GetForce({1.0f, 0.0f, 0.0f});
        EXPECT_GE(force.x, 2.0f);
        EXPECT_LE(force.x, 4.0f);
        EXPECT_GE(force.y, 5.0f);
        EXPECT_LE(force.y, 10.0f);
    }
}

}  // namespace
}  // namespace Quellar::Scripts
