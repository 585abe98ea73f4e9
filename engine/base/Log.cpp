// The log channels and their console form.
#include "engine/base/Log.h"

#include <unistd.h>

#include <cstdio>
#include <mutex>

#include "engine/base/ConsoleText.h"

namespace engine {
namespace {

std::mutex& SinkMutex() {
    static std::mutex mutex;
    return mutex;
}

LogSink& CurrentSink() {
    // Empty until SetLogSink installs one; while it is empty, WriteLog uses the console.
    static LogSink sink;
    return sink;
}

}  // namespace

void WriteConsoleLog(LogChannel channel, std::string_view text) {
    std::FILE* out = channel == LogChannel::Plain ? stdout : stderr;
    // The terminal check is made on the chosen stream, so redirecting only standard error strips
    // the tags there and leaves standard output coloured.
    const std::string rendered = RenderRichTextForConsole(text, isatty(fileno(out)) != 0);
    std::fwrite(rendered.data(), 1, rendered.size(), out);
    std::fputc('\n', out);
    std::fflush(out);
}

void WriteLog(LogChannel channel, std::string_view text) {
    LogSink sink;
    {
        std::lock_guard lock(SinkMutex());
        // Copied under the lock and called after its release, so a sink may itself log or replace
        // the sink without deadlocking.
        sink = CurrentSink();
    }
    if (sink) {
        sink(channel, text);
    } else {
        WriteConsoleLog(channel, text);
    }
}

LogSink SetLogSink(LogSink sink) {
    std::lock_guard lock(SinkMutex());
    LogSink previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}

ScopedLogCapture::ScopedLogCapture() {
    // The sink holds `this`, so nested captures must end in reverse order of creation. Captured
    // lines are not passed on to the previous sink.
    m_previous = SetLogSink([this](LogChannel channel, std::string_view text) {
        m_lines.push_back({channel, std::string(text)});
    });
}

ScopedLogCapture::~ScopedLogCapture() {
    SetLogSink(std::move(m_previous));
}

bool ScopedLogCapture::Contains(std::string_view text) const {
    for (const Line& line : m_lines) {
        if (line.Text.find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

}  // namespace engine
