// The command line of the quellar executable.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Quellar {

/// What the command line asked for.
struct Options {
    bool Headless = false;
    std::optional<long> Frames;
    std::optional<double> Seconds;
    std::string ReplayFile;
    std::string RecordFile;
    std::string DataDir;
    std::string ScreenshotFile;
    bool Help = false;
};

/// The outcome of parsing: options, or a message for a wrong argument.
struct ParsedOptions {
    Options Value;
    std::string Error;
    bool Ok() const { return Error.empty(); }
};

ParsedOptions ParseOptions(const std::vector<std::string>& args);

/// The usage text printed for `--help` and after a wrong argument.
std::string UsageText();

}  // namespace Quellar
