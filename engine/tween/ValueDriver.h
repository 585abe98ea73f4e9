// The driver of a value tween: a getter and a setter, a start read when the tween starts, and an end.
#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <type_traits>
#include <utility>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/tween/TweenCore.h"

namespace engine {

/// How a value type is blended by tweens: `Lerp` (t may leave [0, 1]), `Distance` (for speed-based
/// durations) and `Shift` (a value moved on by `times` whole changes, for incremental loops).
template <class T>
struct TweenValueTraits {
    static T Lerp(const T& a, const T& b, float t) { return a + (b - a) * t; }
    static float Distance(const T& a, const T& b) {
        if constexpr (std::is_same_v<T, float>) {
            return std::abs(b - a);
        } else {
            return glm::length(b - a);
        }
    }
    static T Shift(const T& value, const T& start, const T& end, int times) {
        return value + (end - start) * static_cast<float>(times);
    }
};

/// Rotations take the shortest path; their distance is the angle in degrees.
template <>
struct TweenValueTraits<glm::quat> {
    static glm::quat Lerp(const glm::quat& a, const glm::quat& b, float t) { return glm::slerp(a, b, t); }
    static float Distance(const glm::quat& a, const glm::quat& b) {
        const float dot = std::min(1.0f, std::abs(glm::dot(glm::normalize(a), glm::normalize(b))));
        return glm::degrees(2.0f * std::acos(dot));
    }
    static glm::quat Shift(const glm::quat& value, const glm::quat& start, const glm::quat& end, int times) {
        const glm::quat change = end * glm::inverse(start);
        glm::quat result = value;
        for (int i = 0; i < times; ++i) {
            result = change * result;
        }
        return result;
    }
};

/// Tweens whatever `getter` reads to `end`, writing through `setter`.
template <class T>
class ValueDriver final : public ITweenDriver {
public:
    using Traits = TweenValueTraits<T>;

    ValueDriver(std::function<T()> getter, std::function<void(const T&)> setter, T end)
        : m_getter(std::move(getter)), m_setter(std::move(setter)), m_start(end), m_end(end) {}

    void Start() override {
        if (m_getter) {
            m_start = m_getter();
        }
    }
    float Distance() const override { return Traits::Distance(m_start, m_end); }
    void Apply(double progress, int increments) override {
        const auto eased = static_cast<float>(progress);
        if (!m_setter) {
            return;
        }
        if (increments == 0) {
            m_setter(Traits::Lerp(m_start, m_end, eased));
            return;
        }
        m_setter(Traits::Lerp(Traits::Shift(m_start, m_start, m_end, increments),
                              Traits::Shift(m_end, m_start, m_end, increments), eased));
    }

    /// Replaces the start (for tweens made from a fixed value rather than the getter).
    void SetFixedStart(const T& start) {
        m_start = start;
        m_getter = nullptr;
    }

private:
    std::function<T()> m_getter;
    std::function<void(const T&)> m_setter;
    T m_start;
    T m_end;
};

}  // namespace engine
