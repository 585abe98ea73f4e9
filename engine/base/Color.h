// An RGBA colour with float channels, as authored in content ("#RRGGBBAA", "#RRGGBB" or [r, g, b, a]).
#pragma once

#include <glm/glm.hpp>

namespace engine {

/// A colour; channels are 0 to 1 (values beyond are kept, for HDR tints). Alpha 1 is opaque.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1.0f)
        : r(red), g(green), b(blue), a(alpha) {}

    glm::vec4 ToVec4() const { return {r, g, b, a}; }
    static Color FromVec4(const glm::vec4& v) { return {v.x, v.y, v.z, v.w}; }

    friend bool operator==(const Color&, const Color&) = default;
};

}  // namespace engine
