// A colour of four bytes, as some animators author theirs.
#pragma once

#include <cstdint>

#include <glm/glm.hpp>

namespace Corvane {

/// Red, green, blue and alpha bytes; each is divided by 255 when used.
struct Color32 {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    glm::vec4 ToVec4() const {
        return glm::vec4(static_cast<float>(r), static_cast<float>(g), static_cast<float>(b),
                         static_cast<float>(a)) /
               255.0f;
    }

    friend bool operator==(const Color32&, const Color32&) = default;

    template <class V>
    void VisitFields(V& v) {
        v("r", r);
        v("g", g);
        v("b", b);
        v("a", a);
    }
};

}  // namespace Corvane
