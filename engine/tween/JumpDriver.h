// The driver of a jump tween: a straight move with hops added on the vertical axis.
#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

#include <glm/glm.hpp>

#include "engine/tween/TweenCore.h"

namespace engine {

/// Moves a 2- or 3-vector from its start to `end` (eased) while adding `jumps` parabolic hops of height
/// `power` on its y component; with `snapping` every component is rounded to a whole number. The hops
/// follow the eased progress clamped to [0, 1], so an overshooting ease does not add a hop.
template <class V>
class JumpDriver final : public ITweenDriver {
public:
    JumpDriver(std::function<V()> getter, std::function<void(const V&)> setter, V end, float power, int jumps,
               bool snapping)
        : m_getter(std::move(getter)),
          m_setter(std::move(setter)),
          m_start(end),
          m_end(end),
          m_power(power),
          m_jumps(std::max(1, jumps)),
          m_snapping(snapping) {}

    void Start() override { m_start = m_getter(); }
    float Distance() const override { return glm::length(m_end - m_start); }
    void Apply(double progress, int increments) override {
        const auto eased = static_cast<float>(progress);
        const V shift = (m_end - m_start) * static_cast<float>(increments);
        V value = m_start + shift + (m_end - m_start) * eased;
        const float hops = std::clamp(eased, 0.0f, 1.0f) * static_cast<float>(m_jumps);
        const float f = hops >= static_cast<float>(m_jumps) ? 0.0f : hops - std::floor(hops);
        value[1] += m_power * 4.0f * f * (1.0f - f);
        if (m_snapping) {
            value = glm::round(value);
        }
        m_setter(value);
    }

private:
    std::function<V()> m_getter;
    std::function<void(const V&)> m_setter;
    V m_start;
    V m_end;
    float m_power;
    int m_jumps;
    bool m_snapping;
};

}  // namespace engine
