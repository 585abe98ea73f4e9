/*
 * Measures the three basis columns of a matrix, divides their lengths out and turns the remaining
 * axes into a unit quaternion.
 */
#include "engine/base/WorldPose.h"

#include <cmath>

namespace engine {

WorldPose DecomposeWorldMatrix(const glm::mat4& matrix) {
    WorldPose pose;
    pose.Position = glm::vec3(matrix[3]);
    glm::vec3 axes[3] = {glm::vec3(matrix[0]), glm::vec3(matrix[1]), glm::vec3(matrix[2])};
    const glm::vec3 identity[3] = {glm::vec3(1, 0, 0), glm::vec3(0, 1, 0), glm::vec3(0, 0, 1)};
    for (int i = 0; i < 3; ++i) {
        const float length = glm::length(axes[i]);
        pose.Scale[i] = length;
        axes[i] = length > 1e-12f ? axes[i] / length : identity[i];
    }
    if (glm::dot(glm::cross(axes[0], axes[1]), axes[2]) < 0.0f) {
        // A mirroring matrix: keep a proper rotation and carry the mirror on X.
        pose.Scale.x = -pose.Scale.x;
        // Negating one axis flips the determinant's sign: columns (-2,0,0), (0,1,0), (0,0,1) end
        // as scale (-2,1,1) with no rotation.
        axes[0] = -axes[0];
    }
    pose.Rotation = glm::normalize(glm::quat_cast(glm::mat3(axes[0], axes[1], axes[2])));
    return pose;
}

}  // namespace engine
