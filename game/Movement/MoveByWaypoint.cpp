// A behaviour that walks its target along authored waypoints.
#include "game/Movement/MoveByWaypoint.h"

#include <cmath>

#include <glm/gtx/norm.hpp>

#include "engine/tween/Tweens.h"

namespace Quellar::Scripts {

void MoveByWaypoint::OnCreated() {
    if (const ISpeedProvider* provider = m_speedConfig.Get()) {
        m_timedSpeed = TimedSpeed(*provider);
    }
}

void MoveByWaypoint::OnDestroyed() {
    m_tween.Kill();
}

void MoveByWaypoint::GiveControl() {
    if (!m_moveOnControlGiven) {
        return;
    }
    ABehavior::GiveControl();
    if (m_tween.IsActive()) {
        m_tween.Play();
    } else {
        MoveWithSpeed(m_timedSpeed.EvaluateAt(1.0f));
    }
}

void MoveByWaypoint::TakeControl() {
    ABehavior::TakeControl();
    if (m_tween.IsPlaying()) {
        m_tween.Pause();
    }
}

std::vector<engine::Transform*> MoveByWaypoint::WaypointsTransforms() const {
    std::vector<engine::Transform*> points;
    points.reserve(m_waypoints.size());
    for (const WaypointData& waypoint : m_waypoints) {
        if (engine::Transform* point = waypoint.Point.Get()) {
            points.push_back(point);
        }
    }
    return points;
}

float MoveByWaypoint::PathLength() const {
    const std::vector<engine::Transform*> points = WaypointsTransforms();
    float length = 0.0f;
    for (size_t i = 1; i < points.size(); ++i) {
        length += glm::distance(points[i - 1]->Position(), points[i]->Position());
    }
    return length;
}

void MoveByWaypoint::MoveWithSpeed(float speed) {
    // A speed of 0 would make the duration infinite (or 0 ÷ 0 for a route of no length): stand still.
    if (!(speed > 0.0f) || !std::isfinite(speed)) {
        return;
    }
    StartPath(PathLength() / speed);
}

void MoveByWaypoint::MoveWithSelectedSpeed() {
    MoveWithSpeed(m_timedSpeed.EvaluateAt(1.0f));
}

void MoveByWaypoint::Move() {
    float duration = 0.0f;
    for (const WaypointData& waypoint : m_waypoints) {
        duration += waypoint.TimeToNext;
    }
    StartPath(duration);
}

void MoveByWaypoint::StartPath(float duration) {
    engine::Transform* target = m_target.Get();
    if (!target) {
        return;
    }
    std::vector<glm::vec3> waypoints;
    for (const engine::Transform* point : WaypointsTransforms()) {
        waypoints.push_back(point->Position());
    }
    m_tween.Kill();
    m_pathPoints.clear();
    m_pathPoints.push_back(target->Position());
    m_pathPoints.insert(m_pathPoints.end(), waypoints.begin(), waypoints.end());

    engine::Ref<MoveByWaypoint> self(this);
    m_tween = engine::Tweens::Path(*target, std::move(waypoints), duration, engine::PathType::Linear, 10);
    m_tween.SetEase(engine::Ease::Linear)
        .OnWaypointChange([self](int index) {
            if (MoveByWaypoint* mover = self.Get()) {
                mover->OnWaypointChange(index);
            }
        })
        .OnComplete([self] {
            if (MoveByWaypoint* mover = self.Get()) {
                mover->OnPathComplete();
            }
        });
}

void MoveByWaypoint::OnWaypointChange(int index) {
    // `index` counts the path's points with the start as 0: leaving point i, the target sets out for
    // point i + 1 and turns to face that leg.
    if (index < 0 || static_cast<size_t>(index) + 1 >= m_pathPoints.size()) {
        return;
    }
    engine::Transform* target = m_target.Get();
    if (!target) {
        return;
    }
    const glm::vec3 direction =
        m_pathPoints[static_cast<size_t>(index) + 1] - m_pathPoints[static_cast<size_t>(index)];
    // Two points in one place give no direction to face: keep the heading rather than turn to nothing.
    if (glm::length2(direction) <= 1e-12f) {
        return;
    }
    engine::Tweens::Rotate(*target, engine::Transform::LookRotation(glm::normalize(direction)), m_rotateTime);
}

void MoveByWaypoint::OnPathComplete() {
    m_tween = engine::Tween();
    TakeControl();
    if (m_onComplete) {
        m_onComplete();
    }
}

}  // namespace Quellar::Scripts
