// Bone chain: rest shape, trailing by motion influence, length, angle limit, curling and reaching.
#include "engine/anim/BoneChain.h"
#include "engine/base/Log.h"
#include "engine/core/Scene.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

// The tolerance applies to each axis on its own, not to the distance between the points.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// A tentacle hanging down from the saucer: five bones one unit apart.
class BoneChainTest : public ::testing::Test {
protected:
    // Builds a line of nested children: Bone0 sits on the anchor and each of the other four hangs
    // one unit below its parent, so the four segments put the tip at (0, -4, 0). Waving is
    // switched off so that the chain comes to rest and can be compared with that shape.
    BoneChainTest() {
        SceneObject* parent = &anchor;
        for (int i = 0; i < 5; ++i) {
            parent = &parent->CreateChild("Bone" + std::to_string(i));
            if (i > 0) {
                parent->GetTransform().SetLocalPosition({0, -1, 0});
            }
        }
        tip = &parent->GetTransform();
        chain.SetWaving(false);
    }

    // Takes only the anchor's position into account, which is enough because the tests move the
    // anchor but never turn it.
    glm::vec3 RestTip() const { return anchor.GetTransform().Position() + glm::vec3(0, -4, 0); }

    ScopedLogCapture capture;
    Scene scene;
    SceneObject& anchor = scene.CreateObject("Tentacle");
    // Added while the anchor still has no children, since member initialisers run before the
    // constructor's body. The chain therefore has to find its bones later than this.
    BoneChain& chain = anchor.AddComponent<BoneChain>();
    Transform* tip = nullptr;
};

TEST_F(BoneChainTest, StillAnchorKeepsTheRestShape) {
    scene.Run(60, 1.0 / 60.0);
    ASSERT_EQ(chain.Bones().size(), 5u);
    ExpectNear(tip->Position(), RestTip(), 1e-4f);
}

TEST_F(BoneChainTest, MotionInfluenceDecidesHowMuchTheBonesTrail) {
    struct Case {
        float influence;
        float amount;
        bool trails;
    };
    // Influence and amount must both be above 0 for the bones to trail: setting either one to 0
    // makes the chain move rigidly with its anchor.
    for (const Case& c : {Case{1.0f, 1.0f, true}, Case{0.0f, 1.0f, false}, Case{1.0f, 0.0f, false}}) {
        SCOPED_TRACE(::testing::Message() << "influence " << c.influence << ", amount " << c.amount);
        chain.SetMotionInfluence(c.influence);
        chain.SetTailChainAmount(c.amount);
        // Two seconds back at the origin let the chain settle, so the jump of 2 units that follows
        // is the only cause of the lag measured after a single step.
        anchor.GetTransform().SetPosition({0, 0, 0});
        scene.Run(120, 1.0 / 60.0);
        anchor.GetTransform().SetPosition({2, 0, 0});
        scene.Step(1.0 / 60.0);
        const float lag = RestTip().x - tip->Position().x;
        if (c.trails) {
            EXPECT_GT(lag, 0.5f);
        } else {
            EXPECT_NEAR(lag, 0.0f, 1e-4f);
        }
        // Each segment keeps its length while it trails.
        const std::vector<Transform*> bones = chain.Bones();
        for (size_t i = 1; i < bones.size(); ++i) {
            EXPECT_NEAR(glm::length(bones[i]->Position() - bones[i - 1]->Position()), 1.0f, 1e-4f);
        }
        scene.Run(240, 1.0 / 60.0);
        ExpectNear(tip->Position(), RestTip(), 1e-3f);  // and comes back to shape
    }
}

TEST_F(BoneChainTest, AngleLimitHoldsEverySegmentNearItsRestDirection) {
    chain.SetSlithery(1.0f);
    chain.SetAngleLimit(10.0f);
    // Lets the chain run once at its old place, so that the jump to x = 3 counts as movement.
    scene.Step(1.0 / 60.0);
    anchor.GetTransform().SetPosition({3, 0, 0});
    scene.Step(1.0 / 60.0);
    const std::vector<Transform*> bones = chain.Bones();
    for (size_t i = 1; i < bones.size(); ++i) {
        const glm::vec3 segment = glm::normalize(bones[i]->Position() - bones[i - 1]->Position());
        // The rest direction is straight down, so the cosine of a segment's angle to it is -y.
        // Rounding can push that slightly above 1, where acos would give NaN, hence the min.
        EXPECT_LE(glm::degrees(std::acos(std::min(1.0f, -segment.y))), 10.0f + 1e-2f) << "segment " << i;
    }
}

TEST_F(BoneChainTest, LengthMultiplierAndCurlingReshapeTheRestShape) {
    chain.SetLengthMultiplier(2.0f);
    scene.Run(60, 1.0 / 60.0);
    ExpectNear(tip->Position(), {0, -8, 0}, 1e-3f);

    chain.SetLengthMultiplier(1.0f);
    chain.SetCurling(90.0f);  // each segment a quarter turn on from the last: a square
    scene.Run(120, 1.0 / 60.0);
    // Four segments with a quarter turn between them close on themselves, so the tip is back at
    // the first bone whichever way they curl.
    EXPECT_NEAR(glm::length(tip->Position() - chain.Bones()[0]->Position()), 0.0f, 1e-2f);
}

TEST_F(BoneChainTest, TipReachesATargetWithinItsLengthAndStretchesOnlyWhenAllowed) {
    SceneObject& prey = scene.CreateObject("Prey");
    chain.SetReachTarget(&prey.GetTransform());
    struct Case {
        glm::vec3 target;
        float stretching;
        glm::vec3 tip;
    };
    // The chain is 4 units long at rest. The first target is 3 units away, since 4 + 4 + 1 = 9,
    // and can be touched; the other two are 6 units away and differ only in the stretching
    // allowed.
    const Case cases[] = {
        {{2, -2, 1}, 0.0f, {2, -2, 1}},  // within reach
        {{0, -6, 0}, 0.0f, {0, -4, 0}},  // too far: the chain points at it at full length
        {{0, -6, 0}, 1.0f, {0, -6, 0}},  // too far at rest length, but stretching covers it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "stretching " << c.stretching);
        prey.GetTransform().SetPosition(c.target);
        chain.SetMaxStretching(c.stretching);
        scene.Run(30, 1.0 / 60.0);
        ExpectNear(tip->Position(), c.tip, 2e-3f);
    }

    chain.SetReachTarget(tip);  // its own end bone: reaches for nothing
    scene.Run(240, 1.0 / 60.0);
    ExpectNear(tip->Position(), RestTip(), 1e-3f);
}

TEST_F(BoneChainTest, WavingSwaysTheChainAndStopsWhenSwitchedOff) {
    chain.SetWaving(true);
    // The chain hangs along y, so swaying about z moves the tip sideways in x, which is what the
    // loop measures.
    chain.SetWavingAxis({0, 0, 1});
    chain.SetWavingRange(20.0f);
    // The largest swing over two seconds is kept because a single frame might catch the tip as it
    // passes through the middle.
    float widest = 0.0f;
    for (int i = 0; i < 120; ++i) {
        scene.Step(1.0 / 60.0);
        widest = std::max(widest, std::abs(tip->Position().x));
    }
    EXPECT_GT(widest, 0.5f);
    chain.SetWaving(false);
    scene.Run(240, 1.0 / 60.0);
    ExpectNear(tip->Position(), RestTip(), 1e-3f);
}

}  // namespace
}  // namespace engine
