// The terminate handler that writes crash reports.
#include "engine/platform/CrashReporter.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <mutex>
#include <typeinfo>

#include <cxxabi.h>

#include "engine/platform/Analytics.h"
#include "engine/platform/DataFolder.h"

namespace engine {

namespace {

// Installs a process-wide terminate handler that describes the exception in flight, prints the
// report, appends it to the crash log and ends the process. The handler, the one it replaced and
// the on/off flag sit in function-local statics, so they exist from first use and are shared by
// every instance. Switching takes the mutex; reading the flag needs only the atomic.
std::mutex& HandlerMutex() {
    static std::mutex mutex;
    return mutex;
}
std::terminate_handler& PreviousHandler() {
    static std::terminate_handler previous = nullptr;
    return previous;
}
std::atomic<bool>& Installed() {
    static std::atomic<bool> installed{false};
    return installed;
}

[[noreturn]] void WriteCrashReportAndExit() {
    const std::string report =
        "[" + UtcTimestamp() + "] " + LocalCrashReporter::DescribeCurrentException() + "\n";
    std::fputs(report.c_str(), stderr);
    try {
        const std::filesystem::path path = LocalCrashReporter::CrashLogPath();
        // The error_code overload reports failure without throwing; if the folder is still absent,
        // the open below fails quietly and stderr keeps the report.
        std::error_code ignored;
        std::filesystem::create_directories(path.parent_path(), ignored);
        std::ofstream out(path, std::ios::app | std::ios::binary);
        out << report;
    } catch (...) {
        // Nothing more can be done for a report while the process is ending.
    }
    // Skips atexit handlers and static destructors. The file stream has already closed at the end
    // of the try block, so its text is flushed.
    std::_Exit(LocalCrashReporter::kCrashExitCode);
}

}  // namespace

std::filesystem::path LocalCrashReporter::CrashLogPath() {
    return DataFolder::Path() / "crash.log";
}

std::string LocalCrashReporter::DescribeCurrentException() {
    const std::exception_ptr current = std::current_exception();
    if (!current) {
        return "Terminated without an exception";
    }
    std::string type = "unknown type";
    // Gives a name even to types outside std::exception: `throw 42` is reported as "Uncaught
    // exception int".
    if (const std::type_info* info = abi::__cxa_current_exception_type()) {
        int status = 0;
        char* demangled = abi::__cxa_demangle(info->name(), nullptr, nullptr, &status);
        type = status == 0 && demangled ? demangled : info->name();
        std::free(demangled);
    }
    // Rethrowing is how the stored exception becomes a typed object whose what() can be read.
    try {
        std::rethrow_exception(current);
    } catch (const std::exception& error) {
        return "Uncaught exception " + type + ": " + error.what();
    } catch (...) {
        return "Uncaught exception " + type;
    }
}

void LocalCrashReporter::SetUncaughtExceptionsFatal(bool fatal) {
    std::lock_guard lock(HandlerMutex());
    // Without this check, enabling twice would save our own handler as the previous one, and
    // disabling could no longer restore the original.
    if (fatal == Installed().load()) {
        return;
    }
    if (fatal) {
        PreviousHandler() = std::set_terminate(&WriteCrashReportAndExit);
    } else {
        std::set_terminate(PreviousHandler());
        PreviousHandler() = nullptr;
    }
    Installed() = fatal;
}

bool LocalCrashReporter::UncaughtExceptionsFatal() const {
    return Installed().load();
}

}  // namespace engine
