// Reading input recordings and feeding them back.
#include "engine/input/InputReplay.h"

#include "engine/input/Input.h"
#include "engine/input/InputRecordFormat.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>

namespace engine {
namespace {

// The words are views into `line`, so they are usable only while the underlying text lives. Runs
// of blanks count as one separator.
std::vector<std::string_view> SplitWords(std::string_view line) {
    std::vector<std::string_view> words;
    size_t at = 0;
    while (at < line.size()) {
        while (at < line.size() && (line[at] == ' ' || line[at] == '\t')) {
            ++at;
        }
        const size_t start = at;
        while (at < line.size() && line[at] != ' ' && line[at] != '\t') {
            ++at;
        }
        // Trailing blanks leave `start` at the end of the line, where no word follows.
        if (at > start) {
            words.push_back(line.substr(start, at - start));
        }
    }
    return words;
}

// Reads one recording line by line, throwing errors that name the file and the line.
class Reader {
public:
    Reader(const std::string& source, int line) : m_source(source), m_line(line) {}

    [[noreturn]] void Fail(const std::string& what) const {
        throw InputRecordError(fmt::format("{}:{}: {}", m_source, m_line, what));
    }

    // Converts the whole word or fails: "12x" stops at the x and is refused, as is an empty word.
    template <class T>
    T Number(std::string_view word, const char* what) const {
        T value{};
        const auto result = std::from_chars(word.data(), word.data() + word.size(), value);
        // On overflow `from_chars` still moves past all the digits, so 99999999999 read as an int
        // is reported as out of range, while the same digits followed by a letter are reported as
        // not a number.
        if (result.ec == std::errc::result_out_of_range && result.ptr == word.data() + word.size()) {
            Fail(fmt::format("'{}' is out of range ({} expected)", word, what));
        }
        if (result.ec != std::errc() || result.ptr != word.data() + word.size()) {
            Fail(fmt::format("'{}' is not a number ({} expected)", word, what));
        }
        // `from_chars` accepts "inf" and "nan" for floating types. A NaN would slip through the
        // range checks in `Parse`, since every ordered comparison with it is false.
        if constexpr (std::is_floating_point_v<T>) {
            if (!std::isfinite(value)) {
                Fail(fmt::format("'{}' is not a finite number ({} expected)", word, what));
            }
        }
        return value;
    }

    void ExpectCount(const std::vector<std::string_view>& words, size_t count, const char* form) const {
        // `count` includes the keyword itself, so a frame line passes 3 for its two values.
        // `words` must not be empty, because the message quotes the first one.
        if (words.size() != count) {
            Fail(fmt::format("'{}' takes {} value{} ({}), found {}", words[0], count - 1,
                             count == 2 ? "" : "s", form, words.size() - 1));
        }
    }

private:
    // Held by reference: the source name must outlive the reader.
    const std::string& m_source;
    int m_line;
};

}  // namespace

InputReplay InputReplay::Load(const std::filesystem::path& path) {
    std::error_code error;
    // Tested first because some platforms let a folder be opened as a file. With the error code
    // overload a missing path gives false and fails at the open check below.
    if (std::filesystem::is_directory(path, error)) {
        throw InputRecordError(fmt::format("{}: is a folder, not a recording", path.string()));
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw InputRecordError(fmt::format("{}: cannot be opened", path.string()));
    }
    std::string text;
    try {
        text.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    } catch (const std::exception& e) {
        // The stream buffer throws on a read error (a device or a special file that refuses reading).
        throw InputRecordError(fmt::format("{}: cannot be read ({})", path.string(), e.what()));
    }
    if (file.bad()) {
        throw InputRecordError(fmt::format("{}: cannot be read", path.string()));
    }
    return Parse(text, path.string());
}

// Makes one pass over the text: the header first, then each frame line opens an entry that
// `current` points to, and event lines append to that entry. The first fault throws, so a partly
// read replay is never returned.
InputReplay InputReplay::Parse(std::string_view text, const std::string& sourceName) {
    InputReplay replay;
    RecordedFrame* current = nullptr;
    int64_t lastFrame = -1;
    bool sawHeader = false;
    int lineNumber = 0;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        // A last line without a newline ends at the text's end; `at` then lands past it and the
        // loop stops.
        if (end == std::string_view::npos) {
            end = text.size();
        }
        std::string_view line = text.substr(at, end - at);
        at = end + 1;
        // Counted before blank and comment lines are skipped, so errors give the line's real place
        // in the file.
        ++lineNumber;
        // The file is read in binary mode, so Windows line endings still carry their carriage
        // return here.
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        const auto words = SplitWords(line);
        if (words.empty() || words[0].front() == '#') {
            continue;
        }
        const Reader reader(sourceName, lineNumber);

        if (!sawHeader) {
            if (words[0] != InputRecordMagic || words.size() != 2) {
                reader.Fail(fmt::format("not an input recording ('{} {}' expected as the first line)",
                                        InputRecordMagic, InputRecordVersion));
            }
            const int version = reader.Number<int>(words[1], "a version");
            if (version != InputRecordVersion) {
                reader.Fail(
                    fmt::format("version {} is not supported ({} expected)", version, InputRecordVersion));
            }
            sawHeader = true;
            continue;
        }

        if (words[0] == "frame") {
            reader.ExpectCount(words, 3, "frame number and time step");
            const auto frame = reader.Number<int64_t>(words[1], "a frame number");
            const auto delta = reader.Number<double>(words[2], "a time step in seconds");
            // Starting from -1 accepts frame 0 and refuses negative numbers. Strict increase also
            // rules out duplicates, so the map lookup below creates a new entry each time.
            if (frame <= lastFrame) {
                reader.Fail(fmt::format("frame {} comes after frame {} (frame numbers must increase)", frame,
                                        lastFrame));
            }
            if (frame > MaxRecordedFrame) {
                reader.Fail(fmt::format("frame {} is too large (at most {})", frame, MaxRecordedFrame));
            }
            if (delta < 0.0) {
                reader.Fail(fmt::format("time step {} is negative", words[2]));
            }
            if (delta > MaxFrameSeconds) {
                reader.Fail(fmt::format("time step {} is longer than a frame takes (at most {} seconds)",
                                        words[2], MaxFrameSeconds));
            }
            lastFrame = frame;
            // Map entries do not move when others are inserted, so the pointer stays good until
            // the next frame line replaces it.
            current = &replay.m_frames[frame];
            current->Delta = delta;
            continue;
        }

        const auto type = InputEventTypeFromKeyword(words[0]);
        if (!type) {
            reader.Fail(fmt::format(
                "unknown line '{}' (frame, down, move, up, key_down, key_up or window expected)", words[0]));
        }
        if (!current) {
            reader.Fail(fmt::format("'{}' before the first frame line", words[0]));
        }
        InputEvent event;
        event.Type = *type;
        if (*type == InputEventType::KeyDown || *type == InputEventType::KeyUp) {
            reader.ExpectCount(words, 2, "a key name");
            const auto key = KeyFromName(words[1]);
            if (!key) {
                reader.Fail(fmt::format("unknown key '{}'", words[1]));
            }
            event.KeyCode = *key;
        } else if (*type == InputEventType::WindowSize) {
            reader.ExpectCount(words, 3, "width and height in pixels");
            event.Position = {reader.Number<float>(words[1], "a width"),
                              reader.Number<float>(words[2], "a height")};
            // `Input::Apply` would silently ignore such a size; refusing it here tells the user
            // which line is wrong.
            if (event.Position.x <= 0.0f || event.Position.y <= 0.0f) {
                reader.Fail("window size must be positive");
            }
        } else {
            reader.ExpectCount(words, 3, "x and y in window pixels");
            event.Position = {reader.Number<float>(words[1], "an x position"),
                              reader.Number<float>(words[2], "a y position")};
        }
        current->Events.push_back(event);
    }
    // Reached by an empty text and also by one holding nothing but blank lines and comments.
    if (!sawHeader) {
        throw InputRecordError(fmt::format("{}: empty (an input recording starts with '{} {}')", sourceName,
                                           InputRecordMagic, InputRecordVersion));
    }
    return replay;
}

std::optional<double> InputReplay::FrameDelta(int64_t frame) const {
    const auto found = m_frames.find(frame);
    return found != m_frames.end() ? std::optional<double>(found->second.Delta) : std::nullopt;
}

// The span points into this replay's own storage, so it must not outlive the replay. Unrecorded
// frames give an empty span.
std::span<const InputEvent> InputReplay::Events(int64_t frame) const {
    const auto found = m_frames.find(frame);
    return found != m_frames.end() ? std::span<const InputEvent>(found->second.Events)
                                   : std::span<const InputEvent>();
}

// With frames 0 and 5 recorded, `FrameCount` is 6: frame 3 applies nothing yet returns true, and
// frame 6 returns false. The input's own frame number picks the events, so calling this twice in
// one frame applies them twice.
bool InputReplay::Feed(Input& input) const {
    if (input.Frame() >= FrameCount()) {
        return false;
    }
    for (const InputEvent& event : Events(input.Frame())) {
        // The result is ignored: a hand-written event that changes nothing, such as a second
        // "down", is dropped just as a live one would be.
        input.Apply(event);
    }
    return true;
}

}  // namespace engine
