// Results and options of the physics queries (ray casts and overlap tests).
#pragma once

#include <glm/glm.hpp>

namespace engine {

class Collider;
class Rigidbody;

/// Whether a query reports trigger colliders.
enum class QueryTriggers { Collide, Ignore };

/// One place a ray met a collider. The pointers are valid until the next change of the scene tree;
/// read them in the call that made the query.
struct RaycastHit {
    Collider* HitCollider = nullptr;
    /// The body the collider is attached to, or null for a static collider.
    Rigidbody* HitRigidbody = nullptr;
    /// World position where the ray entered the collider.
    glm::vec3 Point{0.0f};
    /// Unit surface normal at `Point`, in world space.
    glm::vec3 Normal{0.0f};
    /// Distance from the ray's origin to `Point`, in world units.
    float Distance = 0.0f;
};

}  // namespace engine
