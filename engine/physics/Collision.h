// What a collision hook receives: the other collider, the contact points and the relative motion.
#pragma once

#include <glm/glm.hpp>

#include <vector>

namespace engine {

class Collider;
class Rigidbody;

/// One point where two solid colliders touch, as seen by the receiving side.
struct ContactPoint {
    /// World position of the contact (midway between the two surfaces).
    glm::vec3 Point{0.0f};
    /// Unit normal pointing from the other collider toward this one (the way this side is pushed).
    glm::vec3 Normal{0.0f, 1.0f, 0.0f};
    /// Signed distance between the surfaces in world units; negative while they overlap.
    float Separation = 0.0f;
};

/// A contact between two solid colliders, as seen by one side. The pointers live for the call only.
struct Collision {
    /// The collider on the receiving side.
    Collider* ThisCollider = nullptr;
    /// The collider touched.
    Collider* OtherCollider = nullptr;
    /// The body the other collider is attached to, or null for a static collider.
    Rigidbody* OtherRigidbody = nullptr;
    /// The contact points of this step, in the order the narrow phase found them; empty on exit.
    std::vector<ContactPoint> Contacts;
    /// This side's linear velocity minus the other side's, at the start of the step that found the
    /// contact, in units per second (so on enter it is the speed of the impact). Zero for static sides.
    glm::vec3 RelativeVelocity{0.0f};
    /// Total impulse the solver applied to this side during the step, in newton-seconds.
    glm::vec3 Impulse{0.0f};
};

}  // namespace engine
