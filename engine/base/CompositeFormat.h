// The composite format of authored text masks ("{0}", "{0:F1}", "{1,-5:0.##}") with invariant-culture
// numbers.
#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

namespace engine {

/// A malformed mask or numeric format, or a format that does not suit its argument.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One argument of a composite format: an integer, a double, a float, a string or a bool. Floats and
/// doubles stay apart because each prints with the digits of its own width.
class FormatArg {
public:
    using Value = std::variant<std::int64_t, double, float, std::string, bool>;

    FormatArg(bool value) : m_value(value) {}
    /// Any integer type except `bool` and the character types; unsigned values above INT64_MAX throw
    /// `std::out_of_range`.
    template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char> && !std::same_as<T, char8_t> &&
             !std::same_as<T, char16_t> && !std::same_as<T, char32_t> && !std::same_as<T, wchar_t>)
        FormatArg(T value)
        : m_value(ToInt64(value)) {}
    FormatArg(double value) : m_value(value) {}
    FormatArg(float value) : m_value(value) {}
    FormatArg(std::string value) : m_value(std::move(value)) {}
    FormatArg(std::string_view value) : m_value(std::string(value)) {}
    FormatArg(const char* value) : m_value(std::string(value)) {}

    const Value& Get() const { return m_value; }

private:
    template <class T>
    static std::int64_t ToInt64(T value) {
        if constexpr (std::is_unsigned_v<T> && sizeof(T) >= sizeof(std::int64_t)) {
            if (value > static_cast<T>(INT64_MAX)) {
                throw std::out_of_range("FormatArg: unsigned value does not fit a 64-bit signed integer");
            }
        }
        return static_cast<std::int64_t>(value);
    }

    Value m_value;
};

/// Renders `mask` with `args`: items `{index[,alignment][:format]}`, literal braces `{{` and `}}`.
/// Numbers follow the invariant culture: standard formats F, N, P, D, G, E, R (with optional precision)
/// and custom formats built of `0 # . , % ‰ ; 'text' \c`. Custom formats and F, N, P first cut the value
/// to 15 significant digits for a double, 7 for a float, then round halves away from zero: "{0:F1}" and
/// "{0:0.0}" of 2.25 are "2.3", "{0:0.00}" of 1.005 is "1.01". G and E round the exact binary value,
/// halves to even. A
/// negative float that rounds to zero keeps its sign ("-0.0") unless a zero section takes it. Strings and
/// bools ignore the format. Throws `FormatError` naming the mask.
std::string Format(std::string_view mask, std::span<const FormatArg> args);

/// Renders `mask` with the given arguments; see the overload that takes a span.
template <class... Args>
requires(std::constructible_from<FormatArg, const Args&>&&...) std::string
    Format(std::string_view mask, const Args&... args) {
    const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
    return Format(mask, std::span<const FormatArg>(list));
}

/// One value as the invariant culture prints it with `format` (empty: the general form, which for
/// floats and doubles is the shortest text that reads back to the same value). Throws `FormatError`.
std::string ToInvariantString(const FormatArg& value, std::string_view format = {});

/// `value` rounded to the nearest whole number, halves to even, printed without a fraction
/// ("2" for 2.5, "4" for 3.5, "0" for -0.4; NaN and infinities print as themselves).
std::string FormatRoundedHalfEven(double value);

}  // namespace engine
