// The analytics services the game reports to, and the local sink that stands in for them on a desktop.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <variant>
#include <vector>

#include "engine/base/EnumNames.h"

namespace engine {

/// Where a progression event stands.
enum class ProgressionStatus { Start, Complete, Fail };
QUELLAR_ENUM_NAMES(ProgressionStatus, Start, Complete, Fail)

/// The progression and design-event tracker.
class IProgressionTracker {
public:
    virtual ~IProgressionTracker() = default;
    /// Launches the service; a failure throws.
    virtual void InitializeTracker() = 0;
    /// A design event such as "Game:Enter:First".
    virtual void AddDesignEvent(std::string_view eventId) = 0;
    /// A progression event of up to three levels ("World_1", "Level_2", "Zone_3"); empty levels are left out.
    virtual void AddProgressionEvent(ProgressionStatus status, std::string_view progression01,
                                     std::string_view progression02 = {},
                                     std::string_view progression03 = {}) = 0;
};

/// What the event logger's dependency check found.
enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdateRequired,
    UnavailableUpdating,
    UnavailableOther,
};
QUELLAR_ENUM_NAMES(DependencyStatus, Available, UnavailableDisabled, UnavailableInvalid, UnavailableMissing,
                   UnavailablePermission, UnavailableUpdateRequired, UnavailableUpdating, UnavailableOther)

/// The name of `status` ("UnavailableMissing"), or its number when it has none.
std::string DependencyStatusName(DependencyStatus status);

/// One parameter of a logged event: text or a whole number.
struct AnalyticsParameter {
    std::string Name;
    std::variant<std::string, std::int64_t> Value;
};

/// The logger's application handle, kept once its dependency check has succeeded.
struct AnalyticsApp {
    std::string Name;
};

/// The event logger: named events with text and integer parameters, usable once its dependencies check out.
class IEventLogger {
public:
    virtual ~IEventLogger() = default;
    /// Checks (and fixes what it can of) the logger's dependencies. Returns at once; `onComplete` runs
    /// later with the result, possibly on another thread, so it must not touch game state directly.
    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> onComplete) = 0;
    /// The default application, valid after a successful check.
    virtual AnalyticsApp DefaultApp() const = 0;
    virtual void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters = {}) = 0;
};

/// Both services at once, sent nowhere but to a local file: each event becomes one JSON line
/// {"time", "channel", "name", "parameters"} appended to `analytics.jsonl` in the data folder (looked up
/// at each write, so a later `--data-dir` counts). `time` is UTC with milliseconds
/// ("2026-12-30T14:17:34.123Z"); `channel` is "design", "progression" or "event"; a progression event's
/// name is its levels joined by ':' and its status is the parameter "status". The dependency check
/// succeeds on a worker thread of its own (as a real check would complete), which the destructor joins.
/// Appending is thread-safe. A line that cannot be written is reported once as a warning and dropped.
class LocalAnalyticsSink final : public IProgressionTracker, public IEventLogger {
public:
    /// Writes to `file`; an empty path means `analytics.jsonl` in the data folder.
    explicit LocalAnalyticsSink(std::filesystem::path file = {});
    ~LocalAnalyticsSink() override;
    LocalAnalyticsSink(const LocalAnalyticsSink&) = delete;
    LocalAnalyticsSink& operator=(const LocalAnalyticsSink&) = delete;

    std::filesystem::path FilePath() const;

    void InitializeTracker() override {}
    void AddDesignEvent(std::string_view eventId) override;
    void AddProgressionEvent(ProgressionStatus status, std::string_view progression01,
                             std::string_view progression02 = {},
                             std::string_view progression03 = {}) override;

    void CheckAndFixDependencies(std::function<void(DependencyStatus)> onComplete) override;
    AnalyticsApp DefaultApp() const override { return {"[DEFAULT]"}; }
    void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters = {}) override;

private:
    /// Appends one finished line (with its newline).
    void AppendLine(const std::string& line);

    std::filesystem::path m_file;
    std::mutex m_writeMutex;
    bool m_warned = false;
    std::mutex m_checksMutex;
    std::vector<std::thread> m_checks;
};

/// "2026-12-30T14:17:34.123Z": the current UTC time with milliseconds.
std::string UtcTimestamp();

}  // namespace engine
