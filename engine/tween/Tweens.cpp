/*
 * Builds the ready-made transform tweens: moves, turns, jumps, punches, shakes, paths and
 * following. Each factory makes a driver, or a getter and setter pair, and passes it to the
 * scene's `TweenManager` with the transform as target. The drivers read their starting state in
 * `Start`, and `Apply` then computes the value from that state and the progress instead of adding
 * to the last frame's result. They hold transforms through `Ref` and skip the write when it yields
 * null. `Start` must therefore run before `Apply`, and also before `Distance` where a driver
 * measures from its start.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/ValueDriver.h"

namespace engine {
namespace {

constexpr float Pi = 3.14159265358979f;

// Which local channel of a transform an offset tween (punch, shake) moves.
enum class Channel { Position, Scale, Rotation };

// Reads a transform channel when the tween starts and writes start + offset (or start turned by offset
// Euler degrees) afterwards.
class ChannelOffset {
public:
    ChannelOffset(Transform& transform, Channel channel) : m_transform(transform), m_channel(channel) {}

    void Capture() {
        Transform* t = m_transform.Get();
        if (!t) {
            return;
        }
        // The rotation channel picks up the position here as well, but `Write` does not use it in
        // that case.
        m_startVector = m_channel == Channel::Scale ? t->LocalScale() : t->LocalPosition();
        m_startRotation = t->LocalRotation();
    }
    // Offsets are relative to the captured start, not to the current value. Repeated calls do not
    // add up, and a zero offset restores the start. Changes made to the same channel by other code
    // meanwhile are overwritten.
    void Write(const glm::vec3& offset) const {
        Transform* t = m_transform.Get();
        if (!t) {
            return;
        }
        switch (m_channel) {
            case Channel::Position:
                t->SetLocalPosition(m_startVector + offset);
                break;
            case Channel::Scale:
                t->SetLocalScale(m_startVector + offset);
                break;
            case Channel::Rotation:
                // The offset stands on the right of the product, so it turns about the transform's
                // own axes as they were at the start.
                t->SetLocalRotation(m_startRotation * Transform::FromEulerDegrees(offset));
                break;
        }
    }

private:
    Ref<Transform> m_transform;
    Channel m_channel;
    glm::vec3 m_startVector{0.0f};
    // The identity rotation, in w, x, y, z order.
    glm::quat m_startRotation{1.0f, 0.0f, 0.0f, 0.0f};
};

// A damped swing: out towards the punch, back past the start by `elasticity`, settling at the start.
class PunchDriver final : public ITweenDriver {
public:
    // `m_swings` counts half waves over the whole duration: a vibrato of 10 for 0.5 seconds gives
    // 5. At least one is kept, so that a very short punch still goes out and back.
    PunchDriver(ChannelOffset target, const glm::vec3& punch, float duration, float vibrato, float elasticity)
        : m_target(target),
          m_punch(punch),
          m_swings(std::max(1.0f, vibrato * duration)),
          m_elasticity(std::clamp(elasticity, 0.0f, 1.0f)) {}

    void Start() override { m_target.Capture(); }
    void Apply(double progress, int) override {
        const auto eased = static_cast<float>(progress);
        // An ease that overshoots is held to the range; past 1 the damping factor in the last line
        // would turn negative and flip the swing.
        const float t = std::clamp(eased, 0.0f, 1.0f);
        float wave = std::sin(Pi * m_swings * t);
        if (wave < 0.0f) {
            // Scales the backward half waves only: 0 removes the swing past the start, 1 makes it
            // as strong as the forward one. With 5 half waves and elasticity 0.5, progress 0.1
            // gives 0.9 of the punch and progress 0.3 gives 0.7 * -0.5 = -0.35 of it.
            wave *= m_elasticity;
        }
        // The factor `1 - t` damps the swing and also brings the offset to zero at the end when
        // `m_swings` is not a whole number and the sine is not zero there.
        m_target.Write(m_punch * ((1.0f - t) * wave));
    }

private:
    ChannelOffset m_target;
    glm::vec3 m_punch;
    float m_swings;
    float m_elasticity;
};

// Turns `direction` by `degrees` about an axis at right angles to it (`axisHint` picks which one).
glm::vec3 TurnAway(const glm::vec3& direction, float degrees, const glm::vec3& axisHint) {
    glm::vec3 axis = glm::cross(direction, axisHint);
    // A hint parallel to the direction gives a cross product near zero, which cannot be
    // normalised. World up replaces it, or the x axis when the direction itself is nearly
    // vertical, so the second product has a usable length.
    if (glm::length(axis) < 1e-4f) {
        axis = glm::cross(direction, std::abs(direction.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0));
    }
    return glm::angleAxis(glm::radians(degrees), glm::normalize(axis)) * direction;
}

// Swings between points worked out when it starts: from the start, through one point per swing, back to
// the start.
class ShakeDriver final : public ITweenDriver {
public:
    // At least two swings are needed to have one point between the two zero ends. A vibrato of 10
    // for 0.5 seconds gives 5 swings, hence 6 points with 4 of them away from the start.
    ShakeDriver(ChannelOffset target, float duration, const glm::vec3& strength, float vibrato,
                float randomness, bool fadeOut, ShakeRandomness mode, Random& random)
        : m_target(target),
          m_random(random),
          m_strength(strength),
          m_swings(std::max(2, static_cast<int>(std::lround(vibrato * duration)))),
          m_randomness(std::clamp(randomness, 0.0f, 180.0f)),
          m_fadeOut(fadeOut),
          m_mode(mode) {}

    // Draws all random numbers up front. `Apply` then depends on the progress alone, so seeking or
    // playing backwards retraces the same shake.
    void Start() override {
        m_target.Capture();
        Random& random = m_random;
        m_points.assign(static_cast<size_t>(m_swings) + 1, glm::vec3(0.0f));
        glm::vec3 direction = random.OnUnitSphere();
        // Drawn in both modes, though `Full` does not use it, so that mode consumes this draw as
        // well.
        const glm::vec3 harmonicAxis = random.OnUnitSphere();
        // Leaves out the first and last point, which stay zero so that the shake begins and ends
        // at the captured start.
        for (int i = 1; i < m_swings; ++i) {
            // `Full` picks a new angle for each point within plus or minus the randomness. The
            // other mode turns by half of it each time, about the one axis drawn above unless that
            // is parallel to the direction.
            const float turn = m_mode == ShakeRandomness::Full ? random.Range(-m_randomness, m_randomness)
                                                               : m_randomness * 0.5f;
            const glm::vec3 hint = m_mode == ShakeRandomness::Full ? random.OnUnitSphere() : harmonicAxis;
            // Reverses the last direction before turning it, so with a randomness of 0 the points
            // alternate between two opposite sides. Normalising keeps rounding errors from
            // building up over many points.
            direction = glm::normalize(TurnAway(-direction, turn, hint));
            // The first point has full strength and the later ones fall off evenly: 5 swings give
            // 1, 0.8, 0.6 and 0.4.
            const float fade =
                m_fadeOut ? 1.0f - static_cast<float>(i - 1) / static_cast<float>(m_swings) : 1.0f;
            // Multiplied per component, so a strength of zero on an axis keeps that axis still.
            m_points[static_cast<size_t>(i)] = direction * m_strength * fade;
        }
    }
    void Apply(double progress, int) override {
        const auto eased = static_cast<float>(progress);
        const float scaled = std::clamp(eased, 0.0f, 1.0f) * static_cast<float>(m_swings);
        // At progress 1 `scaled` equals the number of swings, which would make `index + 1` run
        // past the points. The cap stays on the last segment with `f` at 1, which lands on the
        // final zero point. With 5 swings, progress 0.5 gives 2.5: halfway between points 2 and 3.
        const int index = std::min(m_swings - 1, static_cast<int>(scaled));
        const float f = scaled - static_cast<float>(index);
        const glm::vec3& a = m_points[static_cast<size_t>(index)];
        const glm::vec3& b = m_points[static_cast<size_t>(index) + 1];
        m_target.Write(a + (b - a) * f);
    }

private:
    ChannelOffset m_target;
    Random& m_random;  // the manager's, which owns this driver
    glm::vec3 m_strength;
    int m_swings;
    float m_randomness;
    bool m_fadeOut;
    ShakeRandomness m_mode;
    std::vector<glm::vec3> m_points;  // m_swings + 1 points; the first and last are zero
};

// Blends Euler angles (so a turn past 360 degrees spins).
class EulerDriver final : public ITweenDriver {
public:
    // `local` chooses the space for both the read in `Start` and the write in `Apply`, so start
    // and end are compared in the same space.
    EulerDriver(Transform& transform, const glm::vec3& end, bool local)
        : m_transform(transform), m_end(end), m_local(local) {}

    void Start() override {
        if (Transform* t = m_transform.Get()) {
            m_start = m_local ? t->LocalEulerAngles() : t->EulerAngles();
        }
    }
    // The length of the change in degrees over all three axes together. It needs the angles read
    // by `Start`.
    float Distance() const override { return glm::length(m_end - m_start); }
    void Apply(double progress, int increments) override {
        const auto eased = static_cast<float>(progress);
        Transform* t = m_transform.Get();
        if (!t) {
            return;
        }
        const glm::vec3 change = m_end - m_start;
        // Blends the plain numbers without wrapping: from 0 to 720, progress 0.5 gives 360, and
        // from 350 to 10 it turns back through 340 degrees. Each increment adds the whole change
        // once more.
        const glm::vec3 angles = m_start + change * (static_cast<float>(increments) + eased);
        if (m_local) {
            t->SetLocalEulerAngles(angles);
        } else {
            t->SetEulerAngles(angles);
        }
    }

private:
    Ref<Transform> m_transform;
    glm::vec3 m_start{0.0f};
    glm::vec3 m_end;
    bool m_local;
};

// Moves along [start, waypoints...] at an even speed (by arc length).
class PathDriver final : public ITweenDriver {
public:
    // The waypoints do not include the starting position, which `Start` puts in front of them. The
    // resolution is raised to at least 1, as it later serves as a divisor.
    PathDriver(Transform& transform, std::vector<glm::vec3> waypoints, PathType type, int resolution)
        : m_transform(transform),
          m_waypoints(std::move(waypoints)),
          m_type(type),
          m_resolution(std::max(1, resolution)) {}

    void SetCore(TweenCore& core) { m_core = &core; }

    // Measures the path by walking it in short steps. The table gets one entry for the start plus
    // one per step: two curved segments at a resolution of 10 give 21 entries.
    void Start() override {
        Transform* t = m_transform.Get();
        m_points.clear();
        m_points.push_back(t ? t->Position() : glm::vec3(0.0f));
        m_points.insert(m_points.end(), m_waypoints.begin(), m_waypoints.end());
        // Arc length at each sample: one sample per segment end for a line, `resolution` per segment for
        // a curve.
        const int samplesPerSegment = m_type == PathType::Linear ? 1 : m_resolution;
        m_samples.assign(1, 0.0f);
        glm::vec3 previous = m_points.front();
        for (size_t segment = 0; segment + 1 < m_points.size(); ++segment) {
            for (int k = 1; k <= samplesPerSegment; ++k) {
                const glm::vec3 p =
                    PointOn(segment, static_cast<float>(k) / static_cast<float>(samplesPerSegment));
                // Each entry adds a length that is not negative, so the table is sorted, which the
                // binary search in `Apply` requires. On a curve the sum of chords approximates the
                // true length, closer with a higher resolution.
                m_samples.push_back(m_samples.back() + glm::length(p - previous));
                previous = p;
            }
        }
        m_samplesPerSegment = samplesPerSegment;
        // Matches no real index, so the first `Apply` reports where the path begins.
        m_lastIndex = -1;
    }
    // The last table entry is the total length; before `Start` the table is empty and the result
    // is 0.
    float Distance() const override { return m_samples.empty() ? 0.0f : m_samples.back(); }

    void Apply(double progress, int increments) override {
        const auto eased = static_cast<float>(progress);
        Transform* t = m_transform.Get();
        if (!t || m_points.empty()) {
            return;
        }
        const float length = Distance();
        const float distance = std::clamp(eased, 0.0f, 1.0f) * length;
        const size_t segments = m_points.size() - 1;
        // Preset to the end of the path. This is kept when the full length is reached, and also
        // when the path has no length at all, since 0 is not below 0.
        glm::vec3 position = m_points.back();
        int index = static_cast<int>(m_points.size()) - 1;
        // With `distance` strictly below the last entry the search finds a larger one, so `sample
        // + 1` stays inside the table.
        if (segments > 0 && distance < length) {
            // The first sample beyond `distance`.
            const auto after = std::upper_bound(m_samples.begin(), m_samples.end(), distance);
            // The first entry is 0 and `distance` is not negative, so the search result lies past
            // the first entry and the subtraction cannot wrap.
            const size_t sample = static_cast<size_t>(after - m_samples.begin()) - 1;
            const float span = m_samples[sample + 1] - m_samples[sample];
            const float within = span > 0.0f ? (distance - m_samples[sample]) / span : 0.0f;
            // Turns the table position back into a segment and a parameter on it. At a resolution
            // of 10, sample 13 with `within` at 0.5 is segment 1 and `u` = (3 + 0.5) / 10 = 0.35.
            const size_t segment = sample / static_cast<size_t>(m_samplesPerSegment);
            const float u = (static_cast<float>(sample % static_cast<size_t>(m_samplesPerSegment)) + within) /
                            static_cast<float>(m_samplesPerSegment);
            position = PointOn(segment, u);
            index = static_cast<int>(segment);
        } else if (segments == 0) {
            index = 0;
        }
        // Shifts the path by its overall displacement once per increment, so that a further round
        // begins where the one before it ended.
        position += (m_points.back() - m_points.front()) * static_cast<float>(increments);
        t->SetPosition(position);
        // Reports the index of the last point reached when it differs from the one before. A step
        // that crosses several points reports just the newest. The transform is placed and the
        // index stored first, so the callback sees the new position and a nested `Apply` does not
        // report the same point again.
        if (index != m_lastIndex) {
            m_lastIndex = index;
            if (m_core) {
                m_core->InvokeWaypoint(index);
            }
        }
    }
    // Forgets the last report, so a new loop announces its first index even when the previous loop
    // stopped on the same one.
    void OnRestartLoop() override { m_lastIndex = -1; }

private:
    // A uniform Catmull-Rom curve for the types other than linear: it passes through `p1` at `u` =
    // 0 and `p2` at `u` = 1, and the neighbours `p0` and `p3` shape the tangents.
    glm::vec3 PointOn(size_t segment, float u) const {
        const glm::vec3& p1 = m_points[segment];
        const glm::vec3& p2 = m_points[segment + 1];
        if (m_type == PathType::Linear) {
            return p1 + (p2 - p1) * u;
        }
        // Ends are extended by mirroring their neighbour.
        const glm::vec3 p0 = segment > 0 ? m_points[segment - 1] : p1 * 2.0f - p2;
        // Past the last point the neighbour is made up: with `p1` at 2 and `p2` at 5 it is 8,
        // which continues the segment in a straight line.
        const glm::vec3 p3 = segment + 2 < m_points.size() ? m_points[segment + 2] : p2 * 2.0f - p1;
        const float u2 = u * u;
        const float u3 = u2 * u;
        return 0.5f * (2.0f * p1 + (p2 - p0) * u + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * u2 +
                       (3.0f * p1 - p0 - 3.0f * p2 + p3) * u3);
    }

    Ref<Transform> m_transform;
    std::vector<glm::vec3> m_waypoints;
    PathType m_type;
    int m_resolution;
    int m_samplesPerSegment = 1;
    std::vector<glm::vec3> m_points;
    // Running arc lengths, starting with 0; `m_samplesPerSegment` entries follow for each segment.
    std::vector<float> m_samples;
    int m_lastIndex = -1;
    TweenCore* m_core = nullptr;  // the tween that owns this driver (outlives it)
};

// Follows a moving target: tweens the offset from the target and places the transform by it.
class FollowDriver final : public ITweenDriver {
public:
    FollowDriver(Transform& transform, Transform& target, const glm::vec3& offset)
        : m_transform(transform), m_target(target), m_endOffset(offset) {}

    // Records how far the transform is from the target now. If the target is already gone its
    // position counts as the origin, and the start offset is then the transform's own world
    // position.
    void Start() override {
        Transform* t = m_transform.Get();
        if (Transform* target = m_target.Get()) {
            m_targetPosition = target->Position();
        }
        m_startOffset = t ? t->Position() - m_targetPosition : glm::vec3(0.0f);
    }
    float Distance() const override { return glm::length(m_endOffset - m_startOffset); }
    void Apply(double progress, int) override {
        const auto eased = static_cast<float>(progress);
        Transform* t = m_transform.Get();
        if (!t) {
            return;
        }
        // Refreshed on each call so the motion follows a moving target. Once the target is gone
        // the last known position stays in use and the tween finishes there.
        if (Transform* target = m_target.Get()) {
            m_targetPosition = target->Position();
        }
        // With the target at 10, a start offset of -4 and an end offset of 2, progress 0.5 gives
        // 10 - 4 + 3 = 9. At progress 1 the transform sits at the target plus the end offset,
        // wherever the target has moved to. The offset is in world axes and does not turn with the
        // target.
        t->SetPosition(m_targetPosition + m_startOffset + (m_endOffset - m_startOffset) * eased);
    }

private:
    Ref<Transform> m_transform;
    Ref<Transform> m_target;
    glm::vec3 m_endOffset;
    glm::vec3 m_startOffset{0.0f};
    glm::vec3 m_targetPosition{0.0f};
};

TweenManager& ManagerOf(Transform& transform) {
    return TweenManager::Of(transform.GetScene());
}

// Takes the accessors as member pointers, so the world position, local position and local scale
// tweens share this code. The pair passed in must address the same property, or the tween would
// start from an unrelated value.
Tween Vector3(Transform& transform, glm::vec3 (Transform::*get)() const,
              void (Transform::*set)(const glm::vec3&), const glm::vec3& to, float duration) {
    return Tweens::To<glm::vec3>(
        transform, Tweens::Getter<glm::vec3>(transform, [get](Transform& t) { return (t.*get)(); }),
        Tweens::Setter<glm::vec3>(transform, [set](Transform& t, const glm::vec3& v) { (t.*set)(v); }), to,
        duration);
}

Tween Rotation(Transform& transform, const glm::vec3& degrees, float duration, RotateMode mode, bool local) {
    // This mode blends angles, because a quaternion cannot tell 360 degrees from none. The other
    // modes blend quaternions along the shortest path, so a turn of 350 degrees from rest goes 10
    // degrees the other way.
    if (mode == RotateMode::FastBeyond360) {
        return ManagerOf(transform).Create(std::make_unique<EulerDriver>(transform, degrees, local), duration,
                                           &transform);
    }
    const glm::quat end = Transform::FromEulerDegrees(degrees);
    if (local) {
        return Tweens::To<glm::quat>(
            transform, Tweens::Getter<glm::quat>(transform, [](Transform& t) { return t.LocalRotation(); }),
            Tweens::Setter<glm::quat>(transform,
                                      [](Transform& t, const glm::quat& q) { t.SetLocalRotation(q); }),
            end, duration);
    }
    return Tweens::Rotate(transform, end, duration);
}

// Getter and setter are chosen by the same flag, so `end` is read in local space for local jumps
// and in world space otherwise.
Tween JumpOn(Transform& transform, const glm::vec3& end, float power, int jumps, float duration,
             bool snapping, bool local) {
    std::function<glm::vec3()> getter =
        local ? Tweens::Getter<glm::vec3>(transform, [](Transform& t) { return t.LocalPosition(); })
              : Tweens::Getter<glm::vec3>(transform, [](Transform& t) { return t.Position(); });
    std::function<void(const glm::vec3&)> setter =
        local ? Tweens::Setter<glm::vec3>(transform,
                                          [](Transform& t, const glm::vec3& v) { t.SetLocalPosition(v); })
              : Tweens::Setter<glm::vec3>(transform,
                                          [](Transform& t, const glm::vec3& v) { t.SetPosition(v); });
    return ManagerOf(transform).Create(std::make_unique<JumpDriver<glm::vec3>>(
                                           std::move(getter), std::move(setter), end, power, jumps, snapping),
                                       duration, &transform);
}

Tween Punch(Transform& transform, Channel channel, const glm::vec3& punch, float duration, float vibrato,
            float elasticity) {
    // The driver shapes the swing itself. The linear ease replaces the manager's default, which
    // would otherwise squeeze the swings together at one end.
    return ManagerOf(transform)
        .Create(std::make_unique<PunchDriver>(ChannelOffset(transform, channel), punch, duration, vibrato,
                                              elasticity),
                duration, &transform)
        .SetEase(Ease::Linear);
}

Tween Shake(Transform& transform, Channel channel, float duration, const glm::vec3& strength, float vibrato,
            float randomness, bool fadeOut, ShakeRandomness mode) {
    // The generator comes from the same manager that will own the driver, which is what keeps the
    // reference held by `ShakeDriver` valid.
    TweenManager& manager = ManagerOf(transform);
    return manager
        .Create(std::make_unique<ShakeDriver>(ChannelOffset(transform, channel), duration, strength, vibrato,
                                              randomness, fadeOut, mode, manager.ShakeRandom()),
                duration, &transform)
        .SetEase(Ease::Linear);
}

}  // namespace

Tween Tweens::Virtual(Scene& scene, float from, float to, float duration,
                      std::function<void(float)> onValue) {
    return TweenManager::Of(scene).Virtual(from, to, duration, std::move(onValue));
}

Tween Tweens::DelayedCall(Scene& scene, float seconds, std::function<void()> callback, Object* owner) {
    return TweenManager::Of(scene).DelayedCall(seconds, std::move(callback), owner);
}

Sequence Tweens::CreateSequence(Scene& scene) {
    return TweenManager::Of(scene).CreateSequence();
}

int Tweens::Kill(Component& target, bool complete) {
    return TweenManager::Of(target.GetScene()).Kill(target, complete);
}

// Tweens made by the factories here are tied to the `Transform`, not to the object holding it, so
// matching the object alone would miss them. The result adds up the kills for the object and for
// each of its components.
int Tweens::Kill(SceneObject& target, bool complete) {
    TweenManager& manager = TweenManager::Of(target.GetScene());
    int killed = manager.Kill(target, complete);
    // By index: a kill callback may add components.
    for (size_t i = 0; i < target.Components().size(); ++i) {
        killed += manager.Kill(*target.Components()[i], complete);
    }
    return killed;
}

Tween Tweens::Move(Transform& transform, const glm::vec3& to, float duration) {
    return Vector3(transform, &Transform::Position, &Transform::SetPosition, to, duration);
}

Tween Tweens::LocalMove(Transform& transform, const glm::vec3& to, float duration) {
    return Vector3(transform, &Transform::LocalPosition, &Transform::SetLocalPosition, to, duration);
}

Tween Tweens::Scale(Transform& transform, const glm::vec3& to, float duration) {
    return Vector3(transform, &Transform::LocalScale, &Transform::SetLocalScale, to, duration);
}

Tween Tweens::Rotate(Transform& transform, const glm::vec3& degrees, float duration, RotateMode mode) {
    return Rotation(transform, degrees, duration, mode, false);
}

Tween Tweens::LocalRotate(Transform& transform, const glm::vec3& degrees, float duration, RotateMode mode) {
    return Rotation(transform, degrees, duration, mode, true);
}

// Shares the name of the Euler overload but takes no mode: a quaternion end is reached by the
// shortest path, so full spins need the other one.
Tween Tweens::Rotate(Transform& transform, const glm::quat& rotation, float duration) {
    return Tweens::To<glm::quat>(
        transform, Getter<glm::quat>(transform, [](Transform& t) { return t.Rotation(); }),
        Setter<glm::quat>(transform, [](Transform& t, const glm::quat& q) { t.SetRotation(q); }), rotation,
        duration);
}

Tween Tweens::Jump(Transform& transform, const glm::vec3& end, float power, int jumps, float duration,
                   bool snapping) {
    return JumpOn(transform, end, power, jumps, duration, snapping, false);
}

Tween Tweens::LocalJump(Transform& transform, const glm::vec3& end, float power, int jumps, float duration,
                        bool snapping) {
    return JumpOn(transform, end, power, jumps, duration, snapping, true);
}

Tween Tweens::PunchPosition(Transform& transform, const glm::vec3& punch, float duration, float vibrato,
                            float elasticity) {
    return Punch(transform, Channel::Position, punch, duration, vibrato, elasticity);
}

Tween Tweens::PunchScale(Transform& transform, const glm::vec3& punch, float duration, float vibrato,
                         float elasticity) {
    return Punch(transform, Channel::Scale, punch, duration, vibrato, elasticity);
}

// `punch` is in Euler degrees here, applied about the transform's own axes on top of the starting
// rotation.
Tween Tweens::PunchRotation(Transform& transform, const glm::vec3& punch, float duration, float vibrato,
                            float elasticity) {
    return Punch(transform, Channel::Rotation, punch, duration, vibrato, elasticity);
}

Tween Tweens::ShakePosition(Transform& transform, float duration, const glm::vec3& strength, float vibrato,
                            float randomness, bool fadeOut, ShakeRandomness mode) {
    return Shake(transform, Channel::Position, duration, strength, vibrato, randomness, fadeOut, mode);
}

// `strength` is the largest swing in degrees for each axis.
Tween Tweens::ShakeRotation(Transform& transform, float duration, const glm::vec3& strength, float vibrato,
                            float randomness, bool fadeOut, ShakeRandomness mode) {
    return Shake(transform, Channel::Rotation, duration, strength, vibrato, randomness, fadeOut, mode);
}

// `strength` is added to the starting scale rather than multiplied with it: from a scale of 1, a
// strength of 0.2 stays between 0.8 and 1.2.
Tween Tweens::ShakeScale(Transform& transform, float duration, const glm::vec3& strength, float vibrato,
                         float randomness, bool fadeOut, ShakeRandomness mode) {
    return Shake(transform, Channel::Scale, duration, strength, vibrato, randomness, fadeOut, mode);
}

// Keeps the manager's default ease, and the even speed along the path holds for linear progress;
// add a linear ease to the returned tween for a constant speed.
Tween Tweens::Path(Transform& transform, std::vector<glm::vec3> waypoints, float duration, PathType type,
                   int resolution) {
    auto driver = std::make_unique<PathDriver>(transform, std::move(waypoints), type, resolution);
    // Taken before the driver moves into the tween. The core needed by `SetCore` exists only after
    // `Create`, which does not start the driver, so the link is in place before the first waypoint
    // report.
    PathDriver& path = *driver;
    Tween tween = ManagerOf(transform).Create(std::move(driver), duration, &transform);
    path.SetCore(*tween.Core());
    return tween;
}

// Tied to the moving transform, not to the one it follows, so deleting the followed one does not
// end the tween.
Tween Tweens::MoveTarget(Transform& transform, Transform& target, const glm::vec3& offset, float duration) {
    return ManagerOf(transform).Create(std::make_unique<FollowDriver>(transform, target, offset), duration,
                                       &transform);
}

}  // namespace engine
