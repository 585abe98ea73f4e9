/*
 * Stores keyframes in time order and evaluates the curve between them as cubic Hermite segments.
 * Evaluate settles empty and single-key curves, folds a time outside the keys by the wrap mode of
 * that side, and hands the result to EvaluateInside, which finds the segment by binary search.
 * That search needs sorted keys, which SetKeys and AddKey maintain; the constructor and the static
 * builders go through SetKeys.
 */
#include "engine/base/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

bool TimeLess(const Keyframe& a, const Keyframe& b) {
    return a.Time < b.Time;
}

// Folds `time` into [start, end] by the wrap mode; only called when the span is positive.
float WrapTime(float time, float start, float end, CurveWrap wrap) {
    const float span = end - start;
    switch (wrap) {
        case CurveWrap::Clamp:
            return std::clamp(time, start, end);
        case CurveWrap::Loop: {
            // fmod keeps the sign of its first argument, so times before the start need one span
            // added: with keys from 0 to 2, -0.5 becomes 1.5.
            float offset = std::fmod(time - start, span);
            if (offset < 0.0f) {
                offset += span;
            }
            return start + offset;
        }
        case CurveWrap::PingPong: {
            float offset = std::fmod(time - start, 2.0f * span);
            if (offset < 0.0f) {
                offset += 2.0f * span;
            }
            // The second half of the double span runs backwards: with keys from 0 to 2, time 3
            // maps to 1.
            return start + (offset <= span ? offset : 2.0f * span - offset);
        }
    }
    return std::clamp(time, start, end);
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) {
    SetKeys(std::move(keys));
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
    return AnimationCurve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve({{t0, v0, 0.0f, 0.0f}, {t1, v1, 0.0f, 0.0f}});
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
    return AnimationCurve({{t0, value, 0.0f, 0.0f}, {t1, value, 0.0f, 0.0f}});
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
    m_keys = std::move(keys);
    std::stable_sort(m_keys.begin(), m_keys.end(), TimeLess);
}

size_t AnimationCurve::AddKey(const Keyframe& key) {
    const auto at = std::upper_bound(m_keys.begin(), m_keys.end(), key, TimeLess);
    return static_cast<size_t>(m_keys.insert(at, key) - m_keys.begin());
}

float AnimationCurve::Evaluate(float time) const {
    if (m_keys.empty()) {
        return 0.0f;
    }
    // NaN compares false with every key, so the search in EvaluateInside would end past the last
    // one.
    if (m_keys.size() == 1 || std::isnan(time)) {
        return m_keys.front().Value;
    }
    const float start = m_keys.front().Time;
    const float end = m_keys.back().Time;
    // Keys that all share one time leave no span to fold into, and fmod by zero would give NaN.
    if (end > start) {
        if (time < start) {
            time = WrapTime(time, start, end, m_preWrap);
        } else if (time > end) {
            time = WrapTime(time, start, end, m_postWrap);
        }
    }
    return EvaluateInside(time);
}

float AnimationCurve::EvaluateInside(float time) const {
    // These two exits leave a time strictly between the end keys, so the search below has a key on
    // both sides.
    if (time <= m_keys.front().Time) {
        return m_keys.front().Value;
    }
    if (time >= m_keys.back().Time) {
        return m_keys.back().Value;
    }
    // The first key after `time`; its predecessor starts the segment.
    const auto after = std::upper_bound(m_keys.begin(), m_keys.end(), Keyframe{time, 0, 0, 0}, TimeLess);
    const Keyframe& a = *(after - 1);
    const Keyframe& b = *after;
    const float dt = b.Time - a.Time;
    if (dt <= 0.0f) {
        return b.Value;
    }
    if (std::isinf(a.OutTangent) || std::isinf(b.InTangent)) {
        return a.Value;
    }
    // Tangents are slopes per unit of time, hence the factor dt below. EaseInOut(0, 0, 2, 1) at
    // time 0.5 has s = 0.25 and gives 0.15625.
    const float s = (time - a.Time) / dt;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    return h00 * a.Value + h10 * dt * a.OutTangent + h01 * b.Value + h11 * dt * b.InTangent;
}

}  // namespace engine
