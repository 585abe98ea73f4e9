// The local analytics sink.
#include "engine/platform/Analytics.h"

#include <chrono>
#include <ctime>
#include <fstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/platform/DataFolder.h"

namespace engine {

// Turns analytics calls into JSON lines appended to a local file. Design, progression and log
// events each build a name and a parameter object, which Line wraps with a timestamp and
// AppendLine writes under a mutex. Dependency checks run their callbacks on worker threads, kept
// in a list with its own mutex until the destructor joins them.
std::string DependencyStatusName(DependencyStatus status) {
    if (const std::string* name = EnumNamesOf<DependencyStatus>().NameOf(static_cast<int64_t>(status))) {
        return *name;
    }
    return std::to_string(static_cast<int>(status));
}

std::string UtcTimestamp() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    // The remainder keeps only the part below one second, and {:03} pads it, so 7 ms prints as
    // "007".
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
    return fmt::format("{}.{:03}Z", text, millis);
}

namespace {

// An indent of -1 keeps the JSON on one line and line breaks inside text are escaped, so each
// event takes exactly one line.
std::string Line(std::string_view channel, std::string_view name, nlohmann::json parameters) {
    const nlohmann::json line{{"time", UtcTimestamp()},
                              {"channel", channel},
                              {"name", name},
                              {"parameters", std::move(parameters)}};
    // Text that is not UTF-8 is written with replacement characters rather than refused.
    return line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

}  // namespace

LocalAnalyticsSink::LocalAnalyticsSink(std::filesystem::path file) : m_file(std::move(file)) {}

LocalAnalyticsSink::~LocalAnalyticsSink() {
    std::vector<std::thread> checks;
    {
        std::lock_guard lock(m_checksMutex);
        checks.swap(m_checks);
    }
    // Destroying a joinable std::thread ends the process, so destruction waits here for callbacks
    // that are still running.
    for (std::thread& check : checks) {
        check.join();
    }
}

std::filesystem::path LocalAnalyticsSink::FilePath() const {
    return m_file.empty() ? DataFolder::Path() / "analytics.jsonl" : m_file;
}

void LocalAnalyticsSink::AddDesignEvent(std::string_view eventId) {
    AppendLine(Line("design", eventId, nlohmann::json::object()));
}

void LocalAnalyticsSink::AddProgressionEvent(ProgressionStatus status, std::string_view progression01,
                                             std::string_view progression02, std::string_view progression03) {
    std::string name(progression01);
    // Empty levels leave no stray colon: "World_1", "" and "Zone_3" give "World_1:Zone_3".
    for (std::string_view level : {progression02, progression03}) {
        if (!level.empty()) {
            name += ':';
            name += level;
        }
    }
    const std::string* statusName = EnumNamesOf<ProgressionStatus>().NameOf(static_cast<int64_t>(status));
    AppendLine(Line("progression", name, {{"status", statusName ? *statusName : "?"}}));
}

void LocalAnalyticsSink::LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) {
    nlohmann::json object = nlohmann::json::object();
    for (const AnalyticsParameter& parameter : parameters) {
        // The visit stores text as a JSON string and an integer as a number; a repeated parameter
        // name keeps the last value.
        std::visit([&](const auto& value) { object[parameter.Name] = value; }, parameter.Value);
    }
    AppendLine(Line("event", name, std::move(object)));
}

void LocalAnalyticsSink::CheckAndFixDependencies(std::function<void(DependencyStatus)> onComplete) {
    std::lock_guard lock(m_checksMutex);
    // The callback is moved into the thread's own closure, so it outlives this call.
    m_checks.emplace_back([onComplete = std::move(onComplete)] {
        if (!onComplete) {
            return;
        }
        // An exception must not leave a worker thread (that would end the process).
        try {
            onComplete(DependencyStatus::Available);
        } catch (const std::exception& error) {
            WriteLog(LogChannel::Error,
                     fmt::format("The analytics dependency check callback failed: {}", error.what()));
        }
    });
}

void LocalAnalyticsSink::AppendLine(const std::string& line) {
    const std::filesystem::path path = FilePath();
    std::lock_guard lock(m_writeMutex);
    // The error code overload does not throw on a file system error; a folder that is still
    // unusable shows up as a failed stream below.
    std::error_code ignored;
    std::filesystem::create_directories(path.parent_path(), ignored);
    // Append mode keeps earlier lines, and binary mode writes the newline unchanged.
    std::ofstream out(path, std::ios::app | std::ios::binary);
    out << line;
    // Flushed before the test, so a write error held back by buffering is seen.
    out.flush();
    // m_warned is guarded by the write mutex and never reset: later events still try to write, but
    // further failures stay silent.
    if (!out && !m_warned) {
        m_warned = true;
        WriteLog(LogChannel::Warning,
                 fmt::format("Analytics: cannot write to {}; events are dropped", path.string()));
    }
}

}  // namespace engine
