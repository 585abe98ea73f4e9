// The platform log: plain, warning and error channels, with a replaceable sink.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogChannel { Plain, Warning, Error };

/// Receives every line written to the platform log.
using LogSink = std::function<void(LogChannel channel, std::string_view text)>;

/// Writes one line to the platform log.
void WriteLog(LogChannel channel, std::string_view text);

/// Replaces the sink (tests capture lines); returns the previous one. An empty sink restores the console.
LogSink SetLogSink(LogSink sink);

/// Writes to the console: standard output for plain lines, standard error for the others. Rich-text
/// tags become terminal colours on a terminal and are stripped elsewhere.
void WriteConsoleLog(LogChannel channel, std::string_view text);

/// Captures log lines for as long as it lives, then restores the previous sink.
class ScopedLogCapture {
public:
    struct Line {
        LogChannel Channel;
        std::string Text;
    };

    ScopedLogCapture();
    ~ScopedLogCapture();
    ScopedLogCapture(const ScopedLogCapture&) = delete;
    ScopedLogCapture& operator=(const ScopedLogCapture&) = delete;

    const std::vector<Line>& Lines() const { return m_lines; }
    /// True when some captured line contains `text`.
    bool Contains(std::string_view text) const;
    void Clear() { m_lines.clear(); }

private:
    std::vector<Line> m_lines;
    LogSink m_previous;
};

}  // namespace engine
