// The scene's signal bus and the game-event sender.
#pragma once

#include "engine/di/SignalBus.h"
#include "framework/Controllers/BaseController.h"
#include "game/Controllers/GameEvent.h"

namespace Quellar::Scripts {

/// Installs the scene's signal bus into its container and declares the game's signals on it:
/// `TaskEventSignal`, `GameEventSignal`, `DebugSignal`, `SaveSignal` and `TaskNavigationSignal`.
class SignalController : public Corvane::BaseController {
public:
    using ContainerInterfaces = engine::AddInterfaces<Corvane::BaseController>;

    /// Fires `GameEventSignal` {`id`, empty metadata} with no arguments.
    void SendGameEvent(GameEvent id);
    /// Fires `GameEventSignal` {`id`, `meta`} with no arguments.
    void SendGameEvent(GameEvent id, GameEventMeta meta);

    /// The bus, null before initialisation.
    engine::SignalBus* SignalBus() const { return m_signalBus; }

    template <class V>
    void VisitFields(V& v) {
        BaseController::VisitFields(v);
    }

protected:
    void Initialize() override;

private:
    // Owned by the scene container, which outlives this controller.
    engine::SignalBus* m_signalBus = nullptr;
};

}  // namespace Quellar::Scripts
