// Number and vector formulas of the framework.
#include "framework/Utils/MathUtils.h"

#include <cmath>

#include "engine/base/Convert.h"
#include "engine/base/Random.h"

namespace Corvane {

// Stateless formulas for remapping numbers, placing points and picking by chance. The chance
// methods are the exception: they draw from the engine's shared generator, so they depend on and
// advance a state used elsewhere. The circle list is built from the single-point formula, and the
// seeded chance from the plain one.
float MathUtils::MapValue(float x, float xLeft, float xRight, float resLeft, float resRight) {
    if (xLeft == xRight) {
        return resLeft;
    }
    // Mapping 5 from [0, 10] onto [100, 200] gives 150; an `x` of 20 gives 300.
    return (x - xLeft) / (xRight - xLeft) * (resRight - resLeft) + resLeft;
}

float MathUtils::LinearInterpolation(float time, float min, float max) {
    // From 10 to 20, a time of 2.25 gives 12.5, while -0.25 gives 7.5, below `min`.
    return std::fmod(time, 1.0f) * (max - min) + min;
}

bool MathUtils::GetProbabilityBool(int probability) {
    // With 30, the draws 0 to 29 succeed; 0 or less never does, 100 or more always does.
    return engine::Random::Shared().Range(0, 100) < probability;
}

bool MathUtils::GetProbabilityBoolWithSeed(int seed, int probability) {
    // The new seed also governs every later draw from the shared generator.
    engine::Random::Shared().Seed(static_cast<std::uint64_t>(static_cast<std::int64_t>(seed)));
    return GetProbabilityBool(probability);
}

glm::vec3 MathUtils::LerpByDistance(const glm::vec3& startPoint, const glm::vec3& endPoint, float distance) {
    const glm::vec3 delta = endPoint - startPoint;
    const float length = glm::length(delta);
    // Points that nearly coincide have no usable direction; the zero vector avoids dividing by
    // zero and makes the result `endPoint`.
    const glm::vec3 unit = length > 0.00001f ? delta / length : glm::vec3(0.0f);
    return endPoint - unit * distance;
}

glm::vec3 MathUtils::GetPointAtHeight(const Ray& ray, float height) {
    // Solves Origin.y + t × Direction.y = height, so Direction.y must not be 0. A negative `t`
    // gives a point behind the origin.
    const float t = (ray.Origin.y - height) / -ray.Direction.y;
    return ray.Origin + ray.Direction * t;
}

glm::vec3 MathUtils::CirclePointOnAngle(const glm::vec3& center, float radius, float angle) {
    // The centre is added once (an earlier form added it twice, which is no point on the circle).
    const float a = angle * Pi / 180.0f;
    return {center.x + std::cos(a) * radius, center.y, center.z + std::sin(a) * radius};
}

std::vector<glm::vec3> MathUtils::GetPointsInCircle(int pointsCount, const glm::vec3& circlePosition,
                                                    float radius) {
    std::vector<glm::vec3> points;
    if (pointsCount <= 0) {
        return points;
    }
    const float step = 360.0f / static_cast<float>(pointsCount);
    float angle = 0.0f;
    for (int i = 1; i <= pointsCount; ++i) {
        angle += step;
        points.push_back(CirclePointOnAngle(circlePosition, radius, angle));
    }
    return points;
}

glm::vec3 MathUtils::GetCloseDestinationPoint(const std::vector<glm::vec3>& positionsList,
                                              const glm::vec3& position) {
    glm::vec3 best(0.0f);
    float bestDistance = 0.0f;
    bool found = false;
    for (const glm::vec3& p : positionsList) {
        const float d = glm::distance(p, position);
        // `found` admits the first point at whatever distance; against the initial 0 alone, no
        // point would be nearer.
        if (!found || d < bestDistance) {
            best = p;
            bestDistance = d;
            found = true;
        }
    }
    return best;
}

int MathUtils::GetPercent(int value, int percent) {
    // A result outside the int range goes through the engine's checked conversion rather than an
    // undefined cast.
    return engine::FloatToInt(std::round(static_cast<double>(value) * percent / 100.0));
}

}  // namespace Corvane
