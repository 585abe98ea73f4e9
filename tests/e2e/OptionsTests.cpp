// The executable's command line: what it accepts and how it refuses.
#include "app/Options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Quellar {
namespace {

// Checks the parser and the usage text as plain functions, without starting a game. A parse yields
// either a value or an error text, so the accepting test reads the fields and the refusing one
// searches the message. Messages and usage are matched by fragments, which leaves the rest of
// their wording free to change.
TEST(Options, AcceptsEachOptionWithItsValue) {
    // --frames is missing here because it cannot be combined with --seconds.
    const ParsedOptions parsed =
        ParseOptions({"--headless", "--seconds", "2.5", "--replay", "in.rec", "--record", "out.rec",
                      "--data-dir", "/tmp/q", "--screenshot", "shot.png"});
    ASSERT_TRUE(parsed.Ok()) << parsed.Error;
    EXPECT_TRUE(parsed.Value.Headless);
    EXPECT_DOUBLE_EQ(parsed.Value.Seconds.value(), 2.5);
    // An option not given stays empty rather than zero, since zero is itself a valid count, as the
    // last check shows.
    EXPECT_FALSE(parsed.Value.Frames.has_value());
    EXPECT_EQ(parsed.Value.ReplayFile, "in.rec");
    EXPECT_EQ(parsed.Value.RecordFile, "out.rec");
    EXPECT_EQ(parsed.Value.DataDir, "/tmp/q");
    EXPECT_EQ(parsed.Value.ScreenshotFile, "shot.png");
    EXPECT_EQ(ParseOptions({"--frames", "0"}).Value.Frames.value(), 0);
}

TEST(Options, RefusesWrongArgumentsWithAMessageNamingThem) {
    struct Case {
        std::vector<std::string> Args;
        std::string Expected;
    };
    // Covers a missing value, an empty one, and numbers that are only partly valid: "5x" starts
    // with a digit, and "nan" and "inf" are texts that standard floating-point conversion accepts,
    // so they need refusing separately.
    const Case cases[] = {
        {{"--bogus"}, "unknown argument '--bogus'"},
        {{"--frames"}, "--frames needs a number of frames"},
        {{"--frames", "ten"}, "not 'ten'"},
        {{"--frames", "-3"}, "not '-3'"},
        {{"--frames", "5x"}, "not '5x'"},
        {{"--seconds", "nan"}, "not 'nan'"},
        {{"--seconds", "inf"}, "not 'inf'"},
        {{"--frames", "5", "--seconds", "1"}, "not both"},
        {{"--replay"}, "--replay needs a file"},
        {{"--data-dir", ""}, "non-empty path"},
    };
    for (const Case& c : cases) {
        const ParsedOptions parsed = ParseOptions(c.Args);
        EXPECT_FALSE(parsed.Ok()) << c.Expected;
        EXPECT_NE(parsed.Error.find(c.Expected), std::string::npos) << parsed.Error;
    }
}

TEST(Options, TheUsageSaysWhatIsWrittenWhereAndWhereContentIsRead) {
    const std::string usage = UsageText();
    for (const char* part : {"DIR/saves", "~/.local/share/quellar/saves", "$XDG_DATA_HOME/quellar/saves",
                             ".broken", "No log file", "$QUELLAR_CONTENT_DIR"}) {
        EXPECT_NE(usage.find(part), std::string::npos) << part << " in\n" << usage;
    }
    // The reverse check: the usage must not promise a place for logs, as it says there is no log
    // file.
    EXPECT_EQ(usage.find("logs in"), std::string::npos) << usage;
}

}  // namespace
}  // namespace Quellar
