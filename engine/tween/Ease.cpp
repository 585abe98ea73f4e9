/*
 * Turns a tween's linear progress into eased progress and converts ease values to and from their
 * names. EvaluateEase cleans its input, then a switch picks a formula; the bounce, elastic, flash
 * and power curves come from helpers, and their out and in-out forms are largely mirrored or
 * half-scaled in forms. Optional parameters arrive as NaN and are given defaults inside the case
 * that uses them. One name table, indexed by the enum's number, serves EaseName, ParseEase and
 * DescribeEnum, so the three agree.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {
namespace {

constexpr float Pi = 3.14159265358979f;
constexpr float DefaultBackOvershoot = 1.70158f;

// The position is the enum's number, so the order must match Ease exactly: OutBack is 27 in both.
// A new ease needs its name at the same place and a larger array size.
constexpr std::array<std::string_view, 36> Names = {
    "Unset",      "Linear",       "InSine",  "OutSine",  "InOutSine",  "InQuad",
    "OutQuad",    "InOutQuad",    "InCubic", "OutCubic", "InOutCubic", "InQuart",
    "OutQuart",   "InOutQuart",   "InQuint", "OutQuint", "InOutQuint", "InExpo",
    "OutExpo",    "InOutExpo",    "InCirc",  "OutCirc",  "InOutCirc",  "InElastic",
    "OutElastic", "InOutElastic", "InBack",  "OutBack",  "InOutBack",  "InBounce",
    "OutBounce",  "InOutBounce",  "Flash",   "InFlash",  "OutFlash",   "InOutFlash"};

// Only NaN counts as not given; zero and negative values pass through as real parameters.
float Or(float value, float fallback) {
    return std::isnan(value) ? fallback : value;
}

// Four parabolas joined end to end. As n equals d * d, the first reaches 1 at t = 1 / d; each
// later one is centred on its own dip. For t = 0.5 the second applies: t becomes about -0.0455,
// giving 0.0156 + 0.75 = 0.7656.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) {
        return n * t * t;
    }
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// The elastic ease-in over [0, 1] with amplitude `a` (at least 1) and period `p`.
float InElastic(float t, float a, float p) {
    // The ends are returned exactly, since the formula leaves a small residue at 0 (about -0.0005
    // with a = 1, p = 0.3).
    if (t <= 0.0f || t >= 1.0f) {
        return t <= 0.0f ? 0.0f : 1.0f;
    }
    // This phase shift makes the curve land on 1 at t = 1, where the sine is -1 / a. An `a` below
    // 1 would make asin return NaN, so callers raise it to 1 first.
    const float s = p / (2.0f * Pi) * std::asin(1.0f / a);
    const float u = t - 1.0f;
    return -(a * std::pow(2.0f, 10.0f * u) * std::sin((u - s) * 2.0f * Pi / p));
}

// One flash segment's shape over [0, 1].
float FlashSegment(Ease ease, float u) {
    switch (ease) {
        case Ease::InFlash:
            return u * u;
        case Ease::OutFlash:
            return 1.0f - (1.0f - u) * (1.0f - u);
        case Ease::InOutFlash:
            return u < 0.5f ? 2.0f * u * u : 1.0f - 2.0f * (1.0f - u) * (1.0f - u);
        default:
            return u;
    }
}

float EvaluateFlash(Ease ease, float t, float count) {
    const int flashes = std::max(1, static_cast<int>(std::lround(count)));
    // Rise, fall, rise, ...: 2n - 1 segments, so the last one always ends risen.
    const int segments = 2 * flashes - 1;
    const float scaled = t * static_cast<float>(segments);
    // At t = 1 `scaled` equals `segments`; the cap keeps it in the last rising segment with u = 1.
    const int index = std::min(segments - 1, static_cast<int>(scaled));
    const float u = scaled - static_cast<float>(index);
    const float shape = FlashSegment(ease, u);
    // Odd segments fall, so their shape is flipped. With 2 flashes there are 3 segments: t = 0.4
    // gives scaled 1.2, index 1, u 0.2, and Flash returns 0.8.
    return index % 2 == 0 ? shape : 1.0f - shape;
}

float PowerIn(float t, float power) {
    return std::pow(t, power);
}
float PowerOut(float t, float power) {
    return 1.0f - std::pow(1.0f - t, power);
}
float PowerInOut(float t, float power) {
    // The factor makes both halves meet at 0.5: for power 3, 4 * 0.125 = 0.5.
    return t < 0.5f ? std::pow(2.0f, power - 1.0f) * std::pow(t, power)
                    : 1.0f - std::pow(-2.0f * t + 2.0f, power) / 2.0f;
}

}  // namespace

float EvaluateEase(Ease ease, float t, float overshoot, float period) {
    // Must come before the clamp, which lets NaN through.
    if (std::isnan(t)) {
        t = 0.0f;
    }
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
        case Ease::Unset:
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0f - std::cos(t * Pi / 2.0f);
        case Ease::OutSine:
            return std::sin(t * Pi / 2.0f);
        case Ease::InOutSine:
            return -(std::cos(Pi * t) - 1.0f) / 2.0f;
        case Ease::InQuad:
            return PowerIn(t, 2.0f);
        case Ease::OutQuad:
            return PowerOut(t, 2.0f);
        case Ease::InOutQuad:
            return PowerInOut(t, 2.0f);
        case Ease::InCubic:
            return PowerIn(t, 3.0f);
        case Ease::OutCubic:
            return PowerOut(t, 3.0f);
        case Ease::InOutCubic:
            return PowerInOut(t, 3.0f);
        case Ease::InQuart:
            return PowerIn(t, 4.0f);
        case Ease::OutQuart:
            return PowerOut(t, 4.0f);
        case Ease::InOutQuart:
            return PowerInOut(t, 4.0f);
        case Ease::InQuint:
            return PowerIn(t, 5.0f);
        case Ease::OutQuint:
            return PowerOut(t, 5.0f);
        case Ease::InOutQuint:
            return PowerInOut(t, 5.0f);
        case Ease::InExpo:
            // The power alone would give about 0.001 at t = 0, so the start would not be exactly
            // 0.
            return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * t - 10.0f);
        case Ease::OutExpo:
            return t >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
        case Ease::InOutExpo:
            if (t <= 0.0f || t >= 1.0f) {
                return t;
            }
            return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) / 2.0f
                            : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) / 2.0f;
        case Ease::InCirc:
            return 1.0f - std::sqrt(1.0f - t * t);
        case Ease::OutCirc:
            return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
        case Ease::InOutCirc:
            return t < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * t * t)) / 2.0f
                            : (std::sqrt(1.0f - (-2.0f * t + 2.0f) * (-2.0f * t + 2.0f)) + 1.0f) / 2.0f;
        case Ease::InElastic:
            return InElastic(t, std::max(1.0f, Or(overshoot, 1.0f)), Or(period, 0.3f));
        case Ease::OutElastic:
            return 1.0f - InElastic(1.0f - t, std::max(1.0f, Or(overshoot, 1.0f)), Or(period, 0.3f));
        case Ease::InOutElastic: {
            const float a = std::max(1.0f, Or(overshoot, 1.0f));
            const float p = Or(period, 0.45f);
            return t < 0.5f ? InElastic(2.0f * t, a, p) / 2.0f
                            : 1.0f - InElastic(2.0f - 2.0f * t, a, p) / 2.0f;
        }
        case Ease::InBack: {
            const float c1 = Or(overshoot, DefaultBackOvershoot);
            return (c1 + 1.0f) * t * t * t - c1 * t * t;
        }
        case Ease::OutBack: {
            const float c1 = Or(overshoot, DefaultBackOvershoot);
            const float u = t - 1.0f;
            return 1.0f + (c1 + 1.0f) * u * u * u + c1 * u * u;
        }
        case Ease::InOutBack: {
            // Each half is scaled by 0.5, which would halve its overshoot too. The larger factor
            // makes up for it: the default becomes about 2.595 and the curve still dips to about
            // -0.1, as InBack does.
            const float c2 = Or(overshoot, DefaultBackOvershoot) * 1.525f;
            if (t < 0.5f) {
                const float u = 2.0f * t;
                return u * u * ((c2 + 1.0f) * u - c2) / 2.0f;
            }
            const float u = 2.0f * t - 2.0f;
            return (u * u * ((c2 + 1.0f) * u + c2) + 2.0f) / 2.0f;
        }
        case Ease::InBounce:
            return 1.0f - OutBounce(1.0f - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f
                            : (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
        case Ease::Flash:
        case Ease::InFlash:
        case Ease::OutFlash:
        case Ease::InOutFlash:
            return EvaluateFlash(ease, t, Or(overshoot, 2.0f));
    }
    // Reached only by a number that names no ease; it acts as linear.
    return t;
}

std::string_view EaseName(Ease ease) {
    const auto index = static_cast<size_t>(ease);
    // A negative number becomes a huge index here, so the one bound check covers both sides.
    return index < Names.size() ? Names[index] : std::string_view("Unset");
}

std::optional<Ease> ParseEase(std::string_view name) {
    for (size_t i = 0; i < Names.size(); ++i) {
        if (Names[i] == name) {
            return static_cast<Ease>(i);
        }
    }
    return std::nullopt;
}

const EnumNames& DescribeEnum(Ease) {
    // Built on the first call and kept, so the returned reference stays valid; the parameter only
    // selects the overload.
    static const EnumNames names = [] {
        std::vector<EnumNames::Entry> entries;
        for (size_t i = 0; i < Names.size(); ++i) {
            entries.push_back({std::string(Names[i]), static_cast<int64_t>(i)});
        }
        return EnumNames(std::move(entries));
    }();
    return names;
}

}  // namespace engine
