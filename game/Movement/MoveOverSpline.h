// A behaviour that drives its target along a spline and brakes for whatever its fan of rays sees ahead.
#pragma once

#include <array>
#include <cstdint>

#include <glm/glm.hpp>

#include "engine/anim/SplinePath.h"
#include "engine/base/EnumNames.h"
#include "engine/core/Transform.h"
#include "engine/data/AssetRef.h"
#include "engine/physics/Layers.h"
#include "engine/physics/RaycastHit.h"
#include "engine/reactive/Event.h"
#include "game/Movement/ABehavior.h"
#include "game/Movement/ISpeedProvider.h"
#include "game/Movement/TimedSpeed.h"

namespace Quellar::Scripts {

/// Each physics step while it holds control: with the way free (or rays ignored) it speeds up along
/// its speed curve; blocked, it slows down by the same curve and, once its speed is at most 0.001,
/// stands (`Stacked`) until the way clears. It moves `m_target` by speed × fixed step along the spline
/// and places it at the spline's point with the spline's rotation, plus `m_splineOffset` in the target's
/// own axes (x right, y up, z forward). At the spline's end it is `Complete` and stays so, given control
/// again or not, until `ResetState`.
class MoveOverSpline : public ABehavior {
public:
    enum class State : std::int32_t {
        None = 0,
        Stacked = 1,
        Acceleration = 2,
        Deceleration = 3,
        Complete = 4
    };

    /// Hits one fan can report.
    static constexpr int HitCapacity = 32;
    /// At or below this speed (units per second) a blocked mover stands.
    static constexpr float StackedSpeed = 0.001f;

    void Initialize() override { ResetState(); }
    /// State `None` (raised), distance 0, speed curve back to its start.
    void ResetState();
    /// Gives up control; the state becomes `None` (raised) unless the mover is `Complete`.
    void TakeControl() override;

    engine::SplinePath* Spline() const { return m_spline.Get(); }
    glm::vec3 SplineOffset() const { return m_splineOffset; }
    State CurrentState() const { return m_state; }
    /// World units along the spline.
    float CurrentDistance() const { return m_currentDistance; }
    /// Raised with the state each step it drives and on each reset.
    engine::Event<State>& OnStateChanged() { return m_onStateChanged; }
    const TimedSpeed& Speed() const { return m_timedSpeed; }

    MoveOverSpline& SetSpline(engine::SplinePath& spline) {
        m_spline = engine::Ref<engine::SplinePath>(spline);
        return *this;
    }
    MoveOverSpline& SetTarget(engine::Transform& target) {
        m_target = engine::Ref<engine::Transform>(target);
        return *this;
    }
    MoveOverSpline& SetSplineOffset(glm::vec3 offset) {
        m_splineOffset = offset;
        return *this;
    }
    MoveOverSpline& SetIgnoreRaycast(bool ignore) {
        m_ignoreRaycast = ignore;
        return *this;
    }
    /// The fan: `rays` rays `angleStep` degrees apart around the transform's forward, their lengths
    /// rising from `minDistance` at the sides to `maxDistance` in the middle, against `layers`.
    MoveOverSpline& SetRaycast(engine::Transform& from, std::int32_t rays, float angleStep, float minDistance,
                               float maxDistance, engine::LayerMask layers) {
        m_raycastTransform = engine::Ref<engine::Transform>(from);
        m_raycastRays = rays;
        m_raycastAngleOffset = angleStep;
        m_minRaycastDistance = minDistance;
        m_maxRaycastDistance = maxDistance;
        m_raycastLayer = layers;
        return *this;
    }
    /// Takes the provider's speed record now (a random one draws here).
    MoveOverSpline& SetSpeedProvider(const ISpeedProvider& provider) {
        m_timedSpeed = TimedSpeed(provider);
        return *this;
    }

    /// Whether no ray of the fan meets anything but the target's own body.
    bool IsWayFree();

    void OnCreated() override;
    void OnFixedUpdate() override;

    template <class V>
    void VisitFields(V& v) {
        ABehavior::VisitFields(v);
        v("m_spline", m_spline);
        v("m_target", m_target);
        v("m_splineOffset", m_splineOffset);
        v("m_ignoreRaycast", m_ignoreRaycast);
        v("m_raycastTransform", m_raycastTransform);
        v("m_raycastRays", m_raycastRays);
        v("m_raycastAngleOffset", m_raycastAngleOffset);
        v("m_minRaycastDistance", m_minRaycastDistance);
        v("m_maxRaycastDistance", m_maxRaycastDistance);
        v("m_raycastLayer", m_raycastLayer);
        v("m_speedConfig", m_speedConfig);
    }

private:
    void SetState(State state);
    void MoveAlong(float fixedDelta);
    bool IsOwnBody(const engine::RaycastHit& hit) const;

    engine::Event<State> m_onStateChanged;
    engine::Ref<engine::SplinePath> m_spline;
    engine::Ref<engine::Transform> m_target;
    glm::vec3 m_splineOffset{0.0f};
    bool m_ignoreRaycast = false;
    engine::Ref<engine::Transform> m_raycastTransform;
    std::int32_t m_raycastRays = 1;
    float m_raycastAngleOffset = 0.0f;
    float m_minRaycastDistance = 1.0f;
    float m_maxRaycastDistance = 1.0f;
    engine::LayerMask m_raycastLayer = engine::AllLayers;
    engine::AssetRef<ISpeedProvider> m_speedConfig;
    State m_state = State::None;
    std::array<engine::RaycastHit, HitCapacity> m_hitBuffer{};
    float m_currentDistance = 0.0f;
    TimedSpeed m_timedSpeed;
};

QUELLAR_ENUM_NAMES(MoveOverSpline::State, None, Stacked, Acceleration, Deceleration, Complete)

}  // namespace Quellar::Scripts
