// Task error reporting and delays.
#include "engine/routine/Task.h"

#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "engine/routine/Routine.h"

namespace engine {

namespace detail {

void ReportUnobservedTaskError(std::exception_ptr error) noexcept {
    try {
        std::rethrow_exception(error);
    } catch (const TaskCanceled&) {
        // Dropped work is not a fault.
    } catch (const std::exception& e) {
        WriteLog(LogChannel::Error, std::string("Unobserved task exception: ") + e.what());
    } catch (...) {
        WriteLog(LogChannel::Error, "Unobserved task exception of an unknown type");
    }
}

void ReportContinuationError(std::exception_ptr error) noexcept {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        WriteLog(LogChannel::Error, std::string("Exception in a task completion callback: ") + e.what());
    } catch (...) {
        WriteLog(LogChannel::Error, "Exception of an unknown type in a task completion callback");
    }
}

}  // namespace detail

namespace {

Routine RunDelay(TaskCompletionSource<void> source, double seconds, bool unscaled) {
    if (unscaled) {
        co_await WaitSecondsUnscaled{seconds};
    } else {
        co_await WaitSeconds{seconds};
    }
    source.SetResult();
}

}  // namespace

Task<void> Delay(Scene& scene, double seconds, bool unscaled) {
    TaskCompletionSource<void> source;
    Task<void> task = source.GetTask();
    scene.Routines().Start(RunDelay(std::move(source), seconds, unscaled), nullptr);
    return task;
}

}  // namespace engine
