// The saucer's hover over what its probe touches, and the bump back from obstacles it may not cross.
#include "game/Player/ObstaclesController.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/data/ContentError.h"
#include "engine/data/FieldReader.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/SphereCollider.h"
#include "game/Player/FlightFixture.h"
#include "game/Player/MonoOverrideObstacleProber.h"

namespace Quellar::Scripts {
namespace {

using saucertests::FlightFixture;

/// Counts the shows of the bump's flash.
class CountingElement : public Corvane::AnimatorElement {
public:
    Corvane::AnimatorContext Context() const override { return {}; }
    AnimatorElement& Show(Corvane::Action, float) override {
        ++Shows;
        return *this;
    }
    AnimatorElement& Hide(Corvane::Action, float) override { return *this; }
    AnimatorElement& ShowImmediately(Corvane::Action) override { return *this; }
    AnimatorElement& HideImmediately(Corvane::Action) override { return *this; }
    int Shows = 0;
};

/// The flying saucer with a probe under it: a kinematic trigger box reaching 6 units down, lifting the
/// saucer's root. Hover between 3 and 8, 2 units over what is touched.
class HoverFixture : public FlightFixture {
protected:
    void Tune(const std::string& json) {
        engine::ReadContext context;
        context.File = "tuning";
        engine::ReadFields(engine::ParseJson(json, "tuning"), m_config, context);
    }
    void Hover(float speedWhenObstacle = 5.0f, float speedOnReturn = 2.0f) {
        Tune(
            R"({"m_obstacleProberContext": {"MinY": 3, "MaxY": 8, "DefaultDistance": 2, "SpeedWhenObstacle": )" +
            std::to_string(speedWhenObstacle) + R"(, "SpeedOnReturn": )" + std::to_string(speedOnReturn) +
            R"(}, "m_hitProberContext": {"HitEase": "Linear", "m_moveTime": 0.2, "Magnitude": 2}})");
        MakeFlyingSaucer();
    }
    void BindMore(engine::Container& container) override {
        // The saucer's own trigger, which the probe overlaps and must not take for an obstacle.
        m_root->AddComponent<engine::SphereCollider>(1.5f).SetIsTrigger(true);
        engine::SceneObject& probe = m_scene.CreateObject("Probe", m_root);
        probe.AddComponent<engine::Rigidbody>().SetKinematic(true);
        m_probe = &probe.AddComponent<engine::BoxCollider>(glm::vec3(1.0f, 6.0f, 1.0f));
        m_probe->SetIsTrigger(true).SetCenter({0.0f, -3.0f, 0.0f});
        m_obstacles = &probe.AddComponent<ObstaclesController>();
        m_obstacles->LiftTargets().emplace_back(&m_root->GetTransform());
        m_flash = &m_scene.CreateObject("Flash").AddComponent<CountingElement>();
        m_obstacles->SetOnHitAnimator(m_flash);
        container.BindInstance(*m_obstacles);
    }
    /// A static solid box of `size` standing on the ground at (x, z).
    engine::Collider& Building(const std::string& name, glm::vec3 size, float x = 0.0f, float z = 0.0f) {
        engine::SceneObject& object = m_scene.CreateObject(name);
        object.GetTransform().SetPosition({x, size.y / 2.0f, z});
        return object.AddComponent<engine::BoxCollider>(size);
    }
    float Height() const { return m_root->GetTransform().Position().y; }

    engine::BoxCollider* m_probe = nullptr;
    ObstaclesController* m_obstacles = nullptr;
    CountingElement* m_flash = nullptr;
};

// The saucer's own trigger overlaps the probe all along: it counts for nothing.
TEST_F(HoverFixture, WithNothingUnderTheSaucerReturnsToMinYAtTheReturnRate) {
    Hover();
    Steps(1);
    // 5 toward 3 by 2 × 0.02 of the gap.
    EXPECT_NEAR(Height(), 5.0f - 2.0f * 0.04f, 1e-4f);
    Steps(300);
    EXPECT_NEAR(Height(), 3.0f, 1e-3f);
}

TEST_F(HoverFixture, ABuildingUnderTheProbeLiftsTheSaucerToItsTopPlusTheClearance) {
    Hover();
    Building("Barn", {4.0f, 4.0f, 4.0f});
    Steps(200);
    EXPECT_NEAR(Height(), 6.0f, 1e-3f);
    EXPECT_FLOAT_EQ(m_root->GetTransform().Position().x, 0.0f);
    // Flying off the roof, the saucer sinks back to its lowest hover.
    m_root->GetTransform().SetPosition({20.0f, Height(), 0.0f});
    Steps(300);
    EXPECT_NEAR(Height(), 3.0f, 1e-3f);
}

TEST_F(HoverFixture, ATowerTooTallStopsTheSaucerAtMaxY) {
    Hover();
    Building("Mast", {1.0f, 7.5f, 1.0f});  // 7.5 + 2 is over 8
    Steps(200);
    EXPECT_NEAR(Height(), 8.0f, 1e-3f);
}

TEST_F(HoverFixture, AnObstacleThatSaysNotToReactIsIgnored) {
    Hover();
    engine::Collider& barn = Building("Barn", {4.0f, 4.0f, 4.0f});
    barn.GetObject().AddComponent<MonoOverrideObstacleProber>().SetReactOnThis(false).SetCanMove(false);
    Steps(300);
    EXPECT_NEAR(Height(), 3.0f, 1e-3f);
    // Nor does a solid contact with it bump the saucer.
    engine::Collision collision;
    collision.OtherCollider = &barn;
    collision.Contacts.push_back({{1.0f, 4.0f, 0.0f}});
    m_obstacles->OnCollisionStay(collision);
    EXPECT_TRUE(m_movement->HasState(PlayerMovement::State::Active));
    EXPECT_FALSE(m_obstacles->Model().IsAnyMaxY());
}

TEST_F(HoverFixture, WithARateOfAWholeStepTheSaucerJumpsToItsHeightAtOnce) {
    Hover(5.0f, 50.0f);  // 50 × 0.02 = 1
    Steps(1);
    EXPECT_FLOAT_EQ(Height(), 3.0f);
}

TEST_F(HoverFixture, ACollisionWithoutContactPointsIsSkipped) {
    Hover();
    engine::Collider& rock = Building("Rock", {1.0f, 1.0f, 1.0f}, 30.0f, 30.0f);
    rock.GetObject().AddComponent<MonoOverrideObstacleProber>().SetReactOnThis(true).SetCanMove(false);
    Steps(1);
    engine::Collision collision;
    collision.OtherCollider = &rock;
    m_obstacles->OnCollisionStay(collision);
    EXPECT_FALSE(m_obstacles->Model().IsAnyMaxY());
    EXPECT_TRUE(m_movement->HasState(PlayerMovement::State::Active)) << "no bump without a point";
}

struct BumpCase {
    const char* Name;
    glm::vec3 Contact;
    glm::vec3 End;
};

class BumpFixture : public HoverFixture, public ::testing::WithParamInterface<BumpCase> {};

TEST_P(BumpFixture, AnObstacleThatCannotBeCrossedBumpsTheSaucerToTheContactAndBack) {
    Hover(5.0f, 0.0f);  // no return: the height stays where the bump puts it
    const BumpCase& c = GetParam();
    engine::Collider& fence = Building("Fence", {1.0f, 1.0f, 1.0f}, 30.0f, 30.0f);
    fence.GetObject().AddComponent<MonoOverrideObstacleProber>().SetReactOnThis(true).SetCanMove(false);
    Steps(1);
    engine::Collision collision;
    collision.OtherCollider = &fence;
    collision.Contacts.push_back({c.Contact});
    m_obstacles->OnCollisionStay(collision);
    // Control is away: the movement, the probe and its colliders.
    EXPECT_FALSE(m_movement->HasState(PlayerMovement::State::Active));
    EXPECT_FALSE(m_obstacles->Model().IsActive());
    EXPECT_FALSE(m_probe->Enabled());
    // A second contact during the bump starts nothing.
    m_obstacles->OnCollisionStay(collision);

    Steps(11);  // 0.22 s: the first leg (0.2 s) is over
    EXPECT_EQ(m_flash->Shows, 1);
    Steps(11);
    const glm::vec3 at = m_root->GetTransform().Position();
    EXPECT_NEAR(at.x, c.End.x, 1e-3f) << c.Name;
    EXPECT_NEAR(at.y, c.End.y, 1e-3f) << c.Name;
    EXPECT_NEAR(at.z, c.End.z, 1e-3f) << c.Name;
    EXPECT_TRUE(m_movement->HasState(PlayerMovement::State::Active));
    EXPECT_TRUE(m_obstacles->Model().IsActive());
    EXPECT_TRUE(m_probe->Enabled());
    EXPECT_EQ(m_flash->Shows, 1);
}

// The saucer stands at (0, 5, 0): the end point is the start pushed `Magnitude` (2) away from the contact
// along the ground; a contact straight below has no such direction and the saucer comes back where it was.
INSTANTIATE_TEST_SUITE_P(Cases, BumpFixture,
                         ::testing::Values(BumpCase{"ahead", {1.0f, 4.0f, 0.0f}, {-2.0f, 5.0f, 0.0f}},
                                           BumpCase{"straight down", {0.0f, 4.0f, 0.0f}, {0.0f, 5.0f, 0.0f}}),
                         [](const auto& param) { return param.index == 0 ? "Ahead" : "StraightDown"; });

}  // namespace
}  // namespace Quellar::Scripts
