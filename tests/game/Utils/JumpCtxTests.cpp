// Jump settings: the default hop and the jump tween they start, in world or local space.
#include "game/Utils/JumpCtx.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace Quellar::Scripts {
namespace {

// Checks the default settings, then starts two tweens from one JumpCtx and steps a bare scene
// until both have ended. The two targets share a parent and differ in the last argument of Apply,
// so their end positions show which space the jump was measured in.
TEST(JumpCtx, TheDefaultIsOneHopOfHeightOneToTheOrigin) {
    const JumpCtx jump = JumpCtx::Default();
    EXPECT_EQ(jump.EndPosition, glm::vec3(0.0f));
    EXPECT_EQ(jump.JumpPower, 1.0f);
    EXPECT_EQ(jump.NumJumps, 1);
}

TEST(JumpCtx, ApplyHopsTheTransformToItsEndInWorldOrLocalSpace) {
    engine::Scene scene;
    engine::SceneObject& parent = scene.CreateObject("Parent");
    parent.GetTransform().SetPosition(glm::vec3(10.0f, 0.0f, 0.0f));
    engine::SceneObject& child = scene.CreateObject("Child", &parent);
    engine::SceneObject& other = scene.CreateObject("Other", &parent);

    // With the parent at x = 10, an end of x = 2 means world x = 2 for the first jump and 10 + 2 =
    // 12 for the second.
    const JumpCtx jump{glm::vec3(2.0f, 0.0f, 0.0f), 3.0f, 1};
    engine::Tween world = jump.Apply(child.GetTransform(), 1.0f, false);
    engine::Tween local = jump.Apply(other.GetTransform(), 1.0f, true);
    float highest = 0.0f;
    // 60 steps of 0.02 s make 1.2 s, enough to outlast the one-second tweens.
    for (int i = 0; i < 60; ++i) {
        scene.Step(1.0 / 50.0);
        highest = std::max(highest, child.GetTransform().Position().y);
    }
    EXPECT_TRUE(world.IsDone());
    EXPECT_TRUE(local.IsDone());
    // The height is sampled once a step and may miss the exact peak, hence the wider tolerance.
    EXPECT_NEAR(highest, 3.0f, 0.1f);
    EXPECT_NEAR(glm::distance(child.GetTransform().Position(), glm::vec3(2.0f, 0.0f, 0.0f)), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::distance(other.GetTransform().Position(), glm::vec3(12.0f, 0.0f, 0.0f)), 0.0f, 1e-4f);
}

}  // namespace
}  // namespace Quellar::Scripts
