// The services of this run.
#include "engine/platform/PlatformServices.h"

namespace engine {

namespace {

// Builds the desktop services once, on first use, and hands out one shared table of pointers to
// them. A scoped replacement edits that table in place, so references obtained earlier see the
// change too.
PlatformServices& Current() {
    // Never destroyed: a dependency check may still be completing on its thread at exit.
    static auto* sink = new LocalAnalyticsSink();
    static auto* crash = new LocalCrashReporter();
    static auto* recorder = new UnavailableSessionRecorder();
    static auto* appEvents = new LocalAppEvents();
    // The same sink fills the first two slots, Tracker and EventLogger.
    static PlatformServices services{sink, sink, crash, recorder, appEvents};
    return services;
}

}  // namespace

const PlatformServices& CurrentPlatformServices() {
    return Current();
}

// The whole table is copied before any slot changes, so the destructor can restore it in one
// assignment, including slots left alone.
ScopedPlatformServices::ScopedPlatformServices(PlatformServices services) : m_previous(Current()) {
    PlatformServices& current = Current();
    if (services.Tracker)
        current.Tracker = services.Tracker;
    if (services.EventLogger)
        current.EventLogger = services.EventLogger;
    if (services.CrashReporter)
        current.CrashReporter = services.CrashReporter;
    if (services.SessionRecorder)
        current.SessionRecorder = services.SessionRecorder;
    if (services.AppEvents)
        current.AppEvents = services.AppEvents;
}

ScopedPlatformServices::~ScopedPlatformServices() {
    Current() = m_previous;
}

}  // namespace engine
