// Ready-made tweens: transforms (move, scale, rotate, jump, punch, shake, path, follow), UI and materials.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/base/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/TweenFixture.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"

namespace engine::testing {
namespace {

// Starts a tween, advances the scene by hand and compares position, rotation, scale or colour with
// values worked out for that moment. The fixture puts the object under a parent, so world and
// local space can be told apart, and makes easing linear by default, so a plain tween is half way
// at half time. Run takes a number of frames and the seconds for each. Transform results are
// compared axis by axis within a tolerance, while UI and colour values are mostly chosen to come
// out exact.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class ReadyMadeTest : public TweenTest {
protected:
    ReadyMadeTest() { tweens.Defaults().DefaultEase = Ease::Linear; }

    // Members are initialised in this order, after the base class with its scene: the child needs
    // the parent and the transform needs the child. All three refer to things the scene holds.
    SceneObject& parent = scene.CreateObject("parent");
    SceneObject& object = parent.CreateChild("object");
    Transform& transform = object.GetTransform();
};

TEST_F(ReadyMadeTest, MoveWorksInWorldSpaceLocalMoveAndScaleInLocalSpace) {
    parent.GetTransform().SetPosition(glm::vec3(10.0f, 0.0f, 0.0f));
    // The parent stands at x = 10, so the object starts there too. Half way to 14 is 12 in the
    // world, and the end is 4 in local space.
    Tweens::Move(transform, glm::vec3(14.0f, 0.0f, 0.0f), 1.0f);
    Run(1, 0.5);
    ExpectNear(transform.Position(), glm::vec3(12.0f, 0.0f, 0.0f));
    Run(1, 0.5);
    ExpectNear(transform.LocalPosition(), glm::vec3(4.0f, 0.0f, 0.0f));

    // Two tweens run together on different properties. Position goes from (4, 0, 0) to (0, 2, 0)
    // and is at (2, 1, 0) half way; scale goes from 1 to 3 and is at 2.
    Tweens::LocalMove(transform, glm::vec3(0.0f, 2.0f, 0.0f), 1.0f);
    Tweens::Scale(transform, glm::vec3(3.0f), 1.0f);
    Run(1, 0.5);
    ExpectNear(transform.LocalPosition(), glm::vec3(2.0f, 1.0f, 0.0f));
    ExpectNear(transform.LocalScale(), glm::vec3(2.0f));
}

TEST_F(ReadyMadeTest, FastBeyond360SpinsAFullTurnShortestTakesTheShortWay) {
    // As an orientation 360 degrees is the same as 0, so the shortest way would not move at all.
    // Here the angle itself is tweened and passes 180 at half time.
    Tweens::LocalRotate(transform, glm::vec3(0.0f, 360.0f, 0.0f), 1.0f, RotateMode::FastBeyond360);
    Run(1, 0.5);
    EXPECT_NEAR(transform.LocalEulerAngles().y, 180.0f, 1e-3f);
    Run(1, 0.5);
    // A quaternion and its negative are the same rotation, so the absolute dot product with the
    // identity is compared with 1.
    EXPECT_NEAR(std::abs(glm::dot(transform.LocalRotation(), glm::quat(1, 0, 0, 0))), 1.0f, 1e-5f);

    Tweens::Rotate(transform, glm::vec3(0.0f, 270.0f, 0.0f), 1.0f, RotateMode::Shortest);
    Run(1, 0.5);
    EXPECT_NEAR(transform.EulerAngles().y, 315.0f, 1e-2f);  // -45: the short way to -90
    Run(1, 0.5);
    EXPECT_NEAR(transform.EulerAngles().y, 270.0f, 1e-2f);
}

// One row of the table. The length of Expected also sets how many frames are played, so a row has
// to list all four to have the landing checked.
struct JumpCase {
    const char* Name;
    int Jumps;
    bool Snapping;
    std::vector<glm::vec3> Expected;  // after each 0.25 s frame of a 1 s jump from 0 to (4, 0, 0), power 2
};

// ReadyMadeTest already derives from the test base class, so only the parameter interface is
// added; TestWithParam would bring in that base a second time.
class JumpTable : public ReadyMadeTest, public ::testing::WithParamInterface<JumpCase> {};

TEST_P(JumpTable, HopsFollowPowerCountAndSnapping) {
    const JumpCase& c = GetParam();
    Tweens::Jump(transform, glm::vec3(4.0f, 0.0f, 0.0f), 2.0f, c.Jumps, 1.0f, c.Snapping);
    for (size_t i = 0; i < c.Expected.size(); ++i) {
        Run(1, 0.25);
        ExpectNear(transform.Position(), c.Expected[i]);
    }
}

// A hop is a parabola of height 4 * power * t * (1 - t): with power 2 it is 1.5 at a quarter and 2
// at the middle. With two hops each lasts half a second, so the first frame is already at a top
// and the second on the ground. Snapping rounds to whole units, turning 1.5 into 2. GoogleTest
// needs the names to be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, JumpTable,
    ::testing::Values(JumpCase{"One", 1, false, {{1, 1.5f, 0}, {2, 2, 0}, {3, 1.5f, 0}, {4, 0, 0}}},
                      JumpCase{"Two", 2, false, {{1, 2, 0}, {2, 0, 0}, {3, 2, 0}, {4, 0, 0}}},
                      JumpCase{"Snapped", 1, true, {{1, 2, 0}, {2, 2, 0}, {3, 2, 0}, {4, 0, 0}}}),
    [](const ::testing::TestParamInfo<JumpCase>& c) { return std::string(c.param.Name); });

TEST_F(ReadyMadeTest, LocalJumpLandsOnTheLocalEnd) {
    parent.GetTransform().SetPosition(glm::vec3(0.0f, 5.0f, 0.0f));
    Tweens::LocalJump(transform, glm::vec3(0.0f, 0.0f, 2.0f), 1.0f, 1, 0.5f);
    Run(1, 0.25);
    // Half of the 0.5 s has passed: z is half way to 2 and the hop is at its full height of 1.
    ExpectNear(transform.LocalPosition(), glm::vec3(0.0f, 1.0f, 1.0f));
    Run(1, 0.25);
    // Checked in world space, where the parent's y of 5 is added to the local landing point.
    ExpectNear(transform.Position(), glm::vec3(0.0f, 5.0f, 2.0f));
}

TEST_F(ReadyMadeTest, PunchSwingsAndSettlesWhereItBeganWithoutElasticityItNeverSwingsBack) {
    transform.SetLocalPosition(glm::vec3(1.0f, 1.0f, 1.0f));
    // The last argument is the elasticity. At zero the offset may only lie on the side of the
    // punch, which the loop checks in every frame with a little room for rounding.
    Tweens::PunchPosition(transform, glm::vec3(0.0f, 2.0f, 0.0f), 1.0f, 4.0f, 0.0f);
    float highest = 0.0f;
    // 1/32 is exact in binary, so the frames add up to exactly 1 s and the last one completes the
    // tween.
    for (int i = 0; i < 32; ++i) {
        Run(1, 1.0 / 32.0);
        const glm::vec3 offset = transform.LocalPosition() - glm::vec3(1.0f);
        EXPECT_GE(offset.y, -1e-5f);
        EXPECT_NEAR(offset.x, 0.0f, 1e-6f);
        highest = std::max(highest, offset.y);
    }
    // Makes sure that there was a swing at all; an object that never moved would pass the checks
    // in the loop.
    EXPECT_GT(highest, 1.0f);
    ExpectNear(transform.LocalPosition(), glm::vec3(1.0f));

    // Two swings a second over half a second: one swing out and back.
    Tweens::PunchScale(transform, glm::vec3(1.0f), 0.5f, 2.0f);
    Tweens::PunchRotation(transform, glm::vec3(0.0f, 30.0f, 0.0f), 0.5f, 2.0f);
    // A quarter of the way through, both are still away from their start. The three frames that
    // follow complete the 0.5 s and bring them back.
    Run(1, 0.125);
    EXPECT_GT(transform.LocalScale().x, 1.0f);
    EXPECT_GT(transform.LocalEulerAngles().y, 1.0f);
    Run(3, 0.125);
    ExpectNear(transform.LocalScale(), glm::vec3(1.0f));
    EXPECT_NEAR(std::abs(glm::dot(transform.LocalRotation(), glm::quat(1, 0, 0, 0))), 1.0f, 1e-5f);
}

TEST_F(ReadyMadeTest, ShakeStaysWithinItsStrengthEndsAtTheStartAndRepeatsForTheSameSeed) {
    // Reseeds the scene's shake generator and puts the object back first, so two calls differ only
    // in seed and mode. Every frame is checked against the strength on each axis; z has strength 0
    // and must not move.
    auto shake = [&](uint64_t seed, ShakeRandomness mode) {
        TweenManager::Of(scene).ShakeRandom().Seed(seed);
        transform.SetLocalPosition(glm::vec3(0.0f));
        Tweens::ShakePosition(transform, 1.0f, glm::vec3(1.0f, 2.0f, 0.0f), 10.0f, 90.0f, true, mode);
        std::vector<glm::vec3> trail;
        for (int i = 0; i < 16; ++i) {
            Run(1, 1.0 / 16.0);
            const glm::vec3 p = transform.LocalPosition();
            EXPECT_LE(std::abs(p.x), 1.0f + 1e-5f);
            EXPECT_LE(std::abs(p.y), 2.0f + 1e-5f);
            EXPECT_NEAR(p.z, 0.0f, 1e-6f);
            trail.push_back(p);
        }
        ExpectNear(transform.LocalPosition(), glm::vec3(0.0f));
        return trail;
    };
    const auto first = shake(7, ShakeRandomness::Full);
    const auto again = shake(7, ShakeRandomness::Full);
    const auto other = shake(8, ShakeRandomness::Full);
    const auto harmonic = shake(7, ShakeRandomness::Harmonic);
    // Compared exactly, with no tolerance, because the same seed has to repeat the same
    // arithmetic.
    EXPECT_EQ(first, again);
    EXPECT_NE(first, other);
    EXPECT_NE(first, harmonic);
    // Staying at the origin would satisfy every bound in the lambda, so the shake also has to get
    // more than 0.3 away from it.
    float moved = 0.0f;
    for (const glm::vec3& p : first) {
        moved = std::max(moved, glm::length(p));
    }
    EXPECT_GT(moved, 0.3f);
}

TEST_F(ReadyMadeTest, ShakesDrawFromTheScenesOwnGeneratorNotTheSharedOne) {
    Random::Shared().Seed(11);
    Tweens::ShakePosition(transform, 0.5f, glm::vec3(1.0f));
    Tweens::ShakeScale(transform, 0.5f, glm::vec3(0.5f));
    Run(2, 0.125);
    // A fresh generator with the same seed gives the number that the shared one must give next if
    // the shakes have drawn nothing from it.
    Random expected(11);
    EXPECT_EQ(Random::Shared().NextUInt64(), expected.NextUInt64());
}

TEST_F(ReadyMadeTest, ShakeRotationTurnsOnlyAboutTheStrengthAxis) {
    TweenManager::Of(scene).ShakeRandom().Seed(3);
    Tweens::ShakeRotation(transform, 0.5f, glm::vec3(0.0f, 0.0f, 20.0f));
    Run(1, 0.125);
    const glm::vec3 euler = transform.LocalEulerAngles();
    EXPECT_NEAR(euler.x, 0.0f, 1e-3f);
    EXPECT_NEAR(euler.y, 0.0f, 1e-3f);
    // With the first frame this makes 0.5 s, the whole shake, so the rotation is back where it
    // began.
    Run(3, 0.125);
    EXPECT_NEAR(std::abs(glm::dot(transform.LocalRotation(), glm::quat(1, 0, 0, 0))), 1.0f, 1e-5f);
}

TEST_F(ReadyMadeTest, LinearPathMovesAtAnEvenSpeedAndReportsWaypoints) {
    std::vector<int> reached;
    Tweens::Path(transform, {{2, 0, 0}, {2, 2, 0}}, 1.0f, PathType::Linear).OnWaypointChange([&](int index) {
        reached.push_back(index);
    });
    // The path starts at the origin and is 2 + 2 = 4 long, so each quarter of a second covers 1,
    // around the corner as well.
    const glm::vec3 expected[] = {{1, 0, 0}, {2, 0, 0}, {2, 1, 0}, {2, 2, 0}};
    for (const glm::vec3& e : expected) {
        Run(1, 0.25);
        ExpectNear(transform.Position(), e);
    }
    // Two points were given but three indices arrive, because the place the path starts from
    // counts as 0.
    EXPECT_EQ(reached, (std::vector<int>{0, 1, 2}));
}

TEST_F(ReadyMadeTest, PathOfCoincidingPointsHasNoLengthAndSpeedBasedFinishesAtOnce) {
    transform.SetPosition(glm::vec3(1.0f));
    // With a speed-based tween the 3 is units per second, not seconds. The object already stands
    // on both points, so the time is 0 / 3 = 0 and the first frame ends it.
    Tween path = Tweens::Path(transform, {glm::vec3(1.0f), glm::vec3(1.0f)}, 3.0f).SetSpeedBased();
    Run(1, 0.25);
    EXPECT_TRUE(path.IsDone());
    // A NaN from dividing by the zero length would fail this check as well.
    ExpectNear(transform.Position(), glm::vec3(1.0f));
}

TEST_F(ReadyMadeTest, CurvedPathPassesThroughItsWaypointsAndEndsOnTheLast) {
    Tween path = Tweens::Path(transform, {{2, 2, 0}, {4, 0, 0}}, 1.0f, PathType::CatmullRom, 20);
    float closest = 10.0f;
    for (int i = 0; i < 64; ++i) {
        Run(1, 1.0 / 64.0);
        // The position is seen only once a frame, so the waypoint itself may fall between two
        // samples. The path is a little over 5.66 long, about 0.09 per frame, which is why coming
        // within 0.1 is enough.
        closest = std::min(closest, glm::length(transform.Position() - glm::vec3(2, 2, 0)));
    }
    EXPECT_LT(closest, 0.1f);
    ExpectNear(transform.Position(), glm::vec3(4, 0, 0));
    EXPECT_TRUE(path.IsDone());
}

TEST_F(ReadyMadeTest, MoveTargetLandsOnAMovingTargetAndKeepsItsLastPlaceWhenItIsGone) {
    SceneObject& target = scene.CreateObject("target");
    target.GetTransform().SetPosition(glm::vec3(10.0f, 0.0f, 0.0f));
    Tweens::MoveTarget(transform, target.GetTransform(), glm::vec3(0.0f, 1.0f, 0.0f), 1.0f);
    // The target moves before each frame and so stands at z = 4 in the last one. Landing there,
    // and not at z = 0 where it began, shows that the end is read again as the tween runs; the
    // offset adds 1 in y.
    for (int i = 0; i < 4; ++i) {
        target.GetTransform().Translate(glm::vec3(0.0f, 0.0f, 1.0f));
        Run(1, 0.25);
    }
    ExpectNear(transform.Position(), glm::vec3(10.0f, 1.0f, 4.0f));

    Tween follow = Tweens::MoveTarget(transform, target.GetTransform(), 1.0f);
    Run(1, 0.5);
    // Half of the tween is still to come. It goes on to the target's last place, (10, 0, 4), and
    // finishes instead of stopping half way.
    target.Destroy();
    Run(2, 0.25);
    ExpectNear(transform.Position(), glm::vec3(10.0f, 0.0f, 4.0f));
    EXPECT_TRUE(follow.IsDone());
}

TEST_F(ReadyMadeTest, KillingAnObjectKillsTheTweensOfItsComponents) {
    Tween move = Tweens::Move(transform, glm::vec3(1.0f), 1.0f);
    Tween own = FloatTo(1.0f, 1.0f).SetTarget(object);
    Tween parents = Tweens::Move(parent.GetTransform(), glm::vec3(1.0f), 1.0f);
    // One tween is aimed at the object's transform and one at the object itself, which makes 2.
    // The parent's tween has another object as its target and goes on.
    EXPECT_EQ(Tweens::Kill(object), 2);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(own.IsActive());
    EXPECT_TRUE(parents.IsActive());
}

TEST_F(ReadyMadeTest, RectTransformTweensAreOneLinersOverTheGenericOnes) {
    RectTransform& rect = RectTransform::CreateChild(parent, "panel");
    rect.SetAnchoredPosition(glm::vec2(0.0f)).SetSizeDelta(glm::vec2(100.0f));
    Tweens::AnchorPos(rect, glm::vec2(10.0f, 20.0f), 1.0f);
    Tweens::SizeDelta(rect, glm::vec2(200.0f, 50.0f), 1.0f);
    Tweens::AnchorMin(rect, glm::vec2(0.0f), 1.0f);
    Tweens::AnchorMax(rect, glm::vec2(1.0f), 1.0f);
    Run(1, 0.5);
    EXPECT_EQ(rect.AnchoredPosition(), glm::vec2(5.0f, 10.0f));
    EXPECT_EQ(rect.SizeDelta(), glm::vec2(150.0f, 75.0f));
    // The anchors were not set above and start at 0.5, so half way to 0 is 0.25 and half way to 1
    // is 0.75.
    EXPECT_EQ(rect.AnchorMin(), glm::vec2(0.25f));
    EXPECT_EQ(rect.AnchorMax(), glm::vec2(0.75f));
    Run(1, 0.5);

    // Tweens y alone, from 20 to 0, and must leave x at 10. The x tween is added when y is half
    // done and takes 0.5 s, so both end in the same frame.
    Tweens::AnchorPosY(rect, 0.0f, 1.0f);
    Run(1, 0.5);
    EXPECT_EQ(rect.AnchoredPosition(), glm::vec2(10.0f, 10.0f));
    Tweens::AnchorPosX(rect, 0.0f, 0.5f);
    Run(1, 0.5);
    EXPECT_EQ(rect.AnchoredPosition(), glm::vec2(0.0f, 0.0f));

    Tweens::JumpAnchorPos(rect, glm::vec2(40.0f, 0.0f), 30.0f, 1, 1.0f);
    Run(1, 0.5);
    EXPECT_EQ(rect.AnchoredPosition(), glm::vec2(20.0f, 30.0f));
    // The earlier tweens on this rect have finished and are no longer found. The jump moves along
    // and up but counts as a single tween.
    EXPECT_EQ(tweens.Find(rect).size(), 1u);
}

TEST_F(ReadyMadeTest, GraphicAndMaterialColoursTweenByName) {
    RectTransform& rect = RectTransform::CreateChild(parent, "icon");
    UiImage& image = rect.GetObject().AddComponent<UiImage>();
    image.SetColor(glm::vec4(1.0f));
    Tweens::Color(image, glm::vec4(0.0f, 0.0f, 0.0f, 1.0f), 1.0f);

    MeshRenderer& renderer = object.AddComponent<MeshRenderer>();
    Material& own = renderer.GetMaterial();
    own.SetColor(Material::BaseColor, glm::vec4(0.0f));
    own.SetFloat(Material::MaskAppearProgress, 1.0f);
    Tweens::MaterialColor(renderer, own, std::string(Material::BaseColor), glm::vec4(1.0f, 0.5f, 0.0f, 1.0f),
                          1.0f);
    Tweens::MaterialFloat(renderer, own, std::string(Material::MaskAppearProgress), 0.0f, 1.0f);
    // This material is not put on the renderer. The renderer is only the target that the tween is
    // filed under, while the value changes in the material passed in.
    auto shared = std::make_shared<Material>();
    shared->SetFloat("_Glow", 2.0f);
    Tweens::MaterialFloat(renderer, shared, "_Glow", 4.0f, 1.0f);

    Run(1, 0.5);
    EXPECT_EQ(image.Color(), glm::vec4(0.5f, 0.5f, 0.5f, 1.0f));
    EXPECT_EQ(own.GetColor(Material::BaseColor), glm::vec4(0.5f, 0.25f, 0.0f, 0.5f));
    EXPECT_FLOAT_EQ(own.GetFloat(Material::MaskAppearProgress), 0.5f);
    EXPECT_FLOAT_EQ(shared->GetFloat("_Glow"), 3.0f);
    // Two tweens on its own material and one on the shared one. The colour tween has the image as
    // its target and is not counted.
    EXPECT_EQ(Tweens::Kill(renderer), 3);
}

}  // namespace
}  // namespace engine::testing
