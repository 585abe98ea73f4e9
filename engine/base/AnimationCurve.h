// An authored curve of keyframes evaluated as cubic Hermite segments, with wrap modes outside its keys.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/base/EnumNames.h"

namespace engine {

/// One key of an `AnimationCurve`: the value at a time and the slopes on either side of it.
struct Keyframe {
    float Time = 0.0f;
    float Value = 0.0f;
    /// Slope (value per unit of time) arriving at the key; infinity makes the segment before it a step.
    float InTangent = 0.0f;
    /// Slope leaving the key; infinity makes the segment after it a step (the key's value holds).
    float OutTangent = 0.0f;

    template <class V>
    void VisitFields(V& v) {
        v("Time", Time);
        v("Value", Value);
        v("InTangent", InTangent);
        v("OutTangent", OutTangent);
    }
};

/// How a curve continues before its first key or after its last one.
enum class CurveWrap {
    /// Holds the value of the nearest end key.
    Clamp,
    /// Repeats the span between the first and last keys.
    Loop,
    /// Repeats the span forwards, then backwards.
    PingPong,
};
QUELLAR_ENUM_NAMES(CurveWrap, Clamp, Loop, PingPong)

/// A function of time made of keyframes. Between two keys it is the cubic Hermite segment through their
/// values with the left key's out-tangent and the right key's in-tangent. Keys are kept sorted by time.
/// A value type: copy it freely.
class AnimationCurve {
public:
    AnimationCurve() = default;
    /// A curve of `keys`, sorted by time (keys of equal time keep their order).
    explicit AnimationCurve(std::vector<Keyframe> keys);

    /// The straight line from (t0, v0) to (t1, v1).
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    /// The line from (t0, v0) to (t1, v1) with flat tangents at both ends (smooth start and stop).
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
    /// The constant `value` from t0 to t1.
    static AnimationCurve Constant(float t0, float t1, float value);

    /// The value at `time`; 0 for a curve without keys, the key's value for a curve of one key.
    float Evaluate(float time) const;

    const std::vector<Keyframe>& Keys() const { return m_keys; }

    /// The authored fields: `Keys` (in any order; sorted once read), `PreWrap`, `PostWrap`.
    template <class V>
    void VisitFields(V& v) {
        v("Keys", m_keys);
        v("PreWrap", m_preWrap);
        v("PostWrap", m_postWrap);
    }
    void OnFieldsRead() { SetKeys(std::move(m_keys)); }
    /// Replaces the keys (sorted by time).
    void SetKeys(std::vector<Keyframe> keys);
    /// Inserts a key after any key of the same time; returns its index.
    std::size_t AddKey(const Keyframe& key);
    std::size_t KeyCount() const { return m_keys.size(); }

    CurveWrap PreWrap() const { return m_preWrap; }
    void SetPreWrap(CurveWrap wrap) { m_preWrap = wrap; }
    CurveWrap PostWrap() const { return m_postWrap; }
    void SetPostWrap(CurveWrap wrap) { m_postWrap = wrap; }

    /// Time of the first key (0 without keys).
    float StartTime() const { return m_keys.empty() ? 0.0f : m_keys.front().Time; }
    /// Time of the last key (0 without keys).
    float EndTime() const { return m_keys.empty() ? 0.0f : m_keys.back().Time; }

private:
    float EvaluateInside(float time) const;

    std::vector<Keyframe> m_keys;
    CurveWrap m_preWrap = CurveWrap::Clamp;
    CurveWrap m_postWrap = CurveWrap::Clamp;
};

}  // namespace engine
