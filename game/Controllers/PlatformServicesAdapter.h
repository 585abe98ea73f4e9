// The outside services behind the analytics gateway, and the start-up calls that launch them.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/platform/PlatformServices.h"

namespace Quellar::Scripts {

class SessionRecordingConfig;

/// Connects the platform services of this run (`engine::CurrentPlatformServices`) to the game: each
/// start-up call launches one service; the send calls hand an analytics action to its channel of
/// `LogEventController`, and the action reaches the service current when it runs. Main thread only.
/// The start-up calls throw what their service throws; the start-up state guards each one.
class PlatformServicesAdapter {
public:
    /// Launches the tracker, then sets its channel ready (which sends what was queued).
    static void StartTracker();
    /// Asks for the event logger's dependency check. Its result comes back on a worker thread and is
    /// handed to the main thread (`engine::MainThreadQueue`, run at the start of the next frame) before
    /// anything else happens. `Available`: `onAvailable` gets the logger's application handle, crash
    /// reporting turns uncaught exceptions fatal, and the channel becomes ready. Any other status logs
    /// an error quoting it; the channel stays not ready and keeps its queue.
    static void StartEventLogger(std::function<void(const engine::AnalyticsApp&)> onAvailable = {});
    /// Starts session recording with the authored project key; a malformed key throws without quoting it.
    static void StartSessionRecording(const SessionRecordingConfig& config);
    /// Reports app activation when the app-events SDK is initialised, else initialises it.
    static void StartAppEvents();

    /// Through the tracker's channel.
    static void SendDesignEvent(std::string eventId);
    static void SendProgressionEvent(engine::ProgressionStatus status, std::string progression01,
                                     std::string progression02 = {}, std::string progression03 = {});
    /// Through the event logger's channel.
    static void SendLogEvent(std::string name, std::vector<engine::AnalyticsParameter> parameters = {});
};

}  // namespace Quellar::Scripts
