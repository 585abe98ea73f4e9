// The game's number and vector formulas: stepped ray fans, curve lerps, axis masks (angles in degrees).
#pragma once

#include <ranges>

#include <glm/glm.hpp>

#include "engine/base/AnimationCurve.h"
#include "game/Utils/MinMax.h"

namespace Quellar::Scripts {

class MathUtils {
public:
    /// A ray of a fan: its length and its angle in degrees.
    struct Polar {
        float Radius = 0.0f;
        float Angle = 0.0f;
        friend bool operator==(const Polar&, const Polar&) = default;
    };

    /// Components a mask acts on.
    enum Axis : int { X = 1, Y = 2, Z = 4 };

    static constexpr glm::vec3 Up{0.0f, 1.0f, 0.0f};

    /// The first of `count` angles spaced by `step` and centred on 0.
    static float FirstSteppedAngle(int count, float step) {
        return -((count % 2 == 0 ? step / 2.0f : 0.0f) + step * static_cast<float>((count - 1) / 2));
    }

    /// A lazy sequence of `count` angles spaced by `step`, centred on 0: (4, 10) gives -15, -5, 5, 15 and
    /// (3, 10) gives -10, 0, 10. At least one angle is produced.
    static auto GetSteppedAngles(int count, float step) {
        const float first = FirstSteppedAngle(count, step);
        return std::views::iota(0, count < 1 ? 1 : count) |
               std::views::transform([first, step](int i) { return first + step * static_cast<float>(i); });
    }

    /// The same angles paired with radii: from `minRadius` the radius rises by (`maxRadius` − `minRadius`)
    /// / h per ray, h = (`count` − 1) / 2, and falls again after the middle ray, so 5 rays from 1 to 3 give
    /// 1, 2, 3, 2, 1. Meant for odd counts of at least 3; with fewer rays (h = 0) every ray has `minRadius`.
    static auto GetSteppedAngles(int count, float step, float minRadius, float maxRadius) {
        const float first = FirstSteppedAngle(count, step);
        const int half = (count - 1) / 2;
        // No rise without rays to rise over (a fan of one or two rays): no division by zero.
        const float rise = half > 0 ? (maxRadius - minRadius) / static_cast<float>(half) : 0.0f;
        return std::views::iota(0, count < 1 ? 1 : count) |
               std::views::transform([first, step, half, rise, minRadius](int i) {
                   const int fromStart = i <= half ? i : 2 * half - i;
                   return Polar{minRadius + rise * static_cast<float>(fromStart),
                                first + step * static_cast<float>(i)};
               });
    }

    /// `direction` turned about `axis` by a uniform random angle in [-`angle`, `angle`] degrees.
    static glm::vec3 GetRandomRotatedWithin(const glm::vec3& direction, float angle, const glm::vec3& axis);

    /// (t mod 1) × (max − min) + min.
    static float LinearInterpolation(float t, float min, float max);
    /// min + (max − min) × `curve`(t) clamped to [0, 1].
    static float LerpFloatWithCurve(float min, float max, const engine::AnimationCurve& curve, float t);
    /// The same per component.
    static glm::vec3 LerpVectorWithCurve(const glm::vec3& min, const glm::vec3& max,
                                         const engine::AnimationCurve& curve, float t);
    /// The same between the range's `Min` and `Max`.
    static float LerpRangeWithCurve(const MinMax& range, const engine::AnimationCurve& curve, float t);
    /// A new straight curve from (0, 0) to (1, 1).
    static engine::AnimationCurve LinearCurve();

    /// `v` *= `rhs` component-wise.
    static void Product(glm::vec3& v, const glm::vec3& rhs);
    /// Multiplies only the components flagged in `axis` by the matching ones of `rhs`.
    static void MaskVector(glm::vec3& v, const glm::vec3& rhs, int axis);
    /// `v` with the components flagged in `axis` multiplied by `f`.
    static glm::vec3 MaskFloat(glm::vec3 v, float f, int axis);
    /// True when some component of `v` is at most the matching one of `rhs`.
    static bool IsAnyLessOrEq(const glm::vec3& v, const glm::vec3& rhs);
    /// `v` plus a random point of the unit disc scaled by `magnitude`, in the horizontal plane.
    static glm::vec3 RandomInsideUnitCircleXZ(const glm::vec3& v, float magnitude);
};

}  // namespace Quellar::Scripts
