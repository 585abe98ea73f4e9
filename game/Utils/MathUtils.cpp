// The game's number and vector formulas.
#include "game/Utils/MathUtils.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "engine/base/Random.h"
#include "framework/Utils/MathUtils.h"

namespace Quellar::Scripts {

// Stateless helpers for random directions and points, curve-driven interpolation and per-axis
// scaling. The random ones draw from the shared generator, so each call advances a sequence that
// other code also uses. LerpRangeWithCurve and MaskFloat build on the more general forms beside
// them.
glm::vec3 MathUtils::GetRandomRotatedWithin(const glm::vec3& direction, float angle, const glm::vec3& axis) {
    const float degrees = engine::Random::Shared().Range(-angle, angle);
    // A zero axis has no direction to normalise, so the input comes back unturned; the random draw
    // has been spent by then.
    if (glm::dot(axis, axis) == 0.0f) {
        return direction;
    }
    return glm::angleAxis(glm::radians(degrees), glm::normalize(axis)) * direction;
}

float MathUtils::LinearInterpolation(float t, float min, float max) {
    return Corvane::MathUtils::LinearInterpolation(t, min, max);
}

float MathUtils::LerpFloatWithCurve(float min, float max, const engine::AnimationCurve& curve, float t) {
    // The curve's output is clamped, not `t`: from 2 to 6, a curve value of 1.25 gives 6 instead
    // of 7.
    return min + (max - min) * std::clamp(curve.Evaluate(t), 0.0f, 1.0f);
}

glm::vec3 MathUtils::LerpVectorWithCurve(const glm::vec3& min, const glm::vec3& max,
                                         const engine::AnimationCurve& curve, float t) {
    return min + (max - min) * std::clamp(curve.Evaluate(t), 0.0f, 1.0f);
}

float MathUtils::LerpRangeWithCurve(const MinMax& range, const engine::AnimationCurve& curve, float t) {
    return LerpFloatWithCurve(range.Min, range.Max, curve, t);
}

engine::AnimationCurve MathUtils::LinearCurve() {
    return engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
}

void MathUtils::Product(glm::vec3& v, const glm::vec3& rhs) {
    v *= rhs;
}

void MathUtils::MaskVector(glm::vec3& v, const glm::vec3& rhs, int axis) {
    for (int i = 0; i < 3; ++i) {
        // Bit i selects component i, so axis 5 (X | Z) scales x and z and leaves y alone.
        if ((axis & (1 << i)) != 0) {
            v[i] *= rhs[i];
        }
    }
}

glm::vec3 MathUtils::MaskFloat(glm::vec3 v, float f, int axis) {
    MaskVector(v, glm::vec3(f), axis);
    return v;
}

bool MathUtils::IsAnyLessOrEq(const glm::vec3& v, const glm::vec3& rhs) {
    return v.x <= rhs.x || v.y <= rhs.y || v.z <= rhs.z;
}

glm::vec3 MathUtils::RandomInsideUnitCircleXZ(const glm::vec3& v, float magnitude) {
    const glm::vec2 point = engine::Random::Shared().InsideUnitCircle() * magnitude;
    // The disc's second coordinate goes to z, which keeps the height of `v`.
    return v + glm::vec3(point.x, 0.0f, point.y);
}

}  // namespace Quellar::Scripts
