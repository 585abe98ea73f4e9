// Number and vector formulas, and the recursive child searches.
#include "framework/Utils/MathUtils.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "engine/base/Convert.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/Scene.h"
#include "framework/Utils/CorvaneIEnumerable.h"
#include "framework/Utils/TransformExtensions.h"

namespace Corvane {
namespace {

// Pins down the results of the number and vector formulas, the searches through an object tree and
// the random pick from a list. Most cases are worked numbers at the edges: empty ranges, halves,
// coincident points and empty lists. The tree tests compare whole paths, so that they show the
// visiting order as well as the matches.
TEST(MathUtils, MapValueInterpolationAndPercent) {
    // 5 is halfway from 0 to 10, which gives the middle of 100 to 200.
    EXPECT_FLOAT_EQ(MathUtils::MapValue(5, 0, 10, 100, 200), 150);
    EXPECT_FLOAT_EQ(MathUtils::MapValue(20, 0, 10, 100, 200), 300);  // not clamped
    // The input range has no width, so scaling would divide by zero; the low end of the output
    // range is returned.
    EXPECT_FLOAT_EQ(MathUtils::MapValue(42, 3, 3, 7, 9), 7);
    // Only the fraction 0.25 counts, the whole part being dropped: 10 + 0.25 * 10 = 12.5.
    EXPECT_FLOAT_EQ(MathUtils::LinearInterpolation(1.25f, 10, 20), 12.5f);
    EXPECT_FLOAT_EQ(MathUtils::LinearInterpolation(-0.25f, 10, 20), 7.5f);  // the remainder keeps its sign
    // The exact result is 2.5, and halves round away from zero, so the negative case below gives
    // -3.
    EXPECT_EQ(MathUtils::GetPercent(5, 50), 3);
    EXPECT_EQ(MathUtils::GetPercent(-5, 50), -3);
    EXPECT_EQ(MathUtils::GetPercent(7, 10), 1);
    // Past the 32-bit range the engine's conversion rule applies instead of an undefined cast.
    EXPECT_EQ(MathUtils::GetPercent(INT32_MAX, 200), engine::kUnrepresentableInt);
    // A float cannot hold this number and would round it up to 2147483648, so the result shows
    // that no such precision is lost.
    EXPECT_EQ(MathUtils::GetPercent(INT32_MAX, 100), INT32_MAX);
}

TEST(MathUtils, ProbabilityEndsAreCertainAndASeedRepeats) {
    // Repeated because a single draw could give the right answer by luck.
    for (int i = 0; i < 200; ++i) {
        EXPECT_FALSE(MathUtils::GetProbabilityBool(0));
        EXPECT_TRUE(MathUtils::GetProbabilityBool(100));
    }
    const bool first = MathUtils::GetProbabilityBoolWithSeed(7, 50);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(MathUtils::GetProbabilityBoolWithSeed(7, 50), first);
    }
}

TEST(MathUtils, PointsOnCirclesRaysAndDistances) {
    const glm::vec3 centre(10, 2, -4);
    // At 90 degrees the whole radius goes along z: -4 + 3 = -1. The height stays that of the
    // centre.
    const glm::vec3 p = MathUtils::CirclePointOnAngle(centre, 3, 90);
    EXPECT_NEAR(p.x, 10, 1e-5);
    EXPECT_FLOAT_EQ(p.y, 2);
    EXPECT_NEAR(p.z, -1, 1e-5);
    // Four points lie 90 degrees apart, at 90, 180, 270 and 360.
    const auto points = MathUtils::GetPointsInCircle(4, centre, 1);
    ASSERT_EQ(points.size(), 4u);
    EXPECT_NEAR(points[0].z, -3, 1e-5);  // first at 90 degrees
    EXPECT_NEAR(points[3].x, 11, 1e-5);  // last at 360
    EXPECT_TRUE(MathUtils::GetPointsInCircle(0, centre, 1).empty());

    // Two equal points have no direction between them, and the result must be that point and not a
    // division by zero.
    EXPECT_EQ(MathUtils::LerpByDistance({1, 1, 1}, {1, 1, 1}, 5), glm::vec3(1, 1, 1));
    // The distance is measured back from the second point: 10 - 4 = 6.
    EXPECT_EQ(MathUtils::LerpByDistance({0, 0, 0}, {0, 0, 10}, 4), glm::vec3(0, 0, 6));
    // Going down from 10 to 2 takes 8 units, and z grows by as much as y falls.
    const glm::vec3 ground = MathUtils::GetPointAtHeight({{0, 10, 0}, {0, -1, 1}}, 2);
    EXPECT_EQ(ground, glm::vec3(0, 2, 8));
    EXPECT_EQ(MathUtils::GetCloseDestinationPoint({}, {1, 1, 1}), glm::vec3(0));
    // Both (1, 0, 0) and (-1, 0, 0) are at distance 1; the earlier one in the list wins.
    EXPECT_EQ(MathUtils::GetCloseDestinationPoint({{5, 0, 0}, {1, 0, 0}, {-1, 0, 0}}, {0, 0, 0}),
              glm::vec3(1, 0, 0));
}

TEST(TransformExtensions, SearchesArePreOrderDescendIntoNonMatchesAndStopOnlyAtDirectChildren) {
    engine::ScopedLogCapture log;
    engine::Scene scene;
    engine::SceneObject& root = scene.CreateObject("Root");
    engine::SceneObject& a = root.CreateChild("A");
    a.CreateChild("Target");
    engine::SceneObject& b = root.CreateChild("Skip");
    b.CreateChild("Target").CreateChild("Target");
    root.CreateChild("Target");

    auto names = [](const std::vector<engine::SceneObject*>& list) {
        std::vector<std::string> out;
        for (auto* o : list) {
            out.push_back(o->Path());
        }
        return out;
    };
    // The search goes on below a match, which is how the Target inside another Target is found.
    EXPECT_EQ(names(TransformExtensions::GetChildrenRecursiveByName(root, "Target")),
              (std::vector<std::string>{"Root/A/Target", "Root/Skip/Target", "Root/Skip/Target/Target",
                                        "Root/Target"}));
    // Skip is a direct child of the root and meets the stop condition, so both Targets below it
    // are left out.
    EXPECT_EQ(names(TransformExtensions::GetChildrenRecursiveWithStop(
                  root, [](const engine::SceneObject& o) { return o.Name() == "Target"; },
                  [](const engine::SceneObject& o) { return o.Name() == "Skip"; })),
              (std::vector<std::string>{"Root/A/Target", "Root/Target"}));
    // The starting object is not tested against the name, and this one has no children.
    EXPECT_TRUE(TransformExtensions::GetChildrenRecursiveByName(*root.Find("Target"), "Target").empty());
    EXPECT_EQ(TransformExtensions::GetChildRecursiveByNameRegex(root, "^Sk")->Name(), "Skip");
    EXPECT_EQ(TransformExtensions::GetChildRecursiveByName(root, "Missing"), nullptr);
    // This search includes its starting object: the root and its six descendants make 7.
    EXPECT_EQ(
        TransformExtensions::GetChildrenRecursiveRoot(root, [](const engine::SceneObject&) { return true; })
            .size(),
        7u);

    GameObjectExtensions::SetLayer(root, 5);
    EXPECT_EQ(root.Find("Skip/Target/Target")->Layer(), 5);
}

TEST(CorvaneIEnumerable, PicksWithItsOwnGeneratorAndGivesNothingForAnEmptyList) {
    const std::vector<int> items{1, 2, 3};
    // The result points into the list, so the list must outlive it.
    const int* pick = CorvaneIEnumerable::Random(items);
    ASSERT_NE(pick, nullptr);
    EXPECT_GE(*pick, 1);
    EXPECT_EQ(CorvaneIEnumerable::Random(std::vector<int>{}), nullptr);
}

}  // namespace
}  // namespace Corvane
