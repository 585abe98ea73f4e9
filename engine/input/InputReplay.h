// A recording of input read back, fed into the input service frame by frame.
#pragma once

#include "engine/input/InputEvent.h"
#include "engine/input/InputRecorder.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Input;

/// A recorded run of input. The text format, one item a line:
///
///     quellar-input 1          first line: format and version
///     frame 12 0.016666668     a frame: its number (increasing) and its time step in seconds
///     down 120 300             pointer down at window pixels (x, y); also "move" and "up"
///     key_down Left            a key (names as `KeyName` writes them); also "key_up"
///     window 540 960           the window's size in pixels
///
/// Events belong to the frame line above them. Blank lines and lines starting with '#' are skipped.
/// Frames without a line have no events and no recorded time step.
class InputReplay {
public:
    /// Reads a recording. Throws `InputRecordError` naming the file, the line and what was expected.
    static InputReplay Load(const std::filesystem::path& path);
    /// Reads a recording from text; `sourceName` names it in errors.
    static InputReplay Parse(std::string_view text, const std::string& sourceName);

    /// One past the last recorded frame (0 for a recording without frames).
    int64_t FrameCount() const { return m_frames.empty() ? 0 : m_frames.rbegin()->first + 1; }
    /// The time step recorded for `frame`, if that frame was written.
    std::optional<double> FrameDelta(int64_t frame) const;
    /// The events of `frame`, in order (empty when it has none).
    std::span<const InputEvent> Events(int64_t frame) const;

    /// Applies the events recorded for `input.Frame()` (call after `BeginFrame`, in place of the window's
    /// events). False once the input is past the last recorded frame.
    bool Feed(Input& input) const;

private:
    struct RecordedFrame {
        double Delta = 0.0;
        std::vector<InputEvent> Events;
    };

    std::map<int64_t, RecordedFrame> m_frames;
};

}  // namespace engine
