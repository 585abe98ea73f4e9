// Number and vector formulas of the framework (angles in degrees).
#pragma once

#include <vector>

#include <glm/glm.hpp>

namespace Corvane {

/// A ray: origin and direction (not necessarily unit length).
struct Ray {
    glm::vec3 Origin{0.0f};
    glm::vec3 Direction{0.0f, 0.0f, 1.0f};
};

class MathUtils {
public:
    /// The degree-to-radian factor uses this value of pi.
    static constexpr float Pi = 3.1415927f;

    /// Maps `x` from [xLeft, xRight] onto [resLeft, resRight], not clamped; `resLeft` when the source
    /// range is empty.
    static float MapValue(float x, float xLeft, float xRight, float resLeft, float resRight);
    /// (time mod 1) × (max − min) + min, the remainder keeping the sign of `time`.
    static float LinearInterpolation(float time, float min, float max);
    /// A whole number drawn from [0, 100) by the shared generator is below `probability`.
    static bool GetProbabilityBool(int probability);
    /// Re-seeds the shared generator with `seed`, then as `GetProbabilityBool`.
    static bool GetProbabilityBoolWithSeed(int seed, int probability);
    /// The point `distance` short of `endPoint` on the way from `startPoint`.
    static glm::vec3 LerpByDistance(const glm::vec3& startPoint, const glm::vec3& endPoint, float distance);
    /// Where `ray` meets the horizontal plane y = `height`.
    static glm::vec3 GetPointAtHeight(const Ray& ray, float height);
    static glm::vec2 ToVector2(const glm::vec3& v) { return {v.x, v.z}; }
    static glm::vec3 ToVector3(const glm::vec2& v) { return {v.x, 0.0f, v.y}; }
    /// The point at `angle` degrees on the horizontal circle around `center`.
    static glm::vec3 CirclePointOnAngle(const glm::vec3& center, float radius, float angle);
    /// `pointsCount` points on the circle, the first at 360 / count degrees, the last at 360.
    static std::vector<glm::vec3> GetPointsInCircle(int pointsCount, const glm::vec3& circlePosition,
                                                    float radius);
    /// The listed point nearest to `position` (the first on ties), or the origin for an empty list.
    static glm::vec3 GetCloseDestinationPoint(const std::vector<glm::vec3>& positionsList,
                                              const glm::vec3& position);
    /// value × percent / 100, rounded to a whole number with halves away from zero; a result outside the
    /// 32-bit range gives `engine::kUnrepresentableInt`, as every float-to-int conversion does.
    static int GetPercent(int value, int percent);
};

}  // namespace Corvane
