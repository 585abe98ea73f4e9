// A behaviour that drives its target along a spline and brakes for what blocks its way.
#include "game/Movement/MoveOverSpline.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "game/Utils/MathUtils.h"

namespace Quellar::Scripts {

// Turns a speed curve into distance travelled along a spline, one fixed step at a time.
// OnFixedUpdate checks the way with IsWayFree, picks a state and moves the curve's time forward or
// back, and MoveAlong then advances m_currentDistance and places the target. The state is chosen
// afresh on each driven step, while distance and curve time carry over until ResetState.
void MoveOverSpline::OnCreated() {
    if (const ISpeedProvider* provider = m_speedConfig.Get()) {
        m_timedSpeed = TimedSpeed(*provider);
    }
}

void MoveOverSpline::SetState(State state) {
    m_state = state;
    m_onStateChanged.Invoke(state);
}

void MoveOverSpline::ResetState() {
    // Raised before the two resets below, so a listener called here still reads the old distance
    // and speed.
    SetState(State::None);
    m_currentDistance = 0.0f;
    m_timedSpeed.Reset();
}

void MoveOverSpline::TakeControl() {
    ABehavior::TakeControl();
    // A finished run is kept until reset, so a mover handed control back does not set off again.
    if (m_state != State::Complete) {
        SetState(State::None);
    }
}

// Matches the collider's object or the rigidbody's, so a collider on a child object still counts
// as own when its reported body sits on the target.
bool MoveOverSpline::IsOwnBody(const engine::RaycastHit& hit) const {
    const engine::Transform* target = m_target.Get();
    if (!target) {
        return false;
    }
    const engine::SceneObject& own = target->GetObject();
    if (hit.HitCollider && &hit.HitCollider->GetObject() == &own) {
        return true;
    }
    return hit.HitRigidbody && &hit.HitRigidbody->GetObject() == &own;
}

bool MoveOverSpline::IsWayFree() {
    const engine::Transform* from = m_raycastTransform.Get();
    if (!from) {
        from = m_target.Get();
    }
    if (!from) {
        return true;
    }
    engine::PhysicsWorld& physics = engine::PhysicsWorld::Of(GetScene());
    const glm::vec3 origin = from->Position();
    const glm::vec3 forward = from->Forward();
    for (const MathUtils::Polar ray : MathUtils::GetSteppedAngles(
             m_raycastRays, m_raycastAngleOffset, m_minRaycastDistance, m_maxRaycastDistance)) {
        const glm::vec3 direction = glm::angleAxis(glm::radians(ray.Angle), MathUtils::Up) * forward;
        // Asks for all hits rather than the nearest, because the target's own collider may lie in
        // front of a real obstacle.
        const int hits = physics.RaycastAll(origin, direction, m_hitBuffer, ray.Radius, m_raycastLayer);
        for (int i = 0; i < hits; ++i) {
            if (!IsOwnBody(m_hitBuffer[static_cast<size_t>(i)])) {
                return false;
            }
        }
    }
    return true;
}

void MoveOverSpline::OnFixedUpdate() {
    // A finished run stays finished until `ResetState`.
    if (!IsActive() || m_state == State::Complete) {
        return;
    }
    State next = State::Acceleration;
    if (!m_ignoreRaycast && !IsWayFree()) {
        next = m_timedSpeed.Evaluate() <= StackedSpeed ? State::Stacked : State::Deceleration;
    }
    SetState(next);
    // A listener may have changed the state: what it reads now decides.
    const float fixedDelta = GetScene().GetTime().FixedDeltaTime();
    switch (m_state) {
        case State::Stacked:
            return;
        case State::Deceleration:
            // With a top speed of 10, a straight 0 to 1 curve over 2 s and a 0.02 s step, each
            // blocked step takes 0.1 off the speed.
            m_timedSpeed.Tick(-fixedDelta);
            break;
        case State::Acceleration:
            m_timedSpeed.Tick(fixedDelta);
            break;
        default:
            break;
    }
    MoveAlong(fixedDelta);
}

void MoveOverSpline::MoveAlong(float fixedDelta) {
    const engine::SplinePath* spline = m_spline.Get();
    engine::Transform* target = m_target.Get();
    if (!spline || !target) {
        return;
    }
    const float length = spline->Length();
    if (!(m_currentDistance < length)) {
        return;
    }
    // At distance 49.9 of 50, a speed of 10 and a 0.02 s step give 50.1, which is cut to 50 and
    // completes the run; the target keeps the pose of the step before.
    m_currentDistance = std::clamp(m_currentDistance + m_timedSpeed.Evaluate() * fixedDelta, 0.0f, length);
    if (m_currentDistance >= length) {
        SetState(State::Complete);
        return;
    }
    // The spline's own transform places its samples, so a turned or moved route carries its movers along.
    const glm::quat rotation = spline->WorldRotationAtDistance(m_currentDistance);
    target->SetRotation(rotation);
    // The offset turns with the spline: at a point turned 90 degrees about +y, an offset of (2, 0,
    // 0) becomes (0, 0, -2).
    target->SetPosition(spline->WorldPositionAtDistance(m_currentDistance) + rotation * m_splineOffset);
}

}  // namespace Quellar::Scripts
