// The analytics gateway's two channels.
#include "game/Controllers/LogEventController.h"

#include <exception>

#include <fmt/format.h>

#include "engine/base/Log.h"

namespace Quellar::Scripts {

namespace {

// Runs analytics actions at once or holds them until their service is ready. Both channels share
// one static state and the same two helpers: Wrap runs or queues a single action, and SetReady
// drains the queue when its flag turns from false to true. Success actions run through RunLogged,
// so one that throws is logged and the rest still run. Nothing here locks, so the calls must stay
// on one thread.
template <class E>
std::string NameOf(E value) {
    const std::string* name = engine::EnumNamesOf<E>().NameOf(static_cast<int64_t>(value));
    return name ? *name : std::to_string(static_cast<int>(value));
}

void RunLogged(const LogEventController::Action& action, const char* channel) {
    try {
        action();
    } catch (const std::exception& error) {
        engine::WriteLog(engine::LogChannel::Error, fmt::format("Analytics ({}): {}", channel, error.what()));
    } catch (...) {
        engine::WriteLog(engine::LogChannel::Error,
                         fmt::format("Analytics ({}): unknown exception", channel));
    }
}

}  // namespace

LogEventController::Channels& LogEventController::State() {
    static Channels channels;
    return channels;
}

void LogEventController::Wrap(bool ready, std::vector<Action>& queue, Action onSuccess, Action onFail,
                              const char* channel) {
    if (ready) {
        if (onSuccess) {
            RunLogged(onSuccess, channel);
        }
        return;
    }
    // An empty action is queued as well and counts in the queue size; SetReady skips it later.
    // onFail runs outside RunLogged, so what it throws reaches the caller, with the action already
    // queued.
    queue.push_back(std::move(onSuccess));
    if (onFail) {
        onFail();
    }
}

void LogEventController::WrapTracker(Action onSuccess, Action onFail) {
    Wrap(State().TrackerReady, State().TrackerQueue, std::move(onSuccess), std::move(onFail), "tracker");
}

void LogEventController::WrapEventLogger(Action onSuccess, Action onFail) {
    Wrap(State().EventLoggerReady, State().EventLoggerQueue, std::move(onSuccess), std::move(onFail),
         "event logger");
}

void LogEventController::SetReady(bool& flag, bool ready, std::vector<Action>& queue, const char* channel) {
    const bool becameReady = ready && !flag;
    // Stored before the queue runs. Otherwise an action that wraps another would put it into the
    // emptied queue, where it would wait for the next change from false to true.
    flag = ready;
    if (!becameReady) {
        return;
    }
    // Taken out first: an action that asks the channel again runs at once (it is ready now).
    std::vector<Action> queued;
    queued.swap(queue);
    for (const Action& action : queued) {
        if (action) {
            RunLogged(action, channel);
        }
    }
}

void LogEventController::SetTrackerInitialized(bool ready) {
    SetReady(State().TrackerReady, ready, State().TrackerQueue, "tracker");
}

void LogEventController::SetEventLoggerInitialized(bool ready) {
    SetReady(State().EventLoggerReady, ready, State().EventLoggerQueue, "event logger");
}

std::string LogEventController::ChainDesignEvent(DesignEventType type, Category category,
                                                 std::string_view value) {
    return fmt::format("{}:{}:{}", NameOf(type), NameOf(category), value);
}

void LogEventController::ResetForTests() {
    State() = Channels{};
}

}  // namespace Quellar::Scripts
