// Ray casts (closest and into a fixed buffer), overlap spheres and closest points on colliders.
#include "engine/physics/PhysicsFixture.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>

namespace engine {
namespace {

// GoogleTest makes a new fixture object for each test, so each one starts with its own empty scene
// and world.
class PhysicsQuery : public ::testing::Test, public testing::PhysicsFixture {
protected:
    /// A unit box whose centre is at `x` on the x axis.
    BoxCollider& BoxAt(const std::string& name, float x, int layer = 0, bool trigger = false) {
        // The box spans `x` - 0.5 to `x` + 0.5, so a ray from the origin along +x meets it at `x`
        // - 0.5. The distances expected below all follow from that.
        SceneObject& object = Object(name, {x, 0, 0});
        object.SetLayer(layer);
        return Box(object, glm::vec3(1.0f), trigger);
    }
};

TEST_F(PhysicsQuery, RaycastFindsTheNearestColliderWithPointNormalAndDistance) {
    // The nearest box is created neither first nor last, so an answer taken from creation order
    // would be wrong.
    BoxAt("Far", 6);
    auto& near = BoxAt("Near", 2);
    BoxAt("Middle", 4);
    RaycastHit hit;
    // The distance is measured in world units, not in multiples of the direction: the face of the
    // box at 2 is 1.5 away, although the ray's vector is 2 long.
    ASSERT_TRUE(world.Raycast({0, 0, 0}, {2, 0, 0}, hit));  // the direction need not be a unit vector
    EXPECT_EQ(hit.HitCollider, &near);
    EXPECT_EQ(hit.HitRigidbody, nullptr);
    EXPECT_NEAR(hit.Distance, 1.5f, 1e-3f);
    EXPECT_NEAR(hit.Point.x, 1.5f, 1e-3f);
    EXPECT_NEAR(hit.Normal.x, -1.0f, 1e-3f);
}

// One ray from the origin against the same three boxes; a case changes only the arguments of the
// cast.
struct RayCase {
    const char* Name;
    glm::vec3 Direction;
    float MaxDistance;
    LayerMask Mask;
    QueryTriggers Triggers;
    const char* Expected;  // name of the collider hit, "" for none
};

class PhysicsRaycastFilter : public PhysicsQuery, public ::testing::WithParamInterface<RayCase> {};

// Along +x the faces are at 1.5 (a trigger on layer 0), 3.5 (layer 3) and 5.5 (layer 5). Each
// filter that drops a box must let the ray go on to the next one instead of ending it there.
TEST_P(PhysicsRaycastFilter, DistanceMaskAndTriggersChooseTheHit) {
    BoxAt("Trigger", 2, 0, true);
    BoxAt("Solid", 4, 3);
    BoxAt("Other", 6, 5);
    const RayCase& c = GetParam();
    RaycastHit hit;
    const bool found = world.Raycast({0, 0, 0}, c.Direction, hit, c.MaxDistance, c.Mask, c.Triggers);
    if (*c.Expected) {
        // Fatal on purpose: the line below follows HitCollider, which means something only after a
        // hit.
        ASSERT_TRUE(found);
        EXPECT_EQ(hit.HitCollider->GetObject().Name(), c.Expected);
    } else {
        EXPECT_FALSE(found);
    }
}

// The two lengths sit on either side of the first face at 1.5: 1.4 falls short and 1.6 reaches it.
// The mask of layers 3 and 5 passes the trigger and stops at the solid box, the nearer of the two
// it allows. A zero length or zero direction is a plain miss, not an error, and infinity is a
// valid length. The names become part of the test names, so they must be unique and made of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, PhysicsRaycastFilter,
    ::testing::Values(
        RayCase{"HitsTriggersByDefault", {1, 0, 0}, 100, AllLayers, QueryTriggers::Collide, "Trigger"},
        RayCase{"IgnoresTriggersWhenAsked", {1, 0, 0}, 100, AllLayers, QueryTriggers::Ignore, "Solid"},
        RayCase{"MaskSkipsLayers", {1, 0, 0}, 100, LayerBit(5), QueryTriggers::Collide, "Other"},
        RayCase{
            "MaskOfTwoLayers", {1, 0, 0}, 100, LayerBit(3) | LayerBit(5), QueryTriggers::Collide, "Solid"},
        RayCase{"EmptyMask", {1, 0, 0}, 100, 0, QueryTriggers::Collide, ""},
        RayCase{"TooShort", {1, 0, 0}, 1.4f, AllLayers, QueryTriggers::Collide, ""},
        RayCase{"JustLongEnough", {1, 0, 0}, 1.6f, AllLayers, QueryTriggers::Collide, "Trigger"},
        RayCase{"InfiniteDistance",
                {1, 0, 0},
                std::numeric_limits<float>::infinity(),
                LayerBit(5),
                QueryTriggers::Collide,
                "Other"},
        RayCase{"ZeroDistance", {1, 0, 0}, 0, AllLayers, QueryTriggers::Collide, ""},
        RayCase{"ZeroDirection", {0, 0, 0}, 100, AllLayers, QueryTriggers::Collide, ""},
        RayCase{"WrongWay", {-1, 0, 0}, 100, AllLayers, QueryTriggers::Collide, ""}),
    [](const ::testing::TestParamInfo<RayCase>& param) { return std::string(param.param.Name); });

TEST_F(PhysicsQuery, RaycastAllKeepsTheNearestHitsThatFitTheBuffer) {
    // 40 boxes in a row, enabled farthest first so that enabling order is not distance order.
    for (int i = 39; i >= 0; --i) {
        // Box i has its near face at 1.5 + 2i, so its number is also its place in order of
        // distance.
        BoxAt("Box" + std::to_string(i), 2.0f + 2.0f * static_cast<float>(i));
    }
    // The ray crosses 40 boxes but the buffer holds 32, so boxes 32 to 39 must be dropped. As they
    // were enabled first, keeping the first 32 found would give the wrong set.
    std::array<RaycastHit, 32> hits{};
    const int count = world.RaycastAll({0, 0, 0}, {1, 0, 0}, hits);
    // The loop below follows the collider of each counted hit, so a wrong count has to end the
    // test here.
    ASSERT_EQ(count, 32);
    for (int i = 0; i < count; ++i) {
        EXPECT_EQ(hits[static_cast<size_t>(i)].HitCollider->GetObject().Name(), "Box" + std::to_string(i));
        EXPECT_NEAR(hits[static_cast<size_t>(i)].Distance, 1.5f + 2.0f * static_cast<float>(i), 1e-3f);
    }

    std::array<RaycastHit, 32> limited{};
    // The faces of boxes 0 to 4 are at 1.5, 3.5, 5.5, 7.5 and 9.5; box 5 starts at 11.5, past the
    // limit.
    EXPECT_EQ(world.RaycastAll({0, 0, 0}, {1, 0, 0}, limited, 10.0f), 5);  // boxes 0..4 start before 10
    // The capacity is that of the span passed in, not of the array behind it.
    EXPECT_EQ(world.RaycastAll({0, 0, 0}, {1, 0, 0}, std::span<RaycastHit>(limited).first(3)), 3);
    EXPECT_EQ(limited[2].HitCollider->GetObject().Name(), "Box2");
    // These boxes are all on layer 0, so a mask of layer 1 alone finds nothing, even with room in
    // the buffer.
    EXPECT_EQ(world.RaycastAll({0, 0, 0}, {1, 0, 0}, hits, 100.0f, LayerBit(1)), 0);
}

TEST_F(PhysicsQuery, RayStartingInsideAColliderDoesNotHitIt) {
    SceneObject& around = Object("Around", {0, 0, 0});
    Box(around);
    Sphere(Object("Ball", {0, 0, 0}), 1.0f);
    // The box, ball and capsule share one centre. The ray starts about 0.14 from it, inside all
    // three, whichever way the capsule points.
    around.AddComponent<CapsuleCollider>(0.5f, 3.0f);
    auto& ahead = BoxAt("Ahead", 3);
    RaycastHit hit;
    ASSERT_TRUE(world.Raycast({0.1f, 0.1f, 0}, {1, 0, 0}, hit));
    EXPECT_EQ(hit.HitCollider, &ahead);
    std::array<RaycastHit, 4> hits{};
    // The buffer has room for all four colliders, so a count of 1 shows that the far sides of the
    // shapes around the start are not reported either.
    EXPECT_EQ(world.RaycastAll({0.1f, 0.1f, 0}, {1, 0, 0}, hits), 1);
}

// No step or sync is run in this test: adding or disabling a collider must reach the queries by
// itself, unlike a change of position.
TEST_F(PhysicsQuery, QueriesSeeNewCollidersAtOnceAndNotDisabledOnes) {
    RaycastHit hit;
    EXPECT_FALSE(world.Raycast({0, 0, 0}, {1, 0, 0}, hit));
    auto& box = BoxAt("Box", 3);
    EXPECT_TRUE(world.Raycast({0, 0, 0}, {1, 0, 0}, hit));
    box.SetEnabled(false);
    EXPECT_FALSE(world.Raycast({0, 0, 0}, {1, 0, 0}, hit));
}

TEST_F(PhysicsQuery, QueriesSeeMovesAfterAStepOrASync) {
    auto& box = BoxAt("Box", 3);
    RaycastHit hit;
    ASSERT_TRUE(world.Raycast({0, 0, 0}, {1, 0, 0}, hit));
    box.GetTransform().SetPosition({0, 0, 5});
    EXPECT_TRUE(world.Raycast({0, 0, 0}, {1, 0, 0}, hit));  // still the pose of the last step
    // Copies the moved transforms into the world without letting time pass, for code that must
    // query between a move and the next step.
    world.SyncTransforms();
    EXPECT_FALSE(world.Raycast({0, 0, 0}, {1, 0, 0}, hit));
    box.GetTransform().SetPosition({3, 0, 0});
    Step();
    EXPECT_TRUE(world.Raycast({0, 0, 0}, {1, 0, 0}, hit));
}

TEST_F(PhysicsQuery, StaticCollidersUnderAParentFollowTheParentAndTheirOwnMoves) {
    SceneObject& field = Object("Field", {0, 0, 0});
    std::vector<BoxCollider*> crops;
    for (int i = 0; i < 3; ++i) {
        SceneObject& crop =
            Object("Crop" + std::to_string(i), {3.0f * static_cast<float>(i + 1), 0, 0}, &field);
        crops.push_back(&Box(crop));
    }
    // Nothing moves during these steps, so the moves below are made to colliders that have been at
    // rest for a while.
    Step(3);
    RaycastHit hit;
    ASSERT_TRUE(world.Raycast({0, 0, 0}, {1, 0, 0}, hit));
    EXPECT_NEAR(hit.Distance, 2.5f, 1e-4f);
    // Only the parent is written. The first crop goes with it from 3 to 4, which puts its face at
    // 3.5.
    field.GetTransform().SetPosition({1, 0, 0});  // the whole field
    Step();
    ASSERT_TRUE(world.Raycast({0, 0, 0}, {1, 0, 0}, hit));
    EXPECT_NEAR(hit.Distance, 3.5f, 1e-4f);
    // A local position this time: the crop lands at (1, 0, 5) in the world, off the ray. The next
    // one stands at 6 + 1 = 7, so its face is at 6.5.
    crops[0]->GetTransform().SetLocalPosition({0, 0, 5});  // one crop, its parent still
    Step();
    ASSERT_TRUE(world.Raycast({0, 0, 0}, {1, 0, 0}, hit));
    EXPECT_EQ(hit.HitCollider, crops[1]);
    EXPECT_NEAR(hit.Distance, 6.5f, 1e-4f);
    // A return to an earlier position is a move like any other. The second crop is back at 6 with
    // its face at 5.5, while the first keeps its own local offset and stays off the ray.
    field.GetTransform().SetPosition({0, 0, 0});  // and the field back where it was at the first read
    Step();
    ASSERT_TRUE(world.Raycast({0, 0, 0}, {1, 0, 0}, hit));
    EXPECT_NEAR(hit.Distance, 5.5f, 1e-4f);
}

TEST_F(PhysicsQuery, RayHitsAPartOfABodyAndNamesBoth) {
    SceneObject& car = Object("Car", {5, 0, 0});
    auto& body = Kinematic(car);
    // The car has the body but no collider, and the door the collider but no body; the hit must
    // find the body on the parent.
    SceneObject& door = Object("Door", {4, 0, 0}, &car);
    auto& doorBox = Box(door);
    Step();
    RaycastHit hit;
    ASSERT_TRUE(world.Raycast({0, 0, 0}, {1, 0, 0}, hit));
    EXPECT_EQ(hit.HitCollider, &doorBox);
    EXPECT_EQ(hit.HitRigidbody, &body);
    EXPECT_NEAR(hit.Distance, 3.5f, 1e-3f);
    // A mask without the door's layer misses it even though the body's object is on layer 0.
    door.SetLayer(4);
    Step();
    // The mask is compared with the layer of the collider's own object, not with that of the body
    // it belongs to.
    EXPECT_FALSE(world.Raycast({0, 0, 0}, {1, 0, 0}, hit, 100.0f, LayerBit(0)));
}

TEST_F(PhysicsQuery, OverlapSphereListsTouchingCollidersNearestFirst) {
    BoxAt("Far", 2.4f);    // face at 1.9: inside a ball of radius 2
    BoxAt("Near", -1.0f);  // face at -0.5
    BoxAt("Away", 5.0f);   // face at 4.5: outside
    BoxAt("Masked", 0.0f, 6);
    std::array<Collider*, 8> found{};
    // The mask lets through every layer but 6, which leaves Near at distance 0.5 and Far at 1.9.
    // Far was created first, so the order expected below comes from distance.
    const int count = world.OverlapSphere({0, 0, 0}, 2.0f, found, ~LayerBit(6));
    ASSERT_EQ(count, 2);
    EXPECT_EQ(found[0]->GetObject().Name(), "Near");
    EXPECT_EQ(found[1]->GetObject().Name(), "Far");
    // Without a mask three boxes touch the ball but there is one slot, and the nearest must win
    // it.
    EXPECT_EQ(world.OverlapSphere({0, 0, 0}, 2.0f, std::span<Collider*>(found).first(1)), 1);
    EXPECT_EQ(found[0]->GetObject().Name(), "Masked");  // contains the centre: distance 0
    // A negative radius finds nothing, even though the centre lies inside a box.
    EXPECT_EQ(world.OverlapSphere({0, 0, 0}, -1.0f, found), 0);
}

struct ClosestCase {
    const char* Name;
    int Shape;  // 0 box, 1 sphere, 2 capsule
    glm::vec3 Position;
    glm::vec3 EulerDegrees;
    glm::vec3 Scale;
    // Local to the object, so scale and rotation act on it; Query and Expected are in world space.
    glm::vec3 Center;
    glm::vec3 Query;
    glm::vec3 Expected;
};

class PhysicsClosestPoint : public PhysicsQuery, public ::testing::WithParamInterface<ClosestCase> {};

TEST_P(PhysicsClosestPoint, ReturnsTheNearestPointOfTheShape) {
    const ClosestCase& c = GetParam();
    SceneObject& object = Object("Shape", c.Position);
    object.GetTransform().SetEulerAngles(c.EulerDegrees);
    object.GetTransform().SetLocalScale(c.Scale);
    Collider* collider = nullptr;
    switch (c.Shape) {
        case 0:
            // Half extents of 1, 0.5 and 0.5: the longer x axis makes a turn of the object visible
            // in the result.
            collider = &object.AddComponent<BoxCollider>(glm::vec3(2, 1, 1));
            break;
        case 1:
            collider = &object.AddComponent<SphereCollider>(1.0f);
            break;
        default:
            // The height of 3 includes the round ends. With a radius of 0.5 the inner segment runs
            // from -1 to 1 and the tips are at 1.5.
            collider = &object.AddComponent<CapsuleCollider>(0.5f, 3.0f, CapsuleDirection::Z);
            break;
    }
    collider->SetCenter(c.Center);
    // No step is run after the shape is placed, so the answer must not depend on one.
    const glm::vec3 point = collider->ClosestPoint(c.Query);
    EXPECT_NEAR(point.x, c.Expected.x, 1e-4f);
    EXPECT_NEAR(point.y, c.Expected.y, 1e-4f);
    EXPECT_NEAR(point.z, c.Expected.z, 1e-4f);
}

// Turned by 90 degrees about y, the box's long axis lies along z, so the nearest point to (10, 0,
// 5) is 1 from the centre. Scaled by 2, the box centred at y = 1 moves to 2 with a half height of
// 1, and its top is at 3. A ball cannot stretch, so scale (1, 3, 2) uses the largest factor and
// gives radius 3, along x as well. A point inside the box comes back unchanged.
INSTANTIATE_TEST_SUITE_P(
    Cases, PhysicsClosestPoint,
    ::testing::Values(
        ClosestCase{"BoxFace", 0, {0, 0, 0}, {0, 0, 0}, {1, 1, 1}, {0, 0, 0}, {5, 0.2f, 0}, {1, 0.2f, 0}},
        ClosestCase{"BoxCorner", 0, {0, 0, 0}, {0, 0, 0}, {1, 1, 1}, {0, 0, 0}, {5, 5, 5}, {1, 0.5f, 0.5f}},
        ClosestCase{"BoxInsideIsThePointItself",
                    0,
                    {0, 0, 0},
                    {0, 0, 0},
                    {1, 1, 1},
                    {0, 0, 0},
                    {0.3f, 0.1f, 0},
                    {0.3f, 0.1f, 0}},
        ClosestCase{
            "BoxTurnedAndMoved", 0, {10, 0, 0}, {0, 90, 0}, {1, 1, 1}, {0, 0, 0}, {10, 0, 5}, {10, 0, 1}},
        ClosestCase{"BoxScaledWithOffsetCentre",
                    0,
                    {0, 0, 0},
                    {0, 0, 0},
                    {2, 2, 2},
                    {0, 1, 0},
                    {0, 10, 0},
                    {0, 3, 0}},
        ClosestCase{"Sphere", 1, {0, 1, 0}, {0, 0, 0}, {1, 1, 1}, {0, 0, 0}, {0, 1, 4}, {0, 1, 1}},
        ClosestCase{"SphereScaledByLargestAxis",
                    1,
                    {0, 0, 0},
                    {0, 0, 0},
                    {1, 3, 2},
                    {0, 0, 0},
                    {10, 0, 0},
                    {3, 0, 0}},
        ClosestCase{
            "CapsuleSide", 2, {0, 0, 0}, {0, 0, 0}, {1, 1, 1}, {0, 0, 0}, {3, 0, 0.5f}, {0.5f, 0, 0.5f}},
        ClosestCase{"CapsuleCap", 2, {0, 0, 0}, {0, 0, 0}, {1, 1, 1}, {0, 0, 0}, {0, 0, 9}, {0, 0, 1.5f}},
        ClosestCase{"CapsuleAlongTurnedAxis",
                    2,
                    {0, 0, 0},
                    {0, 90, 0},
                    {1, 1, 1},
                    {0, 0, 0},
                    {9, 0, 0},
                    {1.5f, 0, 0}}),
    [](const ::testing::TestParamInfo<ClosestCase>& param) { return std::string(param.param.Name); });

}  // namespace
}  // namespace engine
