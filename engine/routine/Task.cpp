// Task error reporting (`Delay` runs on the scene's routines: engine/core/RoutineScheduler.cpp).
#include "engine/routine/Task.h"

#include "engine/base/Log.h"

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

}  // namespace engine
