// Reading a scene object's world matrix for physics, with a signature of its parent chain.
#pragma once

#include <glm/glm.hpp>

#include <cstdint>

#include "engine/base/WorldPose.h"

namespace engine {

class SceneObject;

/// The object's world matrix, walking its parents once. `chain` receives a signature of the object
/// and its ancestors (their identities), which changes when the object or any ancestor is re-parented.
glm::mat4 WorldMatrixWithChain(const SceneObject& object, uint64_t& chain);

/// The chain signature of `object` given its parent's (0 for a root).
uint64_t ChainSignature(uint64_t parentChain, const SceneObject& object);

}  // namespace engine
