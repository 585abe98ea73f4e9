// The platform services behind the analytics gateway.
#include "game/Controllers/PlatformServicesAdapter.h"

#include <fmt/format.h>

#include "engine/base/Log.h"
#include "engine/routine/MainThreadQueue.h"
#include "game/Controllers/LogEventController.h"
#include "game/Controllers/SessionRecordingConfig.h"

namespace Quellar::Scripts {

// Launches the outside services and passes analytics events to them through LogEventController.
// Starting the tracker or the event logger ends by marking its channel ready, which runs the
// events queued so far. The send calls wrap each event in a closure that owns its arguments and
// looks the service up when it runs. Session recording and app events use no channel.
void PlatformServicesAdapter::StartTracker() {
    engine::CurrentPlatformServices().Tracker->InitializeTracker();
    // Comes after the launch: if InitializeTracker throws, the channel stays not ready and events
    // keep queueing.
    LogEventController::SetTrackerInitialized(true);
}

void PlatformServicesAdapter::StartEventLogger(std::function<void(const engine::AnalyticsApp&)> onAvailable) {
    engine::IEventLogger* logger = engine::CurrentPlatformServices().EventLogger;
    // The callback moves into this closure and is copied into the posted one, so it outlives this
    // call.
    logger->CheckAndFixDependencies([onAvailable = std::move(onAvailable)](engine::DependencyStatus status) {
        // This runs on the check's thread; the queues and the game belong to the main thread.
        engine::MainThreadQueue::Shared().Post([onAvailable, status] {
            if (status != engine::DependencyStatus::Available) {
                engine::WriteLog(engine::LogChannel::Error,
                                 fmt::format("Could not resolve all event logger dependencies: {}",
                                             engine::DependencyStatusName(status)));
                return;
            }
            // Fetched when the posted task runs, so these are the services current at that moment.
            const engine::PlatformServices& services = engine::CurrentPlatformServices();
            if (onAvailable) {
                // Runs before the channel opens, so the callback sees the application handle
                // before queued events are sent. If it throws, the two steps below are skipped and
                // the channel stays not ready.
                onAvailable(services.EventLogger->DefaultApp());
            }
            services.CrashReporter->SetUncaughtExceptionsFatal(true);
            LogEventController::SetEventLoggerInitialized(true);
        });
    });
}

void PlatformServicesAdapter::StartSessionRecording(const SessionRecordingConfig& config) {
    // The key is parsed first, so a malformed one throws before the recorder is reached.
    const auto options = engine::SessionRecordingOptions::FromProjectKey(config.ProjectKey());
    engine::CurrentPlatformServices().SessionRecorder->StartRecording(options);
}

void PlatformServicesAdapter::StartAppEvents() {
    engine::IAppEvents& appEvents = *engine::CurrentPlatformServices().AppEvents;
    if (appEvents.IsInitialized()) {
        appEvents.ActivateApp();
    } else {
        appEvents.Initialize();
    }
}

void PlatformServicesAdapter::SendDesignEvent(std::string eventId) {
    // The closure takes the string over because the action may run long after this call has
    // returned.
    LogEventController::WrapTracker([eventId = std::move(eventId)] {
        engine::CurrentPlatformServices().Tracker->AddDesignEvent(eventId);
    });
}

void PlatformServicesAdapter::SendProgressionEvent(engine::ProgressionStatus status,
                                                   std::string progression01, std::string progression02,
                                                   std::string progression03) {
    LogEventController::WrapTracker([status, p1 = std::move(progression01), p2 = std::move(progression02),
                                     p3 = std::move(progression03)] {
        engine::CurrentPlatformServices().Tracker->AddProgressionEvent(status, p1, p2, p3);
    });
}

void PlatformServicesAdapter::SendLogEvent(std::string name,
                                           std::vector<engine::AnalyticsParameter> parameters) {
    LogEventController::WrapEventLogger([name = std::move(name), parameters = std::move(parameters)] {
        engine::CurrentPlatformServices().EventLogger->LogEvent(name, parameters);
    });
}

}  // namespace Quellar::Scripts
