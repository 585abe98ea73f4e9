// The stash's batched pay-outs and the spiral's ride: timings, carry-over, the stash order, objects that
// go on the way, the mesh hand-over in the saucer's space and the haptic pulse.
#include <gtest/gtest.h>

#include <cmath>
#include <span>
#include <string>
#include <vector>

#include "engine/base/Random.h"
#include "engine/platform/Device.h"
#include "engine/render/MeshRenderer.h"
#include "framework/GameResources/IntGameResource.h"
#include "framework/Haptic/HapticImpacts.h"
#include "game/Player/RewardParticles.h"
#include "game/Player/SaucerFixture.h"
#include "game/Player/SpiralProperties.h"
#include "game/Player/SpiralSpline.h"

namespace Quellar::Scripts {
namespace {

using saucertests::SaucerFixture;

/// Records each pay-out the stash asks for.
class RecordingParticles : public engine::Component, public IRewardParticles {
public:
    using ContainerInterfaces = engine::Interfaces<IRewardParticles>;
    // The defaulted comparison lets a whole list of pay-outs be compared at once, so an extra or
    // missing one fails as well as a wrong amount.
    struct Payout {
        CurrencyType Currency;
        std::int32_t Amount;
        std::int32_t Particles;
        bool operator==(const Payout&) const = default;
    };
    // Ignores the position and only records. Nothing is credited to the wallet here, so tests with
    // this component look at the pay-outs and the stash's total.
    void EmitReward(const glm::vec3&, CurrencyType currency, std::int32_t amount,
                    std::int32_t particles) override {
        m_payouts.push_back({currency, amount, particles});
    }
    std::vector<Payout> m_payouts;
};

// Builds the least a ride or the stash needs. The group matters only where objects are popped
// again, because their scale then depends on it.
DestroyableObjectContext Costing(float cost, EntityGroup group = EntityGroup::DestroyableObjects) {
    DestroyableObjectContext context;
    context.EntityGroup = group;
    context.Cost = cost;
    return context;
}

class StashFixture : public SaucerFixture {
public:
    // The settings are written before the saucer is built. The particles are bound to its
    // container only afterwards, so the stash has to find them later than its own creation. Tests
    // make one threshold unreachable when they want to see the other at work.
    ResourcesStashController& MakeStash(float thresholdTime, float thresholdAmount,
                                        MinMax particles = {1, 10}) {
        m_config.ResourcesStashContext().ThresholdTime = thresholdTime;
        m_config.ResourcesStashContext().ThresholdAmount = thresholdAmount;
        m_config.ResourcesStashContext().ParticlesAmount = particles;
        PlayerController& player = MakeSaucer();
        m_particles = &m_scene.CreateObject("Particles").AddComponent<RecordingParticles>();
        m_saucerContainer->BindInstance(*m_particles);
        return *player.Stash();
    }
    // The money still waiting in the stash, fractions included; it needs `MakeStash` to have run.
    float Total() { return m_player->Stash()->GetTotalCostFor(CurrencyType::Money).second.Value(); }
    RecordingParticles* m_particles = nullptr;
};

using Payout = RecordingParticles::Payout;

TEST_F(StashFixture, AQuietSpellPaysTheWholePartAndAFractionCarriesOver) {
    ResourcesStashController& stash = MakeStash(1.0f, 100.0f);
    stash.AddToStash(Costing(2.7f));
    m_scene.Step(0.5);
    EXPECT_TRUE(m_particles->m_payouts.empty());
    m_scene.Step(0.6);
    EXPECT_EQ(m_particles->m_payouts, (std::vector<Payout>{{CurrencyType::Money, 2, 2}}));
    EXPECT_FLOAT_EQ(Total(), 0.0f);  // 2.7 pays 2: the 0.7 is dropped with the pay-out

    stash.AddToStash(Costing(0.7f));
    // The quiet time has passed, but 0.7 holds no whole unit, so it stays in the stash. With the
    // 0.5 added next it makes 1.2, which pays 1 and empties the stash.
    m_scene.Step(1.1);
    EXPECT_EQ(m_particles->m_payouts.size(), 1u);  // below 1: nothing paid
    EXPECT_FLOAT_EQ(Total(), 0.7f);
    stash.AddToStash(Costing(0.5f));
    m_scene.Step(1.1);
    ASSERT_EQ(m_particles->m_payouts.size(), 2u);
    EXPECT_EQ(m_particles->m_payouts[1].Amount, 1);
    EXPECT_FLOAT_EQ(Total(), 0.0f);
}

TEST_F(StashFixture, AStreamOfSinksPaysOnlyWhenTheAmountIsReachedWithParticlesClampedToTheRange) {
    ResourcesStashController& stash = MakeStash(1.0f, 10.0f, {1.0f, 4.0f});
    // Three times 3 makes 9, just under the threshold of 10. The steps add up to 1.5 seconds, more
    // than the quiet time, so an empty list shows that each new object restarts the clock.
    for (int i = 0; i < 3; ++i) {
        stash.AddToStash(Costing(3.0f));
        m_scene.Step(0.5);  // never quiet for a whole second
    }
    EXPECT_TRUE(m_particles->m_payouts.empty());
    stash.AddToStash(Costing(3.0f));  // 12 since the last pay-out
    // 12 reaches the threshold, so the pay-out comes within 0.1 seconds without waiting for a
    // quiet spell. The amount is paid in full, while the particles are cut from 12 to the maximum
    // of 4.
    m_scene.Step(0.1);
    EXPECT_EQ(m_particles->m_payouts, (std::vector<Payout>{{CurrencyType::Money, 12, 4}}));
    EXPECT_FLOAT_EQ(stash.TotalAmount(), 0.0f);
}

// The quiet time of 100 seconds never passes here, so both pay-outs come from the amount. They
// stay separate, 1 and then 2, instead of being gathered into 3.
TEST_F(StashFixture, AThresholdAmountOfZeroPaysEveryFrame) {
    ResourcesStashController& stash = MakeStash(100.0f, 0.0f);
    stash.AddToStash(Costing(1.0f));
    m_scene.Step(0.02);
    stash.AddToStash(Costing(2.0f));
    m_scene.Step(0.02);
    EXPECT_EQ(m_particles->m_payouts,
              (std::vector<Payout>{{CurrencyType::Money, 1, 1}, {CurrencyType::Money, 2, 2}}));
}

// Uses the plain fixture, which binds no particles component, so the stash has to do without one.
// The whole part of 5.5 reaches the wallet.
TEST_F(SaucerFixture, WithoutTheParticlesEffectAPayOutCreditsTheWalletDirectly) {
    m_config.ResourcesStashContext().ThresholdTime = 0.5f;
    PlayerController& player = MakeSaucer();
    player.Stash()->AddToStash(Costing(5.5f));
    m_scene.Step(0.6);
    EXPECT_EQ(m_wallet->GetResource(CurrencyType::Money).Amount(), 5);
}

// ---- Spiral ----

class SpiralFixture : public SaucerFixture {
public:
    // This helper and the next need `MakeSaucer` to have run. `at(0)` throws if the spiral has
    // made no path.
    SpiralController& Spiral() { return *m_player->Spiral(); }
    SpiralSpline& Spline() { return *Spiral().Splines().at(0).Get(); }
    engine::Transform& Thing(const std::string& name) { return m_scene.CreateObject(name).GetTransform(); }
};

// The full turn is shared among the paths, so a single one gets 360 degrees and starts unrotated.
TEST_F(SpiralFixture, OnePathGetsTheWholeTurnAndWithoutWindTheHelixRunsFromBottomToTopRadius) {
    MakeSaucer();
    EXPECT_FLOAT_EQ(Spiral().SegmentRotation(), 360.0f);
    EXPECT_EQ(Spline().Rotation(), glm::vec3(0.0f));
    // Bottom at (0, -1, 0) with radius 1, top at (0, 4, 0) with radius 3; 5 whole turns end where they began.
    const glm::vec3 bottom = Spline().GetPositionOnSpline(0.0f);
    // Progress 0 is the bottom and 1 the top. After whole turns the angle is back at the start, so
    // both ends lie on the x axis at a distance equal to their radius: (1, -1, 0) and (3, 4, 0).
    const glm::vec3 top = Spline().GetPositionOnSpline(1.0f);
    EXPECT_NEAR(glm::distance(bottom, glm::vec3(1.0f, -1.0f, 0.0f)), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::distance(top, glm::vec3(3.0f, 4.0f, 0.0f)), 0.0f, 1e-4f);
    EXPECT_EQ(Spline().GetPositionOnSpline(-2.0f), bottom);  // clamped
}

TEST_F(SpiralFixture, AZeroLengthRideIsDrawnThenReachedThenStashedOneFrameApart) {
    // Both ends of the range are equal, which leaves nothing to chance in the duration.
    m_config.SpiralCtx().SinkDuration = {0.0f, 0.0f};
    MakeSaucer();
    int freed = 0;
    Spiral().OnObjectFree().Subscribe([&freed] { ++freed; });
    engine::Transform& cow = Thing("Cow");
    Spiral().AddTransform(cow, Costing(1.0f));
    Spiral().AddTransform(cow, Costing(1.0f));  // the same object twice: one entry
    ASSERT_EQ(Spiral().Objects().size(), 1u);

    // Three steps, one stage each: the first places the cow at the bottom of the path, the second
    // marks it as reached, the third frees its place and stashes it. The zero duration must not
    // skip the first stage, or the object would never be seen on the path.
    m_scene.Step(0.02);
    EXPECT_NEAR(glm::distance(cow.Position(), Spline().GetPositionOnSpline(0.0f)), 0.0f, 1e-4f);
    EXPECT_FALSE(Spiral().Objects()[0].Reach);  // drawn at the bottom; the step to progress is infinite
    m_scene.Step(0.02);
    ASSERT_EQ(Spiral().Objects().size(), 1u);
    EXPECT_TRUE(Spiral().Objects()[0].Reach);
    EXPECT_EQ(freed, 0);
    m_scene.Step(0.02);
    EXPECT_EQ(freed, 1);
    EXPECT_TRUE(Spiral().Objects().empty());
    ASSERT_EQ(Spiral().StashedObjectsCount(), 1u);
    // Stashing also moves the object under the stash's own node.
    EXPECT_EQ(cow.GetObject().Parent()->Name(), "Stash");
}

TEST_F(SpiralFixture, AnObjectDestroyedOnTheRideIsDroppedWithoutHarm) {
    m_config.SpiralCtx().SinkDuration = {1.0f, 1.0f};
    MakeSaucer();
    engine::Transform& cow = Thing("Cow");
    engine::Transform& hay = Thing("Hay");
    Spiral().AddTransform(cow, Costing(1.0f));
    Spiral().AddTransform(hay, Costing(1.0f));
    m_scene.Step(0.1);
    // Destroyed after the first step, so the entry is already riding when its object goes.
    cow.GetObject().Destroy();
    // Two seconds in all against a ride of one, so the hay has surely arrived. The cow must
    // neither be stashed nor keep an entry on the path.
    for (int i = 0; i < 20; ++i) {
        m_scene.Step(0.1);
    }
    ASSERT_EQ(Spiral().StashedObjectsCount(), 1u);
    EXPECT_EQ(Spiral().Stash().front().Object.Get(), &hay);
    EXPECT_TRUE(Spiral().Objects().empty());
}

TEST_F(SpiralFixture, AMeshFliesToThePathPointInTheSaucersSpaceAndJoinsAtItsHeight) {
    // The flight takes 0.3 seconds and the ride 50, so once the hay has joined, a step of 0.2
    // moves its progress by only 0.004. That keeps it within the tolerance of 0.01 around the
    // point where it joined.
    m_config.SpiralCtx().MoveToBeamDuration = 0.3f;
    m_config.SpiralCtx().SinkDuration = {50.0f, 50.0f};
    PlayerController& player = MakeSaucer();
    // A moved and turned saucer: a local tween toward a world point would miss by the saucer's pose.
    player.GetTransform().SetPosition({10.0f, 0.0f, -4.0f});
    player.GetTransform().SetRotation(engine::Transform::FromEulerDegrees({0.0f, 90.0f, 0.0f}));
    engine::Transform& hay = Thing("Hay");
    hay.GetObject().AddComponent<engine::MeshRenderer>();
    // The joining point follows from the height along the axis: (1.5 + 1) / 5 = 0.5. The x and z
    // are those of the moved saucer, so the hay starts on the axis itself.
    hay.SetPosition({10.0f, 1.5f, -4.0f});  // half way up the axis (from -1 to 4)
    Spiral().AddMesh(*hay.GetObject().GetComponent<engine::MeshRenderer>(), Costing(1.0f));
    EXPECT_EQ(Spiral().SinkQueueSize(), 1u);
    const glm::vec3 point = Spline().GetPositionOnSpline(0.5f);
    // Two steps, 0.4 seconds in all, so the flight of 0.3 ends during the second one and the hay
    // is handed over to the path.
    m_scene.Step(0.2);
    m_scene.Step(0.2);
    ASSERT_EQ(Spiral().Objects().size(), 1u);
    EXPECT_NEAR(Spiral().Objects()[0].Progress, 0.5f, 0.01f);  // joined at half way, then one step
    EXPECT_EQ(Spiral().SinkQueueSize(), 1u);                   // now riding, no longer flying
    // Where the hand-over ended (the ride's first step then moved it a little along the path).
    EXPECT_LT(glm::distance(hay.Position(), point), 0.5f);
}

TEST_F(SpiralFixture, AMeshDestroyedOnItsWayToTheBeamLeavesNoCountBehind) {
    MakeSaucer();
    engine::Transform& hay = Thing("Hay");
    hay.GetObject().AddComponent<engine::MeshRenderer>();
    Spiral().AddMesh(*hay.GetObject().GetComponent<engine::MeshRenderer>(), Costing(1.0f));
    // Destroyed before the first step, while the hay is counted in the queue but has not arrived.
    // The count must come down although the arrival never happens; otherwise the queue would stay
    // at 1 for good.
    hay.GetObject().Destroy();
    m_scene.Step(0.1);
    m_scene.Step(0.5);
    EXPECT_EQ(Spiral().SinkQueueSize(), 0u);
}

TEST_F(SpiralFixture, AStraightUpPathStillGivesARealRotation) {
    MakeSaucer();
    // Both radii 0: the path is the bare axis, so it looks straight along world up.
    SpiralProperties& properties = *Spiral().GetObject().GetComponent<SpiralProperties>();
    // Changed after the path was built, and the rotations below must already reflect it.
    properties.SetBottomRadius(0.0f);
    properties.SetTopRadius(0.0f);
    for (float t : {0.0f, 0.5f, 1.0f}) {
        // A look rotation is usually built from the cross product of forward and up. With the two
        // parallel that product is zero, and normalising it gives NaN, so this direction needs a
        // case of its own. The length check also rules out a zero quaternion.
        const glm::quat rotation = Spline().GetRotationOnSpline(t);
        EXPECT_FALSE(std::isnan(rotation.x) || std::isnan(rotation.y) || std::isnan(rotation.z) ||
                     std::isnan(rotation.w))
            << t;
        EXPECT_NEAR(glm::length(rotation), 1.0f, 1e-4f) << t;
    }
    EXPECT_NEAR(glm::distance(Spline().GetRotationOnSpline(0.5f) * glm::vec3(0, 0, 1), glm::vec3(0, 1, 0)),
                0.0f, 1e-4f);
}

// The first object pushed is the first popped. Both start at scale 3: the animal comes out at 6
// and the other object at 1, so the group in the context decides. Popping once more must throw
// instead of reading from an empty container.
TEST_F(SpiralFixture, PoppingRescalesByKindAndAnEmptyStashIsAnError) {
    MakeSaucer();
    engine::Transform& cow = Thing("Cow");
    engine::Transform& hay = Thing("Hay");
    cow.SetLocalScale(glm::vec3(3.0f));
    hay.SetLocalScale(glm::vec3(3.0f));
    Spiral().PushToStash(cow, Costing(1.0f, EntityGroup::Animals));
    Spiral().PushToStash(hay, Costing(1.0f));
    EXPECT_EQ(Spiral().PopFromStash().Object.Get(), &cow);
    EXPECT_EQ(cow.LocalScale(), glm::vec3(6.0f));
    EXPECT_EQ(Spiral().PopFromStash().Object.Get(), &hay);
    EXPECT_EQ(hay.LocalScale(), glm::vec3(1.0f));
    EXPECT_THROW(Spiral().PopFromStash(), std::out_of_range);
}

/// Records what the haptics bridge asks of a phone.
class RecordingVibrator : public engine::IVibratorService {
public:
    // Each call is noted by kind, with the length where a single one is given; the strength is
    // left out. The strings show which of the phone's interfaces the bridge chose, not merely that
    // it vibrated.
    void Vibrate(std::int64_t ms) override { Calls.push_back("vibrate " + std::to_string(ms)); }
    void Vibrate(std::span<const std::int64_t>, int) override { Calls.push_back("pattern"); }
    void VibrateOneShot(std::int64_t ms, int) override { Calls.push_back("oneshot " + std::to_string(ms)); }
    void VibrateWaveform(std::span<const std::int64_t>, int) override { Calls.push_back("waveform"); }
    void VibrateDefault() override { Calls.push_back("default"); }
    void Cancel() override {}
    // Reports a vibrator, so a missing one cannot be the reason for an absent pulse.
    bool HasVibrator() override { return true; }
    std::vector<std::string> Calls;
};

TEST_F(SpiralFixture, TwoHandOversWithinHalfASecondGiveOnePulseAndOneCircleEffect) {
    RecordingVibrator vibrator;
    engine::DeviceInfo phone;
    phone.Platform = engine::DevicePlatform::Android;
    // API level 33 is above 26, the level at which Android gained one-shot effects, so a `oneshot`
    // call is expected below instead of the plain `vibrate`.
    phone.OperatingSystem = "Android OS 13 / API-33 (TQ3A)";
    phone.Vibrator = &vibrator;
    // Declared after the vibrator, so it is destroyed first and the device does not keep a pointer
    // to a vibrator that is gone.
    engine::ScopedDevice scoped(phone);
    // The haptics keep state between calls outside this fixture. It is cleared here so an earlier
    // test cannot suppress the first pulse, and again at the end so later tests start fresh.
    Corvane::HapticImpacts::ResetForTests();
    MakeSaucer();
    int circles = 0;
    Spiral().OnEnableCircles().Subscribe([&circles] { ++circles; });
    Spiral().AddTransform(Thing("A"), Costing(1.0f));
    m_scene.Step(0.2);
    // 0.2 seconds after the first hand-over, so neither a second pulse nor a second circle effect
    // may follow.
    Spiral().AddTransform(Thing("B"), Costing(1.0f));
    EXPECT_EQ(vibrator.Calls, std::vector<std::string>{"oneshot 10"});
    EXPECT_EQ(circles, 1);
    m_scene.Step(0.4);  // the effect has ended
    // 0.6 seconds after the first hand-over, outside the half second, so both fire again.
    Spiral().AddTransform(Thing("C"), Costing(1.0f));
    EXPECT_EQ(circles, 2);
    EXPECT_EQ(vibrator.Calls.size(), 2u);
    Corvane::HapticImpacts::ResetForTests();
}

}  // namespace
}  // namespace Quellar::Scripts
