// The desktop's app-events stand-in.
#include "engine/platform/AppEvents.h"

#include "engine/base/Log.h"

namespace engine {

// Writes log lines only; Initialize also sets the flag that IsInitialized returns, while
// ActivateApp logs without checking it.
void LocalAppEvents::Initialize() {
    m_initialized = true;
    WriteLog(LogChannel::Plain, "App events: initialised (nothing is sent on this desktop)");
}

void LocalAppEvents::ActivateApp() {
    WriteLog(LogChannel::Plain, "App events: app activated (nothing is sent on this desktop)");
}

}  // namespace engine
