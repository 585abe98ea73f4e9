// The command line of the quellar executable.
#include "app/Options.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace Quellar {

namespace {

// Accepts a text only if the number reaches its end: "12" gives 12, while "12x" stops at the x and
// "-3" is negative, so both fail. `out` is written on success only.
bool ParseCount(const std::string& text, long& out) {
    // `strtol` reads an empty text as 0 with `end` at the terminator, which the check below would
    // take for a valid number.
    if (text.empty()) {
        return false;
    }
    char* end = nullptr;
    // `strtol` reports overflow through `errno` but never clears it, so a value left by an earlier
    // call would make a good number fail.
    errno = 0;
    const long value = std::strtol(text.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || value < 0) {
        return false;
    }
    out = value;
    return true;
}

bool ParseSeconds(const std::string& text, double& out) {
    if (text.empty()) {
        return false;
    }
    char* end = nullptr;
    errno = 0;
    const double value = std::strtod(text.c_str(), &end);
    // `strtod` also reads "inf" and "nan". The finite check stops both; the sign check alone would
    // let them through, since a comparison with NaN is false.
    if (errno != 0 || *end != '\0' || !std::isfinite(value) || value < 0.0) {
        return false;
    }
    out = value;
    return true;
}

}  // namespace

// Reads the arguments from left to right and stops at the first wrong one, leaving `Error` set and
// `Value` partly filled, so callers check `Ok()` first. When an option is repeated, the last value
// wins.
ParsedOptions ParseOptions(const std::vector<std::string>& args) {
    ParsedOptions result;
    Options& o = result.Value;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Advances `i` past the value, so the loop does not read it as an option. The next
        // argument is taken as it stands: `--record --headless` records to a file named
        // `--headless`.
        auto value = [&](const char* what) -> const std::string* {
            if (i + 1 >= args.size()) {
                result.Error = arg + " needs " + what;
                return nullptr;
            }
            return &args[++i];
        };
        if (arg == "--headless") {
            o.Headless = true;
        } else if (arg == "--help" || arg == "-h") {
            // Parsing goes on after the help flag, so a wrong argument later in the line still
            // gives an error.
            o.Help = true;
        } else if (arg == "--frames") {
            const std::string* v = value("a number of frames");
            long frames = 0;
            if (v == nullptr) {
                return result;
            }
            if (!ParseCount(*v, frames)) {
                result.Error = "--frames needs a whole number of frames, 0 or more, not '" + *v + "'";
                return result;
            }
            o.Frames = frames;
        } else if (arg == "--seconds") {
            const std::string* v = value("a number of seconds");
            double seconds = 0.0;
            if (v == nullptr) {
                return result;
            }
            if (!ParseSeconds(*v, seconds)) {
                result.Error = "--seconds needs a number of seconds, 0 or more, not '" + *v + "'";
                return result;
            }
            o.Seconds = seconds;
        } else if (arg == "--replay" || arg == "--record" || arg == "--data-dir" || arg == "--screenshot") {
            const std::string* v = value(arg == "--data-dir" ? "a folder" : "a file");
            if (v == nullptr) {
                return result;
            }
            // An empty path in `Options` means that the option was not given, so accepting one
            // here would silently ignore the request.
            if (v->empty()) {
                result.Error = arg + " needs a non-empty path";
                return result;
            }
            (arg == "--replay"     ? o.ReplayFile
             : arg == "--record"   ? o.RecordFile
             : arg == "--data-dir" ? o.DataDir
                                   : o.ScreenshotFile) = *v;
        } else {
            result.Error = "unknown argument '" + arg + "'";
            return result;
        }
    }
    // Checked after the loop, so the order of the two options does not matter.
    if (o.Frames && o.Seconds) {
        result.Error = "give --frames or --seconds, not both";
    }
    return result;
}

// Written by hand, so a change to the options above or to the exit codes of `main` and `RunGame`
// has to be repeated here.
std::string UsageText() {
    return "usage: quellar [--headless] [--frames N | --seconds S] [--replay FILE] [--record FILE]\n"
           "               [--data-dir DIR] [--screenshot FILE]\n"
           "  --headless         run without a window or a sound device\n"
           "  --frames N         stop after N frames\n"
           "  --seconds S        stop after S seconds of game time\n"
           "  --replay FILE      feed input recorded earlier\n"
           "  --record FILE      record the input of this run\n"
           "  --data-dir DIR     keep saves (DIR/saves), analytics and crash reports in DIR instead of\n"
           "                     the default data folder\n"
           "  --screenshot FILE  write the last frame to a PNG file\n"
           "\n"
           "Written: saves (one .save file per kind, a broken one kept aside as .broken.N) in\n"
           "$XDG_DATA_HOME/quellar/saves, else ~/.local/share/quellar/saves, or DIR/saves; beside\n"
           "them analytics.jsonl (the game's analytics events, kept locally) and, after a crash,\n"
           "crash.log; the recording and the screenshot where named. No log file: messages go to\n"
           "the terminal.\n"
           "Content is read from the content folder the game was built from, or from\n"
           "$QUELLAR_CONTENT_DIR when set.\n"
           "Exit codes: 0 after a clean run, 1 for bad content or a bad file named here, 2 for a wrong\n"
           "argument, 70 after a crash (see crash.log).\n";
}

}  // namespace Quellar
