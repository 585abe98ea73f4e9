// Crash reporting: what ended the game and when, written to `crash.log` in the data folder.
#pragma once

#include <filesystem>
#include <string>

namespace engine {

/// The crash-reporting service.
class ICrashReporter {
public:
    virtual ~ICrashReporter() = default;
    /// When set, an exception that nothing catches ends the game with a crash report.
    virtual void SetUncaughtExceptionsFatal(bool fatal) = 0;
    virtual bool UncaughtExceptionsFatal() const = 0;
};

/// The desktop's crash reporting: while uncaught exceptions are fatal, a terminate handler is in place
/// that appends a short report (the UTC time and what was thrown) to `crash.log` in the data folder,
/// also writes it to standard error, and exits with `kCrashExitCode`. Turning it off puts the previous
/// handler back. One process-wide handler: every instance shares it.
class LocalCrashReporter final : public ICrashReporter {
public:
    static constexpr int kCrashExitCode = 70;

    void SetUncaughtExceptionsFatal(bool fatal) override;
    bool UncaughtExceptionsFatal() const override;

    /// The report the handler would write for the exception in flight (or "no exception" outside one).
    static std::string DescribeCurrentException();
    static std::filesystem::path CrashLogPath();
};

}  // namespace engine
