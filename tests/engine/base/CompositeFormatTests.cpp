// Tests of composite text masks: items, braces, alignment, standard and custom numeric formats, errors.
#include "engine/base/CompositeFormat.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
namespace {

// Runs tables of masks, arguments and exact expected text through `Format`, so each row pins one
// formatting rule. Most tests hand their rows to `ExpectCases`; the malformed masks have their own
// loop, because there the exception's message is the result. The argument's C++ type is part of a
// case: 0.1f, 0.1 and 5 take different digit limits and accept different formats. The last tests
// call the single-value helpers directly.
struct FormatCase {
    std::string Mask;
    std::vector<FormatArg> Args;
    std::string Expected;
};

// The checks are non-fatal, so one wrong row does not hide the rows after it, and the trace says
// which mask failed.
void ExpectCases(const std::vector<FormatCase>& cases) {
    for (const FormatCase& c : cases) {
        SCOPED_TRACE("mask " + c.Mask);
        EXPECT_EQ(Format(c.Mask, std::span<const FormatArg>(c.Args)), c.Expected);
    }
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();
// A float rather than a double, so that the row using it builds its argument from a float.
constexpr float kFloatInfinity = std::numeric_limits<float>::infinity();

// Braces pair up from the left: in "{{{0}}}" the first two give a literal brace, {0} is the item,
// and the last two give the closing one. Colons outside an item are plain text. Alignment comes
// after formatting, so 2.25 becomes "2.3" and is then padded to six characters. A negative width
// pads on the right, and a width is only a minimum: "abcd" in width 2 is not cut.
TEST(CompositeFormatTest, ItemsBracesAndAlignment) {
    ExpectCases({
        {"", {}, ""},
        {"plain text", {}, "plain text"},
        {"{0}", {42}, "42"},
        {"{0}", {-7}, "-7"},
        {"{0}", {std::numeric_limits<std::int64_t>::min()}, "-9223372036854775808"},
        {"{1} before {0}", {"a", "b"}, "b before a"},
        {"{0}{0}", {7}, "77"},
        {"Tasks:Complete:Level_{0}:Task_{1}", {3, 12}, "Tasks:Complete:Level_3:Task_12"},
        {"{0}|{1}", {true, false}, "True|False"},
        {"{0:F2}", {"text"}, "text"},  // Strings ignore the format.
        {"{0}%", {50}, "50%"},
        {"{{0}}", {}, "{0}"},
        {"{{{0}}}", {7}, "{7}"},
        {"}}{{", {}, "}{"},
        {"[{0,5}]", {42}, "[   42]"},
        {"[{0,-5}]", {42}, "[42   ]"},
        {"[{0, 4}]", {42}, "[  42]"},
        {"[{0,2}]", {"abcd"}, "[abcd]"},
        {"[{0,6:0.0}]", {2.25}, "[   2.3]"},
        {"[{0,-6:F1}]", {-1.0}, "[-1.0  ]"},
        // Width counts characters, not bytes.
        {"[{0,3}]", {"\xC3\xA9"}, "[  \xC3\xA9]"},
    });
}

// The switch to exponent form depends on size and on the digits needed: 1e7f has one significant
// digit and becomes "1E+07", while 16777216.0f needs all eight of its digits and stays plain. For
// doubles the switch comes between 1e14 and 1e15, and for small values between 0.0001 and 1e-5.
// NaN and the infinities print as words whatever the format asks for.
TEST(CompositeFormatTest, PlainFloatsAndDoublesPrintTheShortestTextThatReadsBack) {
    ExpectCases({
        {"{0}", {0.1}, "0.1"},
        {"{0}", {0.1f}, "0.1"},
        {"{0}", {0.3f}, "0.3"},  // Not the digits of the widened double (0.30000001192092896).
        {"{0}", {1.1f}, "1.1"},
        {"{0}", {2.5}, "2.5"},
        {"{0}", {-1.5}, "-1.5"},
        {"{0}", {100.0}, "100"},
        {"{0}", {0.0}, "0"},
        {"{0}", {1.0 / 3.0}, "0.3333333333333333"},
        {"{0}", {1.0f / 3.0f}, "0.33333334"},
        {"{0}", {1e14}, "100000000000000"},
        {"{0}", {1e15}, "1E+15"},
        {"{0}", {0.0001}, "0.0001"},
        {"{0}", {1e-5}, "1E-05"},
        {"{0}", {16777216.0f}, "16777216"},
        {"{0}", {1e7f}, "1E+07"},
        {"{0:R}", {0.1}, "0.1"},
        {"{0}", {kNaN}, "NaN"},
        {"{0}", {kInfinity}, "Infinity"},
        {"{0}", {-kFloatInfinity}, "-Infinity"},
        {"{0:F1}", {kNaN}, "NaN"},
        {"{0:0.0}", {kInfinity}, "Infinity"},
    });
}

// The double nearest 1.005 lies slightly below it, so rounding the exact value would give 1.00;
// cut to 15 digits it is exactly 1.005, and the half goes up to 1.01. P scales before it rounds:
// 0.125 becomes 12.5, then "13 %". D counts digits without the sign, so -5 under D2 is "-05". The
// smallest int64 is listed because its magnitude does not fit in an int64, so it cannot simply be
// negated before grouping.
TEST(CompositeFormatTest, FixedPointFormatsRoundLikeCustomFormatsAndGeneralOnesTheExactValue) {
    ExpectCases({
        // F, N and P cut to 15 significant digits (7 for a float), then halves go away from zero.
        {"{0:F1}", {2.25}, "2.3"},
        {"{0:F1}", {2.75}, "2.8"},
        {"{0:F1}", {2.25f}, "2.3"},
        {"{0:F1}", {0.25f}, "0.3"},
        {"{0:F2}", {0.125}, "0.13"},
        {"{0:F2}", {0.375}, "0.38"},
        {"{0:F0}", {0.5}, "1"},
        {"{0:F0}", {2.5}, "3"},
        {"{0:F0}", {3.5}, "4"},
        {"{0:F0}", {-2.5}, "-3"},
        {"{0:N1}", {0.25}, "0.3"},
        {"{0:P0}", {0.125}, "13 %"},
        // The digit cut makes decimal-looking halves halves: 1.005 and 0.35f round up, like "{0:0.00}".
        {"{0:F1}", {2.35}, "2.4"},
        {"{0:F1}", {2.45}, "2.5"},
        {"{0:F1}", {0.05}, "0.1"},
        {"{0:F2}", {1.005}, "1.01"},
        {"{0:F1}", {0.35f}, "0.4"},
        {"{0:F1}", {0.1f}, "0.1"},
        // The general and exponent formats keep the exact value, halves to even.
        {"{0:G1}", {2.5}, "2"},
        {"{0:E0}", {3.5}, "4E+000"},
        // Defaults, integers, case, grouping.
        {"{0:F}", {1.5}, "1.50"},
        {"{0:F1}", {3}, "3.0"},
        {"{0:f1}", {-0.75}, "-0.8"},
        {"{0:F1}", {1234567.25}, "1234567.3"},
        {"{0:N2}", {1234567.891}, "1,234,567.89"},
        {"{0:N0}", {-1234}, "-1,234"},
        {"{0:n0}", {999}, "999"},
        {"{0:N}", {1000}, "1,000.00"},
        {"{0:N0}", {std::numeric_limits<std::int64_t>::min()}, "-9,223,372,036,854,775,808"},
        {"Capacity +{0:F1}", {0.5f}, "Capacity +0.5"},
        {"{0:D2}", {5}, "05"},
        {"{0:D2}", {-5}, "-05"},
        {"{0:D2}", {123}, "123"},
        {"{0:D}", {7}, "7"},
        {"{0:P0}", {0.5}, "50 %"},
        {"{0:P1}", {0.125}, "12.5 %"},
        {"{0:P}", {0.25}, "25.00 %"},
        {"{0:E2}", {12345.0}, "1.23E+004"},
        {"{0:e1}", {0.00012}, "1.2e-004"},
        {"{0:G3}", {1234.5}, "1.23E+03"},
        {"{0:G3}", {0.5}, "0.5"},
    });
}

// Rounding happens before the digits are laid out, so a carry can lengthen the whole part: 9.96 to
// one decimal is 10.0, although the mask has a single 0 before the point.
TEST(CompositeFormatTest, CustomFormatsRoundTheirDigitsHalfAwayFromZero) {
    ExpectCases({
        {"{0:0}", {2.5}, "3"},
        {"{0:0}", {3.5}, "4"},
        {"{0:0}", {-2.5}, "-3"},
        {"{0:0}", {2.4}, "2"},
        {"{0:0}", {7}, "7"},
        {"{0:0.0}", {2.25}, "2.3"},
        {"{0:0.0}", {2.25f}, "2.3"},
        {"{0:0.0}", {-1.25}, "-1.3"},
        {"{0:0.0}", {12.34f}, "12.3"},
        {"{0:0.0}", {1}, "1.0"},
        {"{0:0.0}", {9.96}, "10.0"},
        // A float is cut to 7 digits first, so 0.35f (0.3499999940...) counts as a half.
        {"{0:0.0}", {0.35f}, "0.4"},
        {"{0:0.0}", {0.15f}, "0.2"},
        // A double is cut to 15 digits first: 1.005 is a half here although F2 shows "1.00".
        {"{0:0.00}", {1.005}, "1.01"},
        {"{0:0.00}", {3}, "3.00"},
        {"{0:0.0}m", {12.345f}, "12.3m"},
    });
}

TEST(CompositeFormatTest, CustomFormatPlaceholdersSeparatorsAndSections) {
    ExpectCases({
        {"{0:00}", {7}, "07"},
        {"{0:000}", {-7}, "-007"},
        {"{0:#}", {0}, ""},
        {"{0:#.##}", {1.5}, "1.5"},
        {"{0:#.##}", {0.5}, ".5"},
        {"{0:0.##}", {2.0}, "2"},
        {"{0:0.##}", {2.005}, "2.01"},
        {"{0:#,0}", {1234567}, "1,234,567"},
        {"{0:#,0}", {-1234567}, "-1,234,567"},
        {"{0:#,##0}", {999}, "999"},
        {"{0:#,##0.00}", {1234.5}, "1,234.50"},
        // Commas just before the decimal point divide by a thousand each.
        {"{0:0,}", {1500}, "2"},
        {"{0:0,}", {-499}, "0"},
        {"{0:#,##0,}", {1234567}, "1,235"},
        {"{0:0%}", {0.25}, "25%"},
        {"{0:0.#%}", {0.125}, "12.5%"},
        {"{0:0%}", {0.125f}, "13%"},
        {"{0:0\xE2\x80\xB0}", {0.005}, "5\xE2\x80\xB0"},
        {"{0:0' pts'}", {5}, "5 pts"},
        {"{0:\\#0}", {5}, "#5"},
        {"{0:0;(0)}", {5}, "5"},
        {"{0:0;(0)}", {-5}, "(5)"},
        {"{0:0;(0);zero}", {0}, "zero"},
        // A value that only rounds to zero takes the zero section; without one a float keeps its sign.
        {"{0:0.0;-0.0;zero}", {0.04}, "zero"},
        {"{0:0.0;-0.0;zero}", {-0.04}, "zero"},
        {"{0:0.0}", {-0.04}, "-0.0"},
        {"{0:0}", {-0.4f}, "-0"},
        {"{0:F1}", {-0.04}, "-0.0"},
    });
}

TEST(CompositeFormatTest, MalformedMasksThrowFormatErrorNamingTheMask) {
    struct ErrorCase {
        std::string Mask;
        std::vector<FormatArg> Args;
        // Only a fragment of the message, so the wording around it may change freely.
        std::string Reason;
    };
    // "{99999999}" has no arguments either, yet must report "too large": the size of the index is
    // checked before the argument is looked up.
    const std::vector<ErrorCase> cases = {
        {"Score {0", {1}, "not closed"},
        {"{0:F1", {1.0}, "not closed"},
        {"{", {}, "needs an argument index"},
        {"{x}", {1}, "needs an argument index"},
        {"{-1}", {1}, "needs an argument index"},
        {"a}b", {}, "closes nothing"},
        {"{0,}", {1}, "needs a number after ','"},
        {"{0,-}", {1}, "needs a number after ','"},
        {"{0:{1}}", {1, 2}, "'{' inside the format"},
        {"{99999999}", {}, "too large"},
        {"{0,99999999}", {1}, "too large"},
        {"{1}", {5}, "index 1 is beyond the 1 argument(s)"},
        {"{0}", {}, "index 0 is beyond the 0 argument(s)"},
        {"{0:X}", {5}, "'X' is not supported"},
        {"{0:F100}", {1.0}, "above 99"},
        {"{0:D2}", {2.5}, "needs an integer"},
        {"{0:0'abc}", {5}, "unterminated quote"},
        {"{0:0.0e0}", {5.0}, "exponent notation"},
    };
    for (const ErrorCase& c : cases) {
        SCOPED_TRACE("mask " + c.Mask);
        // Caught by hand because EXPECT_THROW alone would not check the message.
        try {
            Format(c.Mask, std::span<const FormatArg>(c.Args));
            ADD_FAILURE() << "no FormatError";
        } catch (const FormatError& error) {
            const std::string message = error.what();
            // The quotes are part of the search: a bare "{" could also match a brace in the reason
            // text.
            EXPECT_NE(message.find("\"" + c.Mask + "\""), std::string::npos) << message;
            EXPECT_NE(message.find(c.Reason), std::string::npos) << message;
        }
    }
}

// The optional second argument is what would follow the colon in a mask, without braces, and it
// fails with the same FormatError when it does not suit the value.
TEST(CompositeFormatTest, ToInvariantStringFormatsOneValue) {
    EXPECT_EQ(ToInvariantString(2.5), "2.5");
    EXPECT_EQ(ToInvariantString(0.1f), "0.1");
    EXPECT_EQ(ToInvariantString(5, "D3"), "005");
    EXPECT_EQ(ToInvariantString(true), "True");
    EXPECT_THROW(ToInvariantString(2.5, "D2"), FormatError);
}

// The exception comes from constructing the argument, before any mask is involved, so it is
// std::out_of_range and not FormatError.
TEST(CompositeFormatTest, UnsignedArgumentAboveInt64Throws) {
    EXPECT_EQ(Format("{0}", std::uint64_t{INT64_MAX}), "9223372036854775807");
    EXPECT_THROW(FormatArg(std::numeric_limits<std::uint64_t>::max()), std::out_of_range);
}

TEST(CompositeFormatTest, FormatRoundedHalfEven) {
    struct Case {
        double Value;
        const char* Expected;
    };
    // 4503599627370497 is 2^52 + 1, where doubles are one apart: adding 0.5 would land on a tie
    // and move it to the next even number. 1e20 is beyond any 64-bit integer, so the text cannot
    // come from a cast to one.
    const Case cases[] = {
        {2.5, "2"},
        {3.5, "4"},
        {0.5, "0"},
        {1.5, "2"},
        {-2.5, "-2"},
        {-3.5, "-4"},
        {2.6, "3"},
        {-0.4, "0"},  // No negative zero.
        {-0.5, "0"},
        {0.49999999999999994, "0"},  // Adding one half first would give 1.
        {4503599627370497.0, "4503599627370497"},
        {1e20, "100000000000000000000"},
        {kNaN, "NaN"},
        {kInfinity, "Infinity"},
        {-kInfinity, "-Infinity"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Value);
        EXPECT_EQ(FormatRoundedHalfEven(c.Value), c.Expected);
    }
}

}  // namespace
}  // namespace engine
