// The composite format of authored text masks with invariant-culture numbers.
//
// Digits come from std::to_chars, which is exact: with a precision it rounds the exact binary value,
// halves to even, and without one it gives the shortest text that reads back to the same value. The
// general and exponent formats use those digits as they are. Custom formats and the fixed-point
// standard formats (F, N, P) first cut a double to 15 significant digits (a float to 7) and then round
// that text half away from zero to the places the format shows, so "{0:0.00}" and "{0:F2}" agree.
#include "engine/base/CompositeFormat.h"

#include "engine/base/Convert.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace engine {

namespace {

// The least number of integer digits GeneralDefault writes before it turns to exponent form; a
// value whose shortest text has more digits raises the limit.
constexpr int kDoubleGeneralDigits = 15;
constexpr int kFloatGeneralDigits = 7;
// Significant digits kept before decimal rounding. The cut hides binary noise: 1.005 is stored
// slightly below that value, but at 15 digits it is 1.005 again, so two places give 1.01.
constexpr int kDoubleCustomDigits = 15;
constexpr int kFloatCustomDigits = 7;
constexpr int kDefaultDecimals = 2;
constexpr int kDefaultExponentDecimals = 6;
constexpr int kMaxPrecision = 99;
// Format tests this limit and the next after each digit it reads, so the running int64 cannot
// overflow however long the number in the mask is.
constexpr std::int64_t kMaxArgIndex = 1000000;
constexpr std::int64_t kMaxAlignment = 1000000;
constexpr std::string_view kPerMille = "\xE2\x80\xB0";

/// A number as decimal digits: value = 0.d1d2d3... * 10^Scale. `Digits` has no leading or trailing
/// zeros and is empty for zero.
struct DecimalNumber {
    bool Negative = false;
    // 120.5 is "1205" with Scale 3, and 0.05 is "5" with Scale -1. Moving the decimal point
    // therefore changes Scale alone.
    std::string Digits;
    int Scale = 0;
};

/// The numeric argument kinds, each with its own digit rules.
struct NumberArg {
    enum class Kind { Integer, Double, Single };
    // Tells which one of the three value fields below is meaningful; the others keep their
    // defaults.
    Kind Type = Kind::Integer;
    std::int64_t Integer = 0;
    double Double = 0.0;
    float Single = 0.0f;

    bool IsFloating() const { return Type != Kind::Integer; }
    bool IsNegative() const {
        switch (Type) {
            case Kind::Integer:
                return Integer < 0;
            case Kind::Double:
                return std::signbit(Double);
            case Kind::Single:
                return std::signbit(Single);
        }
        return false;
    }
};

// Removing zeros at the end leaves the value alone, since Scale counts from the left of the
// digits. An empty number gets Scale 0, so zero has a single form and IntegerPart yields no digits
// for it.
void TrimTrailingZeros(DecimalNumber& number) {
    while (!number.Digits.empty() && number.Digits.back() == '0') {
        number.Digits.pop_back();
    }
    if (number.Digits.empty()) {
        number.Scale = 0;
    }
}

DecimalNumber FromInteger(std::int64_t value) {
    DecimalNumber number;
    number.Negative = value < 0;
    // Through unsigned so that the least int64 has a magnitude too.
    const std::uint64_t magnitude =
        value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    if (magnitude != 0) {
        // 1200 starts as "1200" with Scale 4 and is trimmed to "12", still with Scale 4.
        number.Digits = std::to_string(magnitude);
        number.Scale = static_cast<int>(number.Digits.size());
        TrimTrailingZeros(number);
    }
    return number;
}

/// Reads to_chars text in scientific form ("1.25e+02" or "7e-05").
DecimalNumber FromScientificText(std::string_view text, bool negative) {
    DecimalNumber number;
    number.Negative = negative;
    // The text must come from a finite value: "inf" and "nan" have no exponent to find.
    // FormatStandard, FormatCustom and ToInvariantString deal with those values before any digits
    // are made.
    const std::size_t exponentAt = text.find('e');
    for (const char c : text.substr(0, exponentAt)) {
        if (c != '.') {
            number.Digits.push_back(c);
        }
    }
    int exponent = 0;
    std::string_view exponentText = text.substr(exponentAt + 1);
    // std::from_chars accepts a minus sign but not a plus, so the plus that to_chars writes has to
    // go first.
    if (!exponentText.empty() && exponentText.front() == '+') {
        exponentText.remove_prefix(1);
    }
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);
    // Scientific text has one digit before the point, while Digits stands wholly after it, hence
    // the extra one: "1.25e+02" becomes "125" with Scale 3.
    number.Scale = exponent + 1;
    TrimTrailingZeros(number);
    return number;
}

/// Reads to_chars text in fixed form ("120.500").
DecimalNumber FromFixedText(std::string_view text, bool negative) {
    DecimalNumber number;
    number.Negative = negative;
    const std::size_t point = text.find('.');
    number.Scale = static_cast<int>(point == std::string_view::npos ? text.size() : point);
    for (const char c : text) {
        if (c == '.') {
            continue;
        }
        // Leading zeros are dropped and each lowers Scale by one. "0.05" starts at Scale 1, loses
        // two zeros and ends as "5" with Scale -1.
        if (number.Digits.empty() && c == '0') {
            --number.Scale;
            continue;
        }
        number.Digits.push_back(c);
    }
    TrimTrailingZeros(number);
    return number;
}

// The returned view points into the caller's buffer, so the buffer must outlive it. Callers pass
// the magnitude and take the sign from signbit, which keeps the minus of -0.0.
template <class T>
std::string_view ToChars(std::span<char> buffer, T magnitude, std::chars_format form,
                         std::optional<int> precision) {
    const auto result =
        precision ? std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude, form, *precision)
                  : std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude, form);
    if (result.ec != std::errc()) {
        throw FormatError("number too long to print");
    }
    return {buffer.data(), static_cast<std::size_t>(result.ptr - buffer.data())};
}

// Big enough for any double in fixed form with kMaxPrecision + 2 decimals (309 + 1 + 101 digits).
constexpr std::size_t kBufferSize = 512;

// Gives the fewest digits that read back to the same value; the default general text is built from
// it.
template <class T>
DecimalNumber Shortest(T value) {
    std::array<char, kBufferSize> buffer;
    return FromScientificText(ToChars(buffer, std::fabs(value), std::chars_format::scientific, std::nullopt),
                              std::signbit(value));
}

// Rounds to `digits` significant digits. The precision of scientific form counts places after the
// first digit, so 15 digits ask for 14.
template <class T>
DecimalNumber Significant(T value, int digits) {
    std::array<char, kBufferSize> buffer;
    return FromScientificText(ToChars(buffer, std::fabs(value), std::chars_format::scientific, digits - 1),
                              std::signbit(value));
}

template <class T>
DecimalNumber Decimals(T value, int decimals) {
    std::array<char, kBufferSize> buffer;
    return FromFixedText(ToChars(buffer, std::fabs(value), std::chars_format::fixed, decimals),
                         std::signbit(value));
}

/// Keeps the first `keep` digits, rounding the rest half away from zero on the digit text.
void RoundHalfUp(DecimalNumber& number, int keep, bool isFloating) {
    // `keep` counts from the first stored digit, not from the decimal point. When it covers all
    // digits there is nothing to round off.
    if (keep >= static_cast<int>(number.Digits.size())) {
        return;
    }
    // The cut lies above the first digit with a zero in between, so the value rounds to zero: 0.04
    // to no places is "4" with Scale -1, which makes `keep` -1.
    if (keep < 0) {
        number.Digits.clear();
    } else {
        const bool up = number.Digits[static_cast<std::size_t>(keep)] >= '5';
        number.Digits.resize(static_cast<std::size_t>(keep));
        if (up) {
            // The carry drops each 9 it passes, as that place becomes a trailing zero. 9.96 to one
            // place keeps "99", loses both and becomes "1" with Scale 2, which is 10. With `keep`
            // 0, 0.5 likewise becomes 1.
            while (!number.Digits.empty() && number.Digits.back() == '9') {
                number.Digits.pop_back();
            }
            if (number.Digits.empty()) {
                number.Digits = "1";
                ++number.Scale;
            } else {
                ++number.Digits.back();
            }
        }
    }
    // Rounding down can expose zeros at the end, as when "1004" is cut to "100", and the digits
    // must not end in one.
    TrimTrailingZeros(number);
    // An integer that rounds to zero is plain zero; a float keeps its sign ("-0"), as the runtime does.
    if (number.Digits.empty() && !isFloating) {
        number.Negative = false;
    }
}

DecimalNumber SignificantDigits(const NumberArg& arg, int digits) {
    switch (arg.Type) {
        case NumberArg::Kind::Double:
            return Significant(arg.Double, digits);
        case NumberArg::Kind::Single:
            return Significant(arg.Single, digits);
        case NumberArg::Kind::Integer:
            break;
    }
    DecimalNumber number = FromInteger(arg.Integer);
    RoundHalfUp(number, digits, false);
    return number;
}

/// The digits of a fixed-point standard format (F, N, P): like the custom formats, a double is first cut
/// to 15 significant digits (a float to 7) and then rounded half away from zero to `decimals` places, so
/// "{0:F1}" of 0.25 shows "0.3" as a player expects.
DecimalNumber DecimalDigits(const NumberArg& arg, int decimals) {
    DecimalNumber number;
    switch (arg.Type) {
        case NumberArg::Kind::Double:
            number = Significant(arg.Double, kDoubleCustomDigits);
            break;
        case NumberArg::Kind::Single:
            number = Significant(arg.Single, kFloatCustomDigits);
            break;
        case NumberArg::Kind::Integer:
            // An integer has no fraction to round; FixedText fills the decimal places with zeros.
            return FromInteger(arg.Integer);
    }
    // Scale is the number of integer digits, so this keeps those plus the wanted places. For 0.25
    // to one place, "25" with Scale 0 keeps one digit and becomes "3".
    RoundHalfUp(number, number.Scale + decimals, true);
    return number;
}

/// The integer digits of `number` ("" below one).
std::string IntegerPart(const DecimalNumber& number) {
    std::string text;
    // Scale can exceed the stored digits because trailing zeros were trimmed: "12" with Scale 4
    // gives "1200". A Scale of 0 or less gives an empty string.
    for (int i = 0; i < number.Scale; ++i) {
        text.push_back(i < static_cast<int>(number.Digits.size()) ? number.Digits[static_cast<std::size_t>(i)]
                                                                  : '0');
    }
    return text;
}

/// The digit at fraction place `place` (1 for tenths).
char FractionDigit(const DecimalNumber& number, int place) {
    // A negative index falls on a zero between the point and the first digit. For 0.05, Scale -1
    // puts place 1 at index -1 and place 2 at index 0, the '5'.
    const int index = number.Scale + place - 1;
    return index >= 0 && index < static_cast<int>(number.Digits.size())
               ? number.Digits[static_cast<std::size_t>(index)]
               : '0';
}

/// How many fraction places the digits reach.
int FractionLength(const DecimalNumber& number) {
    // 120.5 has four digits and Scale 3, so one place; 0.05 has one digit and Scale -1, so two.
    const int length = static_cast<int>(number.Digits.size()) - number.Scale;
    return length > 0 ? length : 0;
}

std::string Grouped(const std::string& integerDigits) {
    std::string text;
    const std::size_t count = integerDigits.size();
    for (std::size_t i = 0; i < count; ++i) {
        text.push_back(integerDigits[i]);
        // A comma follows a digit when a multiple of three digits remains: "1234567" gets one
        // after the 1, with six left, and one after the 4, with three left.
        const std::size_t remaining = count - 1 - i;
        if (remaining > 0 && remaining % 3 == 0) {
            text.push_back(',');
        }
    }
    return text;
}

/// Sign, integer part (at least "0"), optional group separators, then exactly `decimals` places.
std::string FixedText(const DecimalNumber& number, int decimals, bool group) {
    // The number must be rounded beforehand, since digits past `decimals` are simply left out. A
    // negative floating value that rounded to zero keeps its sign, so -0.001 with two places is
    // "-0.00".
    std::string integer = IntegerPart(number);
    if (integer.empty()) {
        integer = "0";
    }
    std::string text = number.Negative ? "-" : "";
    text += group ? Grouped(integer) : integer;
    if (decimals > 0) {
        text.push_back('.');
        for (int place = 1; place <= decimals; ++place) {
            text.push_back(FractionDigit(number, place));
        }
    }
    return text;
}

void AppendExponent(std::string& text, char letter, int exponent, int minDigits) {
    text.push_back(letter);
    text.push_back(exponent < 0 ? '-' : '+');
    std::string digits = std::to_string(exponent < 0 ? -exponent : exponent);
    // Pads short exponents and leaves longer ones whole: 5 with three digits becomes "E+005".
    if (static_cast<int>(digits.size()) < minDigits) {
        digits.insert(0, static_cast<std::size_t>(minDigits) - digits.size(), '0');
    }
    text += digits;
}

/// The general form: plain digits unless the exponent is at least `maxDigits` or below -5.
std::string GeneralText(const DecimalNumber& number, int maxDigits, char exponentLetter) {
    std::string text = number.Negative ? "-" : "";
    if (number.Digits.empty()) {
        return text + "0";
    }
    // Scale is one more than the exponent. 0.0001 has Scale -3 and stays plain; 0.00001 has Scale
    // -4 and becomes "1E-05".
    if (number.Scale > maxDigits || number.Scale < -3) {
        text.push_back(number.Digits.front());
        if (number.Digits.size() > 1) {
            text.push_back('.');
            text.append(number.Digits, 1);
        }
        AppendExponent(text, exponentLetter, number.Scale - 1, 2);
        return text;
    }
    const std::string integer = IntegerPart(number);
    text += integer.empty() ? "0" : integer;
    const int fraction = FractionLength(number);
    if (fraction > 0) {
        text.push_back('.');
        for (int place = 1; place <= fraction; ++place) {
            text.push_back(FractionDigit(number, place));
        }
    }
    return text;
}

std::string GeneralDefault(const NumberArg& arg) {
    switch (arg.Type) {
        case NumberArg::Kind::Double: {
            const DecimalNumber number = Shortest(arg.Double);
            const int digits = static_cast<int>(number.Digits.size());
            // The limit grows with the digit count so that a long value stays plain.
            // 1234567890123456.0 needs 16 digits and prints in full, while 1e15 has one digit and
            // Scale 16, above 15, and prints as "1E+15".
            return GeneralText(number, digits > kDoubleGeneralDigits ? digits : kDoubleGeneralDigits, 'E');
        }
        case NumberArg::Kind::Single: {
            const DecimalNumber number = Shortest(arg.Single);
            const int digits = static_cast<int>(number.Digits.size());
            return GeneralText(number, digits > kFloatGeneralDigits ? digits : kFloatGeneralDigits, 'E');
        }
        case NumberArg::Kind::Integer:
            break;
    }
    return std::to_string(arg.Integer);
}

// Has to run before any digit function, because those expect a finite value. Integers are tested
// as 0.0 and so give nullopt.
std::optional<std::string> NonFiniteText(const NumberArg& arg) {
    const double value = arg.Type == NumberArg::Kind::Double   ? arg.Double
                         : arg.Type == NumberArg::Kind::Single ? static_cast<double>(arg.Single)
                                                               : 0.0;
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "Infinity" : "-Infinity";
    }
    return std::nullopt;
}

/// A standard format: one letter and up to two precision digits; nullopt when `format` is custom.
struct StandardFormat {
    char Letter = 'G';
    // Unset is not the same as 0: "F" takes the default two decimals, "F0" shows none.
    std::optional<int> Precision;
};

std::optional<StandardFormat> ParseStandard(std::string_view format) {
    const auto isLetter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    if (format.empty() || !isLetter(format.front())) {
        return std::nullopt;
    }
    int precision = 0;
    // Anything but digits after the letter makes the whole format custom. The limit is tested at
    // each digit, which keeps the int from overflowing and means "F100x" throws before its 'x' is
    // seen.
    for (const char c : format.substr(1)) {
        if (!isDigit(c)) {
            return std::nullopt;
        }
        precision = precision * 10 + (c - '0');
        if (precision > kMaxPrecision) {
            throw FormatError("precision of format '" + std::string(format) + "' is above " +
                              std::to_string(kMaxPrecision));
        }
    }
    StandardFormat standard;
    standard.Letter = format.front();
    if (format.size() > 1) {
        standard.Precision = precision;
    }
    return standard;
}

std::string FormatStandard(const NumberArg& arg, const StandardFormat& standard, std::string_view format) {
    const char letter = standard.Letter;
    const char upper = letter >= 'a' ? static_cast<char>(letter - 'a' + 'A') : letter;
    if (upper == 'D') {
        if (arg.IsFloating()) {
            throw FormatError("format '" + std::string(format) +
                              "' needs an integer, not a floating-point value");
        }
        const DecimalNumber number = FromInteger(arg.Integer);
        std::string digits = IntegerPart(number);
        // IntegerPart is empty for zero, so a width of at least 1 makes even "D0" print "0". The
        // width leaves out the sign: "D5" of -42 is "-00042".
        const int width = std::max(standard.Precision.value_or(1), 1);
        if (static_cast<int>(digits.size()) < width) {
            digits.insert(0, static_cast<std::size_t>(width) - digits.size(), '0');
        }
        return (number.Negative ? "-" : "") + digits;
    }
    // Checked before the NaN and infinity texts, so an unsupported letter throws whatever the
    // value. Such a format does not fall back to the custom rules.
    if (upper != 'F' && upper != 'N' && upper != 'P' && upper != 'G' && upper != 'E' && upper != 'R') {
        throw FormatError("format '" + std::string(format) + "' is not supported");
    }
    if (const auto text = NonFiniteText(arg)) {
        return *text;
    }
    switch (upper) {
        case 'F':
        case 'N': {
            const int decimals = standard.Precision.value_or(kDefaultDecimals);
            return FixedText(DecimalDigits(arg, decimals), decimals, upper == 'N');
        }
        case 'P': {
            const int decimals = standard.Precision.value_or(kDefaultDecimals);
            // The digits are cut two places further and then moved, so nothing is multiplied in binary.
            DecimalNumber number = DecimalDigits(arg, decimals + 2);
            // Zero must keep Scale 0, or IntegerPart would pad it to "00". Otherwise two places
            // turn the value into percent: 0.1234 with "P1" is cut to "123" with Scale 0, moved to
            // Scale 2 and shown as "12.3 %".
            if (!number.Digits.empty()) {
                number.Scale += 2;
            }
            return FixedText(number, decimals, true) + " %";
        }
        case 'E': {
            const int decimals = standard.Precision.value_or(kDefaultExponentDecimals);
            // One digit stands before the point, hence one more than the decimals. 1234.5 with
            // "E2" gives "1.23E+003".
            const DecimalNumber number = SignificantDigits(arg, decimals + 1);
            std::string text = number.Negative ? "-" : "";
            text.push_back(number.Digits.empty() ? '0' : number.Digits.front());
            if (decimals > 0) {
                text.push_back('.');
                for (int i = 1; i <= decimals; ++i) {
                    text.push_back(i < static_cast<int>(number.Digits.size())
                                       ? number.Digits[static_cast<std::size_t>(i)]
                                       : '0');
                }
            }
            // Zero has Scale 0, which would print as exponent -1, so its exponent is set to 0.
            AppendExponent(text, letter == 'e' ? 'e' : 'E', number.Digits.empty() ? 0 : number.Scale - 1, 3);
            return text;
        }
        default: {
            // G and R: a precision of 0 (or none, or R's) means the shortest round-trip text.
            const int precision = upper == 'R' ? 0 : standard.Precision.value_or(0);
            if (precision == 0) {
                std::string text = GeneralDefault(arg);
                // GeneralDefault writes a capital 'E' for the exponent; the infinities and NaN
                // have already returned, so no other letter can be changed here.
                if (letter == 'g') {
                    for (char& c : text) {
                        c = c == 'E' ? 'e' : c;
                    }
                }
                return text;
            }
            // The precision is also the limit for plain digits: 1234 with "G3" has Scale 4, above
            // 3, and prints as "1.23E+03".
            return GeneralText(SignificantDigits(arg, precision), precision, letter == 'g' ? 'e' : 'E');
        }
    }
}

/// The sections of a custom format, split at ';' outside quotes and escapes.
std::vector<std::string_view> CustomSections(std::string_view format) {
    // The views point into `format` and must not outlive it. There is at least one section, and
    // empty ones are kept so that positions still tell positive, negative and zero apart.
    std::vector<std::string_view> sections;
    std::size_t start = 0;
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (c == '\\') {
            ++i;
        } else if (c == '\'' || c == '"') {
            const std::size_t close = format.find(c, i + 1);
            if (close == std::string_view::npos) {
                // This check lets ReadLayout and RenderCustom look for a closing quote without
                // testing the result, since a quoted run is not split between sections.
                throw FormatError("format '" + std::string(format) + "' has an unterminated quote");
            }
            i = close;
        } else if (c == ';') {
            sections.push_back(format.substr(start, i - start));
            start = i + 1;
        }
    }
    sections.push_back(format.substr(start));
    return sections;
}

/// What a custom format section asks for, read in one pass.
struct CustomLayout {
    // For "#,##0.00" the fields are DigitCount 6, DecimalPos 4, FirstZero 3, LastZero 6 and Group
    // true.
    int DigitCount = 0;   // placeholders '0' and '#'
    int DecimalPos = -1;  // placeholders before the decimal point
    int FirstZero = -1;   // index of the first '0', or -1
    int LastZero = 0;     // one past the index of the last '0'
    bool Group = false;   // group separators in the integer part
    int ScaleAdjust = 0;  // powers of ten from '%', '‰' and scaling commas
};

CustomLayout ReadLayout(std::string_view section, std::string_view format) {
    CustomLayout layout;
    // Placeholders seen before the latest run of commas; commaCount is the length of that run.
    // What the run means is known once the decimal point or a later run is found.
    int commaPos = -1;
    int commaCount = 0;
    for (std::size_t i = 0; i < section.size(); ++i) {
        const char c = section[i];
        switch (c) {
            case '#':
                ++layout.DigitCount;
                break;
            case '0':
                if (layout.FirstZero < 0) {
                    layout.FirstZero = layout.DigitCount;
                }
                ++layout.DigitCount;
                layout.LastZero = layout.DigitCount;
                break;
            case '.':
                if (layout.DecimalPos < 0) {
                    layout.DecimalPos = layout.DigitCount;
                }
                break;
            case ',':
                // Commas before the first placeholder or after the decimal point have no effect.
                if (layout.DigitCount > 0 && layout.DecimalPos < 0) {
                    if (commaPos >= 0) {
                        if (commaPos == layout.DigitCount) {
                            ++commaCount;
                            break;
                        }
                        // More placeholders came after the earlier run, so it asked for grouping.
                        // The new run takes its place and is judged in turn.
                        layout.Group = true;
                    }
                    commaPos = layout.DigitCount;
                    commaCount = 1;
                }
                break;
            case '%':
                layout.ScaleAdjust += 2;
                break;
            case '\\':
                ++i;
                break;
            case '\'':
            case '"':
                // Quoted text is skipped, so a '0', '#' or '%' inside it does not count as part of
                // the layout.
                i = section.find(c, i + 1);
                break;
            case 'E':
            case 'e': {
                const std::size_t next =
                    i + 1 < section.size() && (section[i + 1] == '+' || section[i + 1] == '-') ? i + 2
                                                                                               : i + 1;
                // An 'E' counts as exponent notation when a '0' follows, with or without a sign
                // between. "0.0E+0" throws, while the 'E' in "0 Est" is plain text.
                if (next < section.size() && section[next] == '0') {
                    throw FormatError("format '" + std::string(format) +
                                      "': exponent notation in a custom format is not supported");
                }
                break;
            }
            default:
                if (section.substr(i, kPerMille.size()) == kPerMille) {
                    layout.ScaleAdjust += 3;
                    i += kPerMille.size() - 1;
                }
                break;
        }
    }
    if (layout.DecimalPos < 0) {
        // Without a point, all placeholders belong to the integer part.
        layout.DecimalPos = layout.DigitCount;
    }
    if (commaPos >= 0) {
        // A run right before the point, or at the end of the placeholders, divides by 1000 per
        // comma: "0,," shows 1234567 as "1". "#,##0," both groups and divides.
        if (commaPos == layout.DecimalPos) {
            layout.ScaleAdjust -= commaCount * 3;
        } else {
            layout.Group = true;
        }
    }
    return layout;
}

DecimalNumber CustomDigits(const NumberArg& arg) {
    switch (arg.Type) {
        case NumberArg::Kind::Double:
            return Significant(arg.Double, kDoubleCustomDigits);
        case NumberArg::Kind::Single:
            return Significant(arg.Single, kFloatCustomDigits);
        case NumberArg::Kind::Integer:
            break;
    }
    // All digits of an integer are kept; the 15 and 7 digit cuts apply to floating values.
    return FromInteger(arg.Integer);
}

std::string RenderCustom(std::string_view section, const CustomLayout& layout, const DecimalNumber& number,
                         bool withSign) {
    std::string integer = IntegerPart(number);
    // Each integer placeholder from the first '0' up to the point must show a digit, even one
    // written as '#'. "0##" therefore shows 5 as "005", and "#00" shows it as "05".
    const int forcedInteger = layout.FirstZero >= 0 && layout.FirstZero < layout.DecimalPos
                                  ? layout.DecimalPos - layout.FirstZero
                                  : 0;
    if (static_cast<int>(integer.size()) < forcedInteger) {
        integer.insert(0, static_cast<std::size_t>(forcedInteger) - integer.size(), '0');
    }
    const int forcedFraction = layout.LastZero > layout.DecimalPos ? layout.LastZero - layout.DecimalPos : 0;
    // Zeros set the least number of places, and the rounded digits may ask for more. "0.0##" shows
    // 2 as "2.0" and 1.25 as "1.25". FormatCustom has already rounded to the placeholders, so the
    // digits cannot exceed them.
    const int fractionPlaces = std::max(forcedFraction, FractionLength(number));

    const int integerLength = static_cast<int>(integer.size());
    std::string text = withSign ? "-" : "";
    const auto appendIntegerDigits = [&](int from, int to) {
        for (int p = std::max(from, 0); p < to; ++p) {
            text.push_back(integer[static_cast<std::size_t>(p)]);
            // Grouping goes by the digit's place in the integer, so literal text between
            // placeholders does not shift the commas.
            const int remaining = integerLength - 1 - p;
            if (layout.Group && remaining > 0 && remaining % 3 == 0) {
                text.push_back(',');
            }
        }
    };

    int placeholder = 0;  // index among '0' and '#'
    bool pointSeen = false;
    for (std::size_t i = 0; i < section.size(); ++i) {
        const char c = section[i];
        switch (c) {
            case '0':
            case '#':
                if (placeholder < layout.DecimalPos) {
                    // Placeholders take the integer digits right-aligned; the first one also takes any the
                    // format has no room for.
                    const int end = integerLength - layout.DecimalPos + placeholder + 1;
                    // With "##-##" and 12345, the first placeholder ends at 5 - 4 + 0 + 1 = 2 and
                    // writes "12"; the rest write one digit each, giving "123-45". For a short
                    // number `end` can be 0 or less, and nothing is written.
                    appendIntegerDigits(placeholder == 0 ? 0 : end - 1, end);
                } else {
                    const int place = placeholder - layout.DecimalPos + 1;
                    // A '#' beyond the last needed place writes nothing, so "0.##" shows 1.5 as
                    // "1.5".
                    if (place <= fractionPlaces) {
                        text.push_back(FractionDigit(number, place));
                    }
                }
                ++placeholder;
                break;
            case '.':
                // The point is dropped when no fraction digit follows, so "0.##" shows 3 as "3". A
                // second point in the section is ignored.
                if (!pointSeen && fractionPlaces > 0) {
                    text.push_back('.');
                }
                pointSeen = true;
                break;
            // Commas act through Group and the scale that ReadLayout worked out; they are not
            // written where they stand.
            case ',':
                break;
            case '\\':
                if (i + 1 < section.size()) {
                    text.push_back(section[++i]);
                }
                break;
            case '\'':
            case '"': {
                const std::size_t close = section.find(c, i + 1);
                text.append(section.substr(i + 1, close - i - 1));
                i = close;
                break;
            }
            default:
                // Literals land here, and so do '%' and the bytes of '‰', which are shown as well
                // as having scaled the number.
                text.push_back(c);
                break;
        }
    }
    return text;
}

std::string FormatCustom(const NumberArg& arg, std::string_view format) {
    if (const auto text = NonFiniteText(arg)) {
        return *text;
    }
    const std::vector<std::string_view> sections = CustomSections(format);
    const auto sectionOrFirst = [&](std::size_t index) {
        // A missing or empty section falls back to the first. A negative value in a format of one
        // section thus uses section 0 and gets its minus sign from there.
        return index < sections.size() && !sections[index].empty() ? index : 0;
    };
    const DecimalNumber original = CustomDigits(arg);
    // Zero is tested before the sign, so -0.0 uses the zero section rather than the negative one.
    std::size_t chosen = sectionOrFirst(original.Digits.empty() ? 2 : (original.Negative ? 1 : 0));
    for (;;) {
        const std::string_view section = sections[chosen];
        const CustomLayout layout = ReadLayout(section, format);
        DecimalNumber number = original;
        if (!number.Digits.empty()) {
            number.Scale += layout.ScaleAdjust;
        }
        // DigitCount less DecimalPos is the number of fraction placeholders. The rounding comes
        // after the scale change, so "0.0%" rounds the percentage and not the raw value.
        RoundHalfUp(number, number.Scale + layout.DigitCount - layout.DecimalPos, arg.IsFloating());
        // A value that only rounds to zero is shown by the zero section when there is one (else the first).
        if (number.Digits.empty() && !original.Digits.empty() && chosen != sectionOrFirst(2)) {
            // With "0.0;(0.0);zero", -0.04 first picks the negative section, rounds to nothing
            // there and moves on to "zero". The second pass starts again from the original digits,
            // and `chosen` then matches, so there is at most one retry.
            chosen = sectionOrFirst(2);
            continue;
        }
        // Only the first section gets a minus sign of its own; the others write their own text.
        return RenderCustom(section, layout, number, chosen == 0 && number.Negative);
    }
}

std::optional<NumberArg> AsNumber(const FormatArg::Value& value) {
    NumberArg arg;
    if (const auto* integer = std::get_if<std::int64_t>(&value)) {
        arg.Type = NumberArg::Kind::Integer;
        arg.Integer = *integer;
    } else if (const auto* d = std::get_if<double>(&value)) {
        arg.Type = NumberArg::Kind::Double;
        arg.Double = *d;
    } else if (const auto* f = std::get_if<float>(&value)) {
        arg.Type = NumberArg::Kind::Single;
        arg.Single = *f;
    } else {
        // Text and bool values are not numbers; ToInvariantString returns for both before it calls
        // this.
        return std::nullopt;
    }
    return arg;
}

// Alignment counts code points and not bytes, so a two-byte letter such as 'é' takes one column of
// the width.
std::size_t CodePointCount(std::string_view text) {
    std::size_t count = 0;
    for (const char c : text) {
        // UTF-8 continuation bytes are 10xxxxxx.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            ++count;
        }
    }
    return count;
}

}  // namespace

std::string ToInvariantString(const FormatArg& value, std::string_view format) {
    // Text and bool values ignore `format`, so even a malformed one raises no error for them.
    if (const auto* text = std::get_if<std::string>(&value.Get())) {
        return *text;
    }
    if (const auto* flag = std::get_if<bool>(&value.Get())) {
        return *flag ? "True" : "False";
    }
    // The result is dereferenced unchecked, so any non-numeric kind of FormatArg has to return
    // above this line.
    const NumberArg arg = *AsNumber(value.Get());
    if (format.empty()) {
        if (const auto text = NonFiniteText(arg)) {
            return *text;
        }
        return GeneralDefault(arg);
    }
    // The standard form is tried first; what ParseStandard turns down is read as a custom format.
    if (const auto standard = ParseStandard(format)) {
        return FormatStandard(arg, *standard, format);
    }
    return FormatCustom(arg, format);
}

// Makes one pass over the mask, copying literal text and turning "{{" and "}}" into single braces.
// An item has the form {index,alignment:format}, where the last two parts are optional. Any
// malformed item throws, and no partial text is returned.
std::string Format(std::string_view mask, std::span<const FormatArg> args) {
    // Builds the error with the mask in its message; the caller throws it.
    const auto fail = [&](const std::string& what) -> FormatError {
        return FormatError("text mask \"" + std::string(mask) + "\": " + what);
    };
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    std::string text;
    std::size_t i = 0;
    const std::size_t size = mask.size();
    while (i < size) {
        const char c = mask[i];
        if (c == '}') {
            if (i + 1 < size && mask[i + 1] == '}') {
                text.push_back('}');
                i += 2;
                continue;
            }
            throw fail("'}' at " + std::to_string(i) + " closes nothing (write '}}' for a brace)");
        }
        if (c != '{') {
            text.push_back(c);
            ++i;
            continue;
        }
        if (i + 1 < size && mask[i + 1] == '{') {
            text.push_back('{');
            i += 2;
            continue;
        }
        const std::size_t itemStart = i;
        ++i;
        const auto skipSpaces = [&] {
            while (i < size && mask[i] == ' ') {
                ++i;
            }
        };
        // The index must follow the brace directly; spaces are accepted after it and around the
        // alignment.
        if (i >= size || !isDigit(mask[i])) {
            throw fail("item at " + std::to_string(itemStart) + " needs an argument index");
        }
        std::int64_t index = 0;
        while (i < size && isDigit(mask[i])) {
            index = index * 10 + (mask[i] - '0');
            if (index >= kMaxArgIndex) {
                throw fail("argument index at " + std::to_string(itemStart) + " is too large");
            }
            ++i;
        }
        skipSpaces();
        std::int64_t width = 0;
        bool leftAlign = false;
        if (i < size && mask[i] == ',') {
            ++i;
            skipSpaces();
            if (i < size && mask[i] == '-') {
                leftAlign = true;
                ++i;
            }
            if (i >= size || !isDigit(mask[i])) {
                throw fail("item at " + std::to_string(itemStart) + " needs a number after ','");
            }
            while (i < size && isDigit(mask[i])) {
                width = width * 10 + (mask[i] - '0');
                if (width >= kMaxAlignment) {
                    throw fail("alignment at " + std::to_string(itemStart) + " is too large");
                }
                ++i;
            }
            skipSpaces();
        }
        std::string_view format;
        if (i < size && mask[i] == ':') {
            const std::size_t formatStart = ++i;
            // The format ends at the first '}', even one inside quotes, and its spaces are kept as
            // part of it.
            while (i < size && mask[i] != '}') {
                if (mask[i] == '{') {
                    throw fail("'{' inside the format of the item at " + std::to_string(itemStart));
                }
                ++i;
            }
            format = mask.substr(formatStart, i - formatStart);
        }
        if (i >= size || mask[i] != '}') {
            throw fail("item at " + std::to_string(itemStart) + " is not closed with '}'");
        }
        ++i;
        // Checked here because `index` comes from the mask and is used to subscript `args` below.
        if (index >= static_cast<std::int64_t>(args.size())) {
            throw fail("index " + std::to_string(index) + " is beyond the " + std::to_string(args.size()) +
                       " argument(s)");
        }
        std::string item;
        try {
            item = ToInvariantString(args[static_cast<std::size_t>(index)], format);
        } catch (const FormatError& error) {
            // Errors from the number formats know the format but not the mask, so they are wrapped
            // again with the mask's text.
            throw fail(error.what());
        }
        const std::size_t length = CodePointCount(item);
        // The comparison comes before the unsigned subtraction, which would wrap for an item
        // longer than its width; such an item is written whole. "{0,5}" of 42 gets three spaces in
        // front, "{0,-5}" three behind.
        const auto padding =
            static_cast<std::size_t>(width) > length ? static_cast<std::size_t>(width) - length : 0;
        if (!leftAlign) {
            text.append(padding, ' ');
        }
        text += item;
        if (leftAlign) {
            text.append(padding, ' ');
        }
    }
    return text;
}

std::string FormatRoundedHalfEven(double value) {
    // NaN and the infinities have no digits to read, so they take the general path, which returns
    // their names.
    if (!std::isfinite(value)) {
        return ToInvariantString(value);
    }
    // Fixed form with no decimals yields integer digits, which FixedText then writes without
    // exponent or group separators.
    DecimalNumber number = Decimals(RoundHalfToEven(value), 0);
    // A whole number has no negative zero: -0.4 shows as "0".
    if (number.Digits.empty()) {
        number.Negative = false;
    }
    return FixedText(number, 0, false);
}

}  // namespace engine
