// A world pose as position, rotation and scale, and its split from a matrix.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

/// A world pose split into its parts. `Scale` may be negative on X when the matrix mirrors.
struct WorldPose {
    glm::vec3 Position{0.0f};
    glm::quat Rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 Scale{1.0f};
};

/// Splits a world matrix without skew into position, rotation and scale. A zero axis gives scale 0 on
/// that axis and the identity rotation for it.
WorldPose DecomposeWorldMatrix(const glm::mat4& matrix);

}  // namespace engine
