// The analytics gateway: two channels that hold analytics actions until their service is ready.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/EnumNames.h"

namespace Quellar::Scripts {

/// Static, main thread only. Each channel (`WrapTracker` for progression and design events,
/// `WrapEventLogger` for logged events) runs an action at once when its service is ready and otherwise
/// queues it until then. Turning a channel ready runs its queue in request order. An action that throws
/// is written to the error log and does not stop the others.
class LogEventController {
public:
    using Action = std::function<void()>;

    enum class DesignEventType { Player = 0 };
    enum class Category { Level = 0 };

    /// Runs `onSuccess` (when given) if the tracker is ready; else queues it and runs `onFail` at once.
    static void WrapTracker(Action onSuccess, Action onFail = {});
    /// The same for the event logger's channel.
    static void WrapEventLogger(Action onSuccess, Action onFail = {});

    static bool IsTrackerInitialized() { return State().TrackerReady; }
    /// Stores `ready`; from false to true, runs the queued tracker actions in order and empties the queue.
    static void SetTrackerInitialized(bool ready);
    static bool IsEventLoggerInitialized() { return State().EventLoggerReady; }
    /// The same for the event logger. Call it on the main thread: the logger's readiness is found on a
    /// worker thread and must be handed over (`engine::MainThreadQueue`) first.
    static void SetEventLoggerInitialized(bool ready);

    static std::size_t QueuedTrackerActions() { return State().TrackerQueue.size(); }
    static std::size_t QueuedEventLoggerActions() { return State().EventLoggerQueue.size(); }

    /// "{type}:{category}:{value}", e.g. "Player:Level:5".
    static std::string ChainDesignEvent(DesignEventType type, Category category, std::string_view value);

    // Flags of services that report their readiness here; nothing reads them yet.
    static bool IsAdsInitialized() { return State().AdsReady; }
    static void SetAdsInitialized(bool ready) { State().AdsReady = ready; }
    static bool IsNotificationsRegistered() { return State().NotificationsRegistered; }
    static void SetNotificationsRegistered(bool registered) { State().NotificationsRegistered = registered; }
    static bool IsAssetsLoaded() { return State().AssetsLoaded; }
    static void SetAssetsLoaded(bool loaded) { State().AssetsLoaded = loaded; }

    /// Empties both queues and clears every flag (tests).
    static void ResetForTests();

private:
    struct Channels {
        std::vector<Action> TrackerQueue;
        std::vector<Action> EventLoggerQueue;
        bool TrackerReady = false;
        bool EventLoggerReady = false;
        bool AdsReady = false;
        bool NotificationsRegistered = false;
        bool AssetsLoaded = false;
    };
    static Channels& State();
    static void Wrap(bool ready, std::vector<Action>& queue, Action onSuccess, Action onFail,
                     const char* channel);
    static void SetReady(bool& flag, bool ready, std::vector<Action>& queue, const char* channel);
};

QUELLAR_ENUM_NAMES(LogEventController::DesignEventType, Player)
QUELLAR_ENUM_NAMES(LogEventController::Category, Level)

}  // namespace Quellar::Scripts
