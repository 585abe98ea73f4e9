// A behaviour that walks its target along authored waypoints with a path tween.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/data/AssetRef.h"
#include "engine/tween/Tween.h"
#include "game/Movement/ABehavior.h"
#include "game/Movement/ISpeedProvider.h"
#include "game/Movement/TimedSpeed.h"

namespace Quellar::Scripts {

/// One stop of the route: where it is and the seconds to the next one (used by `Move`).
struct WaypointData {
    engine::Ref<engine::Transform> Point;
    float TimeToNext = 0.0f;

    template <class V>
    void VisitFields(V& v) {
        v("Point", Point);
        v("TimeToNext", TimeToNext);
    }
};

/// Moves `m_target` from where it stands through the waypoints' current positions (full 3D, straight
/// legs, even speed) and turns it to face each leg it sets out on over `m_rotateTime` seconds. Given
/// control, it resumes a paused path or starts a new one at the speed curve's end value; taking control
/// pauses it. At the end of a path it gives up control and calls the completion action.
class MoveByWaypoint : public ABehavior {
public:
    void GiveControl() override;
    void TakeControl() override;

    /// Starts a path whose duration is the route's length ÷ `speed`. A speed of 0 or less (or not a
    /// number) moves nothing: no path starts, and the behaviour keeps what control it has.
    void MoveWithSpeed(float speed);
    /// `MoveWithSpeed` at the speed curve's end value.
    void MoveWithSelectedSpeed();
    /// Starts a path whose duration is the sum of the waypoints' `TimeToNext`.
    void Move();
    void SetOnComplete(std::function<void()> action) { m_onComplete = std::move(action); }

    const std::vector<WaypointData>& Waypoints() const { return m_waypoints; }
    /// The points alone, in route order (gone ones left out).
    std::vector<engine::Transform*> WaypointsTransforms() const;
    /// The route's length: the straight distances between consecutive waypoints, in list order.
    float PathLength() const;
    /// The running (or paused) path, or an empty handle.
    const engine::Tween& PathTween() const { return m_tween; }
    const TimedSpeed& Speed() const { return m_timedSpeed; }

    MoveByWaypoint& SetTarget(engine::Transform& target) {
        m_target = engine::Ref<engine::Transform>(target);
        return *this;
    }
    MoveByWaypoint& SetWaypoints(std::vector<WaypointData> waypoints) {
        m_waypoints = std::move(waypoints);
        return *this;
    }
    MoveByWaypoint& SetMoveOnControlGiven(bool move) {
        m_moveOnControlGiven = move;
        return *this;
    }
    MoveByWaypoint& SetRotateTime(float seconds) {
        m_rotateTime = seconds;
        return *this;
    }
    /// Takes the provider's speed record now (a random one draws here).
    MoveByWaypoint& SetSpeedProvider(const ISpeedProvider& provider) {
        m_timedSpeed = TimedSpeed(provider);
        return *this;
    }

    void OnCreated() override;
    void OnDestroyed() override;

    template <class V>
    void VisitFields(V& v) {
        ABehavior::VisitFields(v);
        v("m_target", m_target);
        v("m_waypoints", m_waypoints);
        v("m_moveOnControlGiven", m_moveOnControlGiven);
        v("m_rotateTime", m_rotateTime);
        v("m_speedConfig", m_speedConfig);
    }

private:
    void StartPath(float duration);
    void OnWaypointChange(int index);
    void OnPathComplete();

    engine::Ref<engine::Transform> m_target;
    std::vector<WaypointData> m_waypoints;
    bool m_moveOnControlGiven = true;
    float m_rotateTime = 0.2f;
    engine::AssetRef<ISpeedProvider> m_speedConfig;
    TimedSpeed m_timedSpeed;
    engine::Tween m_tween;
    // The path's points as the running tween has them: where the target started, then each waypoint.
    std::vector<glm::vec3> m_pathPoints;
    std::function<void()> m_onComplete;
};

}  // namespace Quellar::Scripts
