// How an objective's progress and target turn into the text the panels show.
#include "game/Tasks/TaskObjectiveContext.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>

namespace Quellar::Scripts {

namespace {

// Turns a float progress and its target into panel text. Format rounds both numbers through
// ApplyRound, or works out a percentage, and passes them to FormatComposite, which walks the
// authored format string and has FormatArgument print each placeholder. Saturate ends every
// rounding, so out-of-range values never reach the integer cast. AutoFormatProgress bypasses the
// authored format for reach and kill objectives.
std::int32_t Saturate(double value) {
    // NaN fails every comparison a clamp makes, and casting it to an integer is undefined, so it
    // is caught first.
    if (std::isnan(value)) {
        return 0;
    }
    // A double holds both 32-bit limits exactly; a float would round the upper one to 2147483648,
    // which the cast cannot represent.
    constexpr double lowest = std::numeric_limits<std::int32_t>::min();
    constexpr double highest = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::clamp(value, lowest, highest));
}

/// One placeholder's text: a whole number as it is; a decimal one in its shortest form, or with a fixed
/// number of decimals when the placeholder's format is like "0.00".
std::string FormatArgument(double value, bool whole, std::string_view spec) {
    // Only the characters after the dot count: with "0.00" the value 2.5 prints as 2.50, and a
    // format without a dot prints no decimals.
    if (!spec.empty()) {
        const std::size_t dot = spec.find('.');
        const int decimals = dot == std::string_view::npos ? 0 : static_cast<int>(spec.size() - dot - 1);
        return fmt::format("{:.{}f}", value, decimals);
    }
    if (whole) {
        return fmt::format("{}", static_cast<std::int64_t>(value));
    }
    // Narrowed back to float so that 0.1f prints as 0.1 and not with the extra digits its widening
    // to double exposes.
    return fmt::format("{}", static_cast<float>(value));
}

/// Composite formatting with `{0}` and `{1}` (each with an optional `:format`); "{{" and "}}" are braces.
std::string FormatComposite(std::string_view format, double first, bool firstWhole, double second,
                            bool secondWhole) {
    std::string out;
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        // Tested before placeholders, so "{{0}}" comes out as the literal text {0}. A single
        // closing brace falls through and is copied as it is.
        if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
            out.push_back(c);
            ++i;
            continue;
        }
        if (c != '{') {
            out.push_back(c);
            continue;
        }
        const std::size_t close = format.find('}', i);
        // With no closing brace the rest of the format is kept as literal text.
        if (close == std::string_view::npos) {
            out.append(format.substr(i));
            break;
        }
        std::string_view inside = format.substr(i + 1, close - i - 1);
        std::string_view spec;
        if (const std::size_t colon = inside.find(':'); colon != std::string_view::npos) {
            spec = inside.substr(colon + 1);
            inside = inside.substr(0, colon);
        }
        if (inside == "0") {
            out.append(FormatArgument(first, firstWhole, spec));
        } else if (inside == "1") {
            out.append(FormatArgument(second, secondWhole, spec));
        } else {
            // An unknown placeholder such as {2} stays in the text, braces and format included.
            out.append(format.substr(i, close - i + 1));
        }
        // Lands on the closing brace; the loop's own increment then steps past it.
        i = close;
    }
    return out;
}

}  // namespace

std::int32_t ProgressSettings::ApplyRound(float value, Quellar::Scripts::ValueRounding rounding) {
    const double v = value;
    switch (rounding) {
        case Quellar::Scripts::ValueRounding::Round:
            // nearbyint follows the current floating-point rounding mode, by default halves to
            // even: 2.5 gives 2 and 3.5 gives 4.
            return Saturate(std::nearbyint(v));
        case Quellar::Scripts::ValueRounding::Ceil:
            return Saturate(std::ceil(v));
        case Quellar::Scripts::ValueRounding::Floor:
            return Saturate(std::floor(v));
        case Quellar::Scripts::ValueRounding::Eps: {
            // 2.96 lies 0.04 below 3 and gives 3; 2.9 lies 0.1 below and gives 2.
            const double ceiling = std::ceil(v);
            return Saturate(ceiling - v <= 0.05 ? ceiling : std::floor(v));
        }
        case Quellar::Scripts::ValueRounding::None:
        case Quellar::Scripts::ValueRounding::Percent:
        default:
            return Saturate(std::trunc(v));
    }
}

std::string ProgressSettings::Format(float value, float target) const {
    const std::int32_t t = ApplyRound(target, TargetRounding);
    if (ValueRounding == Quellar::Scripts::ValueRounding::Percent) {
        float percent = 0.0f;
        if (target == 0.0f) {
            // Nothing to reach: done once the value is there, rather than 0 / 0.
            percent = value >= target ? 100.0f : 0.0f;
        } else {
            const float share = value / target;
            // Overshoot and negative progress are held at the ends: 15 of 10 shows 100, and -1 of
            // 10 shows 0.
            percent = std::isnan(share) ? 0.0f : std::clamp(share, 0.0f, 1.0f) * 100.0f;
        }
        // The percentage is passed as a decimal number, so 1 of 8 prints as 12.5.
        return FormatComposite(ProgressFormat, percent, false, t, true);
    }
    return FormatComposite(ProgressFormat, ApplyRound(value, ValueRounding), true, t, true);
}

std::string TaskObjectiveContext::AutoFormatProgress(float value) const {
    switch (Type) {
        case ObjectiveType::Reach:
            return fmt::format("Level {}", EntityID);
        case ObjectiveType::Kill:
            // Neither number goes through ApplyRound, so fractions stay visible: 2.5 of 7.5 prints
            // as 2.5|7.5.
            return fmt::format("{}|{}", value, Amount);
        default:
            return FormatProgress(value);
    }
}

bool TaskObjectiveContext::TryGetLevelIndex(std::size_t count, std::size_t& index) const {
    index = 0;
    // The lower bound matters for ID 0, which would pass the count test and then wrap to a huge
    // index. With a count of 3, the IDs 1 to 3 give the indices 0 to 2.
    if (!Equals(ObjectiveType::Reach, Quellar::Scripts::EntityGroup::Level) || EntityID < 1 ||
        static_cast<std::size_t>(EntityID) > count) {
        return false;
    }
    index = static_cast<std::size_t>(EntityID) - 1;
    return true;
}

}  // namespace Quellar::Scripts
