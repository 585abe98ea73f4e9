// Writes the input of each frame to a recording file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace engine {

class Input;

/// A recording file could not be written or read; the message names the file (and line) and the fault.
class InputRecordError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Records frame by frame in the format `InputReplay` reads. Call `RecordFrame` once per frame after the
/// frame's events went into the `Input`. Lines go out as they are written (a crash keeps all but the last
/// few frames); the file is flushed and closed with the recorder.
class InputRecorder {
public:
    /// Creates or empties the file and writes the header. Throws `InputRecordError` when it cannot.
    explicit InputRecorder(const std::filesystem::path& path);
    ~InputRecorder();
    InputRecorder(const InputRecorder&) = delete;
    InputRecorder& operator=(const InputRecorder&) = delete;

    /// Writes `input`'s current frame: its number, `deltaSeconds` (the frame's unscaled time step) and its
    /// events. A frame number not above the last one written is a programming error (throws). A write that
    /// fails is logged once and recording stops.
    void RecordFrame(const Input& input, double deltaSeconds);
    /// False once a write has failed.
    bool Good() const { return m_good; }
    const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_path;
    std::ofstream m_file;
    int64_t m_lastFrame = -1;
    bool m_good = true;
};

}  // namespace engine
