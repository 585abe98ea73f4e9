// The physics world of one scene: stepping, contacts and their dispatch, layers, and queries.
#pragma once

#include "engine/core/SceneSystem.h"
#include "engine/physics/Layers.h"
#include "engine/physics/RaycastHit.h"

#include <glm/glm.hpp>

#include <memory>
#include <span>

namespace engine {

class Collider;
class Rigidbody;
class Scene;

/// The scene's physics, on Bullet. Add it when the scene is set up (`PhysicsWorld::Of(scene)`); a
/// collider or body enabled in a scene without one adds it.
///
/// Each fixed step (`OnFixedStep`, after the components' `OnFixedUpdate`), in this order:
/// 1. pending `MovePosition` / `MoveRotation` are written to the transforms;
/// 2. every collider and body is read from its transform (new, moved, re-parented, re-layered or
///    resized ones are brought up to date); forces, impulses and drag are applied;
/// 3. the simulation advances one fixed delta (no wall clock: the same inputs give the same poses);
/// 4. dynamic bodies write their poses to their objects (parents before children);
/// 5. contacts are gathered and compared with the previous step's, then dispatched.
///
/// Who touches whom: two colliders interact when their layers touch in the collision matrix (all
/// touch by default), they are not parts of the same body, and at least one is attached to a body.
/// If either is a trigger the pair reports trigger events (a trigger pushes nothing); two solids report
/// collision events when at least one body is dynamic. Static colliders never meet each other.
/// A trigger pair touches while the shapes overlap; a solid pair while they are within `ContactOffset`.
///
/// Events: enter on the first step of a contact, stay on every later step while it lasts (not on the
/// enter step), exit on the first step without it. Dispatch order after a step: all exits, then all
/// enters, then all stays; within each, pairs in the order their colliders were first enabled (lower
/// first, then by the other). For each pair, the first collider's side, then the other's. A side is
/// the components of the collider's object in order, then, when the collider belongs to a body on
/// another object, the components of the body's object. A stay reaches only the components whose type
/// overrides that stay hook, and a pair with none on either side makes no stay. A component receives events
/// while it is enabled, its object is active, and neither it nor its object (or an ancestor) has been asked
/// to be destroyed. An exception escaping a hook is logged with the component's type and dispatch goes on.
///
/// Removal: a collider that is disabled, deactivated or destroyed ends its contacts at once, with exit
/// events to every receiving component (so its own deactivated or destroyed side receives nothing, while
/// a body's object above it still does). They are delivered at once, or, when the removal happens in an
/// event hook, right after the event being delivered (which still reaches both sides). A contact ended
/// so is not reported again in that dispatch. A destroyed collider takes part until the end of the frame,
/// when it is removed. Turning a collider from trigger to solid (or back) ends the old kind of contact
/// with an exit and starts the new one with an enter, in the same step.
///
/// Sleeping: a body (dynamic or kinematic) that has moved slower than 0.1 units and 0.1 radians per
/// second for two seconds falls asleep together with everything it rests on or against; a sleeping body
/// is not simulated, and its object is no longer written. It wakes when a moving body touches it, when a
/// force, torque, impulse or velocity is given to it, when its pose is set (through its transform,
/// `MovePosition` or `MoveRotation`), when a kinematic body it touches moves, when its settings or any
/// of its colliders change, when gravity changes, and when a static collider near it is added, removed,
/// moved, resized or re-layered. Sleeping changes no event: a contact of sleeping bodies lasts (no exit,
/// no enter) and its stays go on every step, with the contact points it had when the bodies fell asleep.
/// Such a pair is not read from Bullet again until a side wakes, and it costs a step nothing more unless a
/// stay hook listens on one of its sides (then it is one stay, as for an awake pair).
class PhysicsWorld final : public SceneSystem {
public:
    /// Solid colliders closer than this (world units) count as touching.
    static constexpr float ContactOffset = 0.01f;
    /// Ray casts reach at most this far (an infinite distance means this).
    static constexpr float MaxRayDistance = 100000.0f;

    PhysicsWorld();
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    /// The scene's world, added when missing.
    static PhysicsWorld& Of(Scene& scene);

    /// World gravity, units per second squared; (0, -9.81, 0) unless set.
    glm::vec3 Gravity() const { return m_gravity; }
    void SetGravity(const glm::vec3& gravity);

    /// Whether colliders on layers `a` and `b` (0 to 31) touch; symmetric. Throws on a bad layer.
    void SetLayerCollision(int a, int b, bool touch);
    bool LayersCollide(int a, int b) const;

    /// The nearest collider on `mask` hit by the ray from `origin` along `direction` within
    /// `maxDistance`. False (and `hit` untouched) when nothing is hit or `direction` is zero. Equal
    /// distances go to the collider enabled first. A ray starting inside a collider does not hit it.
    bool Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit,
                 float maxDistance = MaxRayDistance, LayerMask mask = AllLayers,
                 QueryTriggers triggers = QueryTriggers::Collide);
    /// Every collider on `mask` the ray meets (once each), nearest first, written into `hits`; returns
    /// how many were written. With more hits than room, the nearest ones are kept.
    int RaycastAll(const glm::vec3& origin, const glm::vec3& direction, std::span<RaycastHit> hits,
                   float maxDistance = MaxRayDistance, LayerMask mask = AllLayers,
                   QueryTriggers triggers = QueryTriggers::Collide);
    /// The colliders on `mask` that overlap or touch the ball, nearest first (by the distance from
    /// `center` to each collider's closest point, then in the order they were enabled), written into
    /// `results`; returns how many were written.
    int OverlapSphere(const glm::vec3& center, float radius, std::span<Collider*> results,
                      LayerMask mask = AllLayers, QueryTriggers triggers = QueryTriggers::Collide);

    /// Queries see the poses of the last step plus colliders added since. This reads every transform
    /// now, so that queries also see objects moved since the last step.
    void SyncTransforms();

    /// Number of physics steps taken.
    long long StepCount() const { return m_stepCount; }

    void OnFixedStep(Scene& scene) override;

    struct Impl;

private:
    friend class Collider;
    friend class Rigidbody;

    void Register(Collider& collider);
    void Unregister(Collider& collider);
    void Register(Rigidbody& body);
    void Unregister(Rigidbody& body);

    std::unique_ptr<Impl> m_impl;
    glm::vec3 m_gravity{0.0f, -9.81f, 0.0f};
    long long m_stepCount = 0;
};

}  // namespace engine
