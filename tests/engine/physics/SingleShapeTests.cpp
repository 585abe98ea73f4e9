// Bodies with one collider: where it sits on the body (origin, centre offset, offset or turned child)
// decides nothing the game sees: they rest, touch and are hit where their shape is.
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsFixture.h"

#include <gtest/gtest.h>

#include <optional>

namespace engine {
namespace {

/// Keeps the last collision stay it hears.
class LastStay final : public Component {
public:
    void OnCollisionStay(const Collision& collision) override { Stay = collision; }
    std::optional<Collision> Stay;
};

struct PlacementCase {
    const char* Name;
    /// The collider's centre, in its object's space.
    glm::vec3 Center;
    /// The collider's object relative to the body's, or none for the body's own object.
    std::optional<glm::vec3> ChildOffset;
    /// Turn of that child about Y, degrees.
    float ChildYaw;
    /// Where the shape's centre rests, world X and Z.
    glm::vec2 Rest;
};

class PhysicsSingleShape : public ::testing::TestWithParam<PlacementCase>, public testing::PhysicsFixture {};

TEST_P(PhysicsSingleShape, RestsTouchesAndIsHitWhereItsShapeIs) {
    const PlacementCase& c = GetParam();
    SceneObject& ground = Object("Ground", {0, -0.5f, 0});
    Box(ground, {20, 1, 20});
    SceneObject& body = Object("Body", {0, 2, 0});
    body.AddComponent<Rigidbody>().SetConstraints(RigidbodyConstraints::FreezeRotation);
    SceneObject* holder = &body;
    if (c.ChildOffset) {
        holder = &Object("Part", *c.ChildOffset + glm::vec3(0, 2, 0), &body);
        holder->GetTransform().SetLocalRotation(Transform::FromEulerDegrees({0, c.ChildYaw, 0}));
    }
    BoxCollider& box = Box(*holder);
    box.SetCenter(c.Center);
    auto& stays = body.AddComponent<LastStay>();
    Step(80);

    // Resting on the ground: the contacts lie on its top and push the body up.
    ASSERT_TRUE(stays.Stay.has_value());
    EXPECT_EQ(stays.Stay->ThisCollider, &box);
    ASSERT_FALSE(stays.Stay->Contacts.empty());
    for (const ContactPoint& p : stays.Stay->Contacts) {
        EXPECT_NEAR(p.Point.y, 0.0f, 0.02f);
        EXPECT_NEAR(p.Normal.y, 1.0f, 1e-3f);
        EXPECT_NEAR(p.Point.x, c.Rest.x, 0.75f);  // a corner of the unit box, turned or not
        EXPECT_NEAR(p.Point.z, c.Rest.y, 0.75f);
    }
    // A ray down through the shape's centre meets its top, one unit above the ground.
    RaycastHit hit;
    ASSERT_TRUE(world.Raycast({c.Rest.x, 10, c.Rest.y}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.HitCollider, &box);
    EXPECT_NEAR(hit.Point.y, 1.0f, 0.02f);
    // And a ray beside the shape misses it.
    EXPECT_FALSE(world.Raycast({c.Rest.x + 0.8f, 10, c.Rest.y + 0.8f}, {0, -1, 0}, hit, 9.5f));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PhysicsSingleShape,
    ::testing::Values(PlacementCase{"OnTheBodysOrigin", {0, 0, 0}, std::nullopt, 0.0f, {0, 0}},
                      PlacementCase{"CentreOffset", {1.5f, 0, 0}, std::nullopt, 0.0f, {1.5f, 0}},
                      PlacementCase{"ChildAtTheOrigin", {0, 0, 0}, glm::vec3(0.0f), 0.0f, {0, 0}},
                      PlacementCase{"ChildOffset", {0, 0, 0}, glm::vec3(0, 0, -2), 0.0f, {0, -2}},
                      PlacementCase{"TurnedChildWithCentre", {1, 0, 0}, glm::vec3(0.0f), 90.0f, {0, -1}}),
    [](const ::testing::TestParamInfo<PlacementCase>& param) { return std::string(param.param.Name); });

TEST(PhysicsSingleShapeMoves, TheOnlyColliderMovedOffTheBodysOriginTakesItsShapeAlong) {
    testing::PhysicsFixture f;
    SceneObject& car = f.Object("Car", {0, 0, 0});
    f.Kinematic(car);
    SceneObject& door = f.Object("Door", {0, 0, 0}, &car);
    BoxCollider& box = f.Box(door);
    f.Step();
    RaycastHit hit;
    ASSERT_TRUE(f.world.Raycast({-5, 0, 0}, {1, 0, 0}, hit));
    EXPECT_NEAR(hit.Distance, 4.5f, 1e-3f);
    door.GetTransform().SetLocalPosition({2, 0, 0});
    f.Step();
    ASSERT_TRUE(f.world.Raycast({-5, 0, 0}, {1, 0, 0}, hit));
    EXPECT_EQ(hit.HitCollider, &box);
    EXPECT_NEAR(hit.Distance, 6.5f, 1e-3f);
    door.GetTransform().SetLocalPosition({0, 0, 0});  // and back
    f.Step();
    ASSERT_TRUE(f.world.Raycast({-5, 0, 0}, {1, 0, 0}, hit));
    EXPECT_NEAR(hit.Distance, 4.5f, 1e-3f);
    // Removing the one collider leaves an empty body that nothing hits.
    box.SetEnabled(false);
    f.Step();
    EXPECT_FALSE(f.world.Raycast({-5, 0, 0}, {1, 0, 0}, hit));
}

}  // namespace
}  // namespace engine
