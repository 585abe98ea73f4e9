// The base of every scene service.
#include "framework/Controllers/BaseController.h"

#include "framework/Controllers/LogController.h"
#include "framework/Controllers/StateController.h"

namespace Corvane {

void BaseController::InjectDependencies(engine::Container& container) {
    Component::InjectDependencies(container);
    DiContainer = &container.Resolve<engine::Container>();
    LogController = &container.Resolve<Corvane::LogController>();
    StateController = &container.Resolve<Corvane::StateController>();
}

void BaseController::Initialize() {
    LogController->Log(LogController::BoldText("Initialize", m_logColor), m_logColor, *this);
}

void BaseController::Dispose() {
    if (Corvane::LogController* log = LogController.Get()) {
        log->Log(LogController::BoldText("Dispose", m_logColor), m_logColor, *this);
    }
}

}  // namespace Corvane
