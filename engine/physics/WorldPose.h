// Reading a scene object's world pose for physics: position, rotation and scale from its matrix.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>

namespace engine {

class SceneObject;

/// A world pose split into its parts. `Scale` may be negative on X when the matrix mirrors.
struct WorldPose {
    glm::vec3 Position{0.0f};
    glm::quat Rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 Scale{1.0f};
};

/// Splits a world matrix without skew into position, rotation and scale. A zero axis gives scale 0 on
/// that axis and the identity rotation for it.
WorldPose DecomposeWorldMatrix(const glm::mat4& matrix);

/// The object's world matrix, walking its parents once. `chain` receives a signature of the object
/// and its ancestors (their identities), which changes when the object or any ancestor is re-parented.
glm::mat4 WorldMatrixWithChain(const SceneObject& object, uint64_t& chain);

/// The chain signature of `object` given its parent's (0 for a root).
uint64_t ChainSignature(uint64_t parentChain, const SceneObject& object);

}  // namespace engine
