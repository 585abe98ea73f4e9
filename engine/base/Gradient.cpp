/*
 * Sorts colour keys and alpha keys by time whenever they are set, then samples each list
 * separately with one shared routine. The two lists may therefore differ in length and key times.
 * Evaluation bisects and never sorts, so it depends on key changes going through SetKeys.
 */
#include "engine/base/Gradient.h"

#include <algorithm>

namespace engine {
namespace {

template <class Key>
void SortKeys(std::vector<Key>& keys) {
    // Stable, so keys with equal times keep their given order: with two middle keys at 0.5, a
    // blend arrives at the first and leaves from the second.
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.Time < b.Time; });
}

// The value of sorted `keys` at `time`; `get` reads a key's value.
template <class Key, class Value, class Get>
Value Sample(const std::vector<Key>& keys, float time, GradientMode mode, Value fallback, Get get) {
    if (keys.empty()) {
        return fallback;
    }
    if (time <= keys.front().Time) {
        return get(keys.front());
    }
    if (time >= keys.back().Time) {
        return get(keys.back());
    }
    // The first key at or after `time`.
    const auto next =
        std::lower_bound(keys.begin(), keys.end(), time, [](const Key& k, float t) { return k.Time < t; });
    if (mode == GradientMode::Fixed || next->Time == time) {
        return get(*next);
    }
    // The end checks leave `time` strictly between the first and last keys, so `next` has a
    // predecessor.
    const Key& previous = *(next - 1);
    const float span = next->Time - previous.Time;
    // Keys at 0.2 and 0.6 sampled at 0.3 give f = 0.1 / 0.4 = 0.25.
    const float f = span > 0.0f ? (time - previous.Time) / span : 1.0f;
    return get(previous) + (get(*next) - get(previous)) * f;
}

}  // namespace

Gradient::Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys,
                   GradientMode mode)
    : m_mode(mode) {
    SetKeys(std::move(colorKeys), std::move(alphaKeys));
}

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    m_colorKeys = std::move(colorKeys);
    m_alphaKeys = std::move(alphaKeys);
    SortKeys(m_colorKeys);
    SortKeys(m_alphaKeys);
}

glm::vec4 Gradient::Evaluate(float time) const {
    const glm::vec3 rgb = Sample(m_colorKeys, time, m_mode, glm::vec3(1.0f),
                                 [](const GradientColorKey& k) { return glm::vec3(k.Color); });
    const float alpha =
        Sample(m_alphaKeys, time, m_mode, 1.0f, [](const GradientAlphaKey& k) { return k.Alpha; });
    return {rgb, alpha};
}

}  // namespace engine
