// The base of every scene service.
#include "framework/Controllers/BaseController.h"

#include "framework/Controllers/LogController.h"
#include "framework/Controllers/StateController.h"

namespace Corvane {

// Gives a service its container, logger and state controller, and logs its start and end through
// that logger. The references have to be filled before Initialize runs, since its message goes
// through Log.
void BaseController::InjectDependencies(engine::Container& container) {
    Component::InjectDependencies(container);
    DiContainer = &container.Resolve<engine::Container>();
    // The member of the same name hides the class in this scope, so the type is written with its
    // namespace.
    LogController = &container.Resolve<Corvane::LogController>();
    StateController = &container.Resolve<Corvane::StateController>();
}

void BaseController::Initialize() {
    Log(LogController::BoldText("Initialize", m_logColor), m_logColor);
}

void BaseController::Dispose() {
    Log(LogController::BoldText("Dispose", m_logColor), m_logColor);
}

void BaseController::Log(std::string_view message, const engine::Color& color, LogLevel level) const {
    // Dispose also logs, and the logger may already be destroyed by then, so the message is
    // dropped in that case.
    if (const Corvane::LogController* log = LogController.Get()) {
        log->Log(message, color, *this, level);
    }
}

}  // namespace Corvane
