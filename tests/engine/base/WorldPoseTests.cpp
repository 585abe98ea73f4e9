// The split of a world matrix into position, rotation and scale.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/base/WorldPose.h"

namespace engine {
namespace {

// Builds world matrices from known position, rotation and scale, splits them with
// DecomposeWorldMatrix and checks the parts. The matrix is translation times rotation times scale,
// so scale applies first, along the object's own axes. The same function recomposes the result,
// which tests the rotation without comparing it directly.
glm::mat4 Compose(const glm::vec3& position, const glm::quat& rotation, const glm::vec3& scale) {
    return glm::scale(glm::translate(glm::mat4(1.0f), position) * glm::mat4_cast(rotation), scale);
}

TEST(WorldPose, SplitsAComposedMatrixBackIntoItsParts) {
    struct Case {
        const char* Name;
        glm::vec3 Scale;
        glm::vec3 ExpectedScale;
    };
    const glm::quat rotation = glm::angleAxis(glm::radians(30.0f), glm::normalize(glm::vec3(1, 2, 3)));
    // A matrix shows that it is mirrored, but not on which axis. Mirroring on Z equals mirroring
    // on X after a half turn about Y, so the split reports X and the rotation takes up the
    // difference.
    const Case cases[] = {
        {"uniform", {2, 2, 2}, {2, 2, 2}},
        {"non-uniform", {1, 3, 0.5f}, {1, 3, 0.5f}},
        {"mirrored on X", {-2, 1, 1}, {-2, 1, 1}},
        {"mirrored on Z carries the mirror on X", {1, 1, -1}, {-1, 1, 1}},
    };
    for (const Case& c : cases) {
        const glm::mat4 matrix = Compose({1, -2, 3}, rotation, c.Scale);
        const WorldPose pose = DecomposeWorldMatrix(matrix);
        EXPECT_EQ(pose.Position, glm::vec3(1, -2, 3)) << c.Name;
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(pose.Scale[i], c.ExpectedScale[i], 1e-5f) << c.Name << " axis " << i;
        }
        // Whatever the split, recomposing it gives the same matrix.
        const glm::mat4 again = Compose(pose.Position, pose.Rotation, pose.Scale);
        for (int col = 0; col < 4; ++col) {
            for (int row = 0; row < 4; ++row) {
                EXPECT_NEAR(again[col][row], matrix[col][row], 1e-5f) << c.Name;
            }
        }
    }
}

TEST(WorldPose, AZeroAxisGivesScaleZeroAndKeepsTheOtherAxes) {
    const WorldPose pose = DecomposeWorldMatrix(Compose({0, 0, 0}, glm::quat(1, 0, 0, 0), {0, 2, 3}));
    EXPECT_EQ(pose.Scale, glm::vec3(0, 2, 3));
    // A quaternion and its negative are the same rotation, so the absolute dot product is compared
    // with 1.
    EXPECT_NEAR(glm::abs(glm::dot(pose.Rotation, glm::quat(1, 0, 0, 0))), 1.0f, 1e-6f);
}

}  // namespace
}  // namespace engine
