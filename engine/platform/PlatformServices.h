// The outside services of this run: analytics, crash reporting, session recording and app events.
#pragma once

#include "engine/platform/Analytics.h"
#include "engine/platform/AppEvents.h"
#include "engine/platform/CrashReporter.h"
#include "engine/platform/SessionRecording.h"

namespace engine {

/// The services the game starts at launch. Each pointer is non-null and lives for the whole process
/// (the desktop stand-ins are process-wide objects), so holding one across frames is safe.
struct PlatformServices {
    IProgressionTracker* Tracker = nullptr;
    IEventLogger* EventLogger = nullptr;
    ICrashReporter* CrashReporter = nullptr;
    ISessionRecorder* SessionRecorder = nullptr;
    IAppEvents* AppEvents = nullptr;
};

/// The services of this run: the desktop stand-ins (one `LocalAnalyticsSink` behind both analytics
/// services), unless a test put others in place.
const PlatformServices& CurrentPlatformServices();

/// Puts `services` in place of the current ones for the life of the object (tests); a null entry keeps
/// the current service of that kind.
class ScopedPlatformServices {
public:
    explicit ScopedPlatformServices(PlatformServices services);
    ~ScopedPlatformServices();
    ScopedPlatformServices(const ScopedPlatformServices&) = delete;
    ScopedPlatformServices& operator=(const ScopedPlatformServices&) = delete;

private:
    PlatformServices m_previous;
};

}  // namespace engine
