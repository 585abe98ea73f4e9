// A 3-vector as a saved record.
#pragma once

#include <cstdint>
#include <string>

#include <fmt/format.h>
#include <glm/glm.hpp>

namespace Quellar::Scripts {

/// A position as saves hold it: the fields `x`, `y`, `z`. Equality and hashing by the three floats.
struct SerializableVector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    SerializableVector3() = default;
    SerializableVector3(float ax, float ay, float az) : x(ax), y(ay), z(az) {}
    explicit SerializableVector3(const glm::vec3& v) : x(v.x), y(v.y), z(v.z) {}

    glm::vec3 To() const { return {x, y, z}; }

    friend bool operator==(const SerializableVector3&, const SerializableVector3&) = default;
    std::int32_t GetHashCode() const;
    std::string ToString() const { return fmt::format("({}, {}, {})", x, y, z); }

    template <class V>
    void VisitFields(V& v) {
        v("x", x);
        v("y", y);
        v("z", z);
    }
};

}  // namespace Quellar::Scripts
