// Writing input recordings.
#include "engine/input/InputRecorder.h"

#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/input/InputRecordFormat.h"

#include <fmt/format.h>

namespace engine {

InputRecorder::InputRecorder(const std::filesystem::path& path)
    : m_path(path), m_file(path, std::ios::trunc) {
    if (!m_file) {
        throw InputRecordError(fmt::format("{}: cannot be written", path.string()));
    }
    m_file << InputRecordMagic << ' ' << InputRecordVersion << '\n';
    // Flushing now makes a failed header write show up in the constructor instead of during some
    // later frame.
    if (!m_file.flush()) {
        throw InputRecordError(fmt::format("{}: cannot be written", path.string()));
    }
}

InputRecorder::~InputRecorder() {
    if (m_good) {
        m_file.flush();
    }
}

void InputRecorder::RecordFrame(const Input& input, double deltaSeconds) {
    // Checked before `m_good`, so a wrong call order still throws after recording has stopped.
    // Starting from -1 lets frame 0 through.
    if (input.Frame() <= m_lastFrame) {
        throw std::logic_error(
            fmt::format("InputRecorder: frame {} recorded after frame {}", input.Frame(), m_lastFrame));
    }
    m_lastFrame = input.Frame();
    if (!m_good) {
        return;
    }
    // Written even for a frame without events, because the replay needs its time step.
    m_file << "frame " << input.Frame() << ' ' << FormatExact(deltaSeconds) << '\n';
    for (const InputEvent& event : input.FrameEvents()) {
        m_file << FormatInputEvent(event) << '\n';
    }
    // Stream errors stick, so one check covers all lines of the frame. Output is buffered, so the
    // failure may stem from an earlier frame's text.
    if (!m_file) {
        m_good = false;
        WriteLog(LogChannel::Error,
                 fmt::format("{}: writing the input recording failed at frame {}; recording stopped",
                             m_path.string(), input.Frame()));
    }
}

}  // namespace engine
