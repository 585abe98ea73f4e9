// The knock-away force of an object.
#include "game/Objects/PhysicsDestroyConfig.h"

#include "engine/base/Random.h"

namespace Quellar::Scripts {

// Scales the impulse by a fixed or drawn speed, then adds a force that does not depend on the
// impulse.
glm::vec3 PhysicsDestroyContext::GetForce(const glm::vec3& impulse) const {
    const float speed = MinMaxExtensions::RandomOrValue(ImpulseSpeed, RandomImpulseSpeed);
    glm::vec3 additive = AdditiveForce;
    if (RandomAdditiveForce) {
        engine::Random& random = engine::Random::Shared();
        for (int axis = 0; axis < 3; ++axis) {
            // A force of 10 with mask 0.25 draws between 2.5 and 10; mask 1 leaves it at 10.
            additive[axis] =
                random.Range(AdditiveForce[axis] * AdditiveForceRandomMask[axis], AdditiveForce[axis]);
        }
    }
    return impulse * speed + additive;
}

}  // namespace Quellar::Scripts
