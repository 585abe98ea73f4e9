// World matrices of scene objects and the signatures of their parent chains.
#include "engine/physics/WorldPose.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

#include <cmath>

namespace engine {
namespace {

uint64_t Mix(uint64_t hash, uint64_t value) {
    // splitmix64 finaliser over the running hash and the next identity.
    uint64_t z = hash ^ (value + 0x9E3779B97F4A7C15ull + (hash << 6) + (hash >> 2));
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

}  // namespace

uint64_t ChainSignature(uint64_t parentChain, const SceneObject& object) {
    return Mix(parentChain, (uint64_t{object.SlotIndex()} << 32) | object.SlotGeneration());
}

glm::mat4 WorldMatrixWithChain(const SceneObject& object, uint64_t& chain) {
    const SceneObject* parent = object.Parent();
    if (!parent) {
        chain = ChainSignature(0, object);
        return object.GetTransform().LocalMatrix();
    }
    uint64_t parentChain = 0;
    const glm::mat4 parentMatrix = WorldMatrixWithChain(*parent, parentChain);
    chain = ChainSignature(parentChain, object);
    return parentMatrix * object.GetTransform().LocalMatrix();
}

}  // namespace engine
