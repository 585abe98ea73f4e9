// The scene's signal bus.
#include "game/Controllers/SignalController.h"

#include <memory>

#include "game/Levels/SaveSignal.h"
#include "game/Navigation/TaskNavigationSignal.h"
#include "game/Tasks/TaskObjectiveContext.h"
#include "game/Utils/DebugSignal.h"

namespace Quellar::Scripts {

// Creates the scene's signal bus, gives it to the container and declares the game's signals on it,
// then fires game events through it. Initialize must run before SendGameEvent, which throws while
// the bus pointer is null.
void SignalController::Initialize() {
    BaseController::Initialize();
    engine::SignalBus& bus = DiContainer->BindOwned(std::make_unique<engine::SignalBus>());
    bus.Declare<TaskEventSignal>();
    bus.Declare<GameEventSignal>();
    bus.Declare<DebugSignal>();
    bus.Declare<SaveSignal>();
    bus.Declare<TaskNavigationSignal>();
    // Set last: if a step above throws, the pointer stays null and sending still reports an
    // uninitialised controller.
    m_signalBus = &bus;
}

void SignalController::SendGameEvent(GameEvent id) {
    SendGameEvent(id, GameEventMeta{});
}

void SignalController::SendGameEvent(GameEvent id, GameEventMeta meta) {
    if (!m_signalBus) {
        throw std::logic_error("SignalController::SendGameEvent: the controller is not initialised");
    }
    m_signalBus->Fire(GameEventSignal(GameEventContext{id, std::move(meta)}));
}

}  // namespace Quellar::Scripts
