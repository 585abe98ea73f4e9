// A place that authored game events show and hide.
#include "game/Navigation/GameEventNavigation.h"

#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "game/Controllers/SignalController.h"

namespace Quellar::Scripts {

// Turns two authored game events into one entry in the level's place registry. Injection looks up
// the registry and the signal bus, OnInjected hands both to Initialize, and Initialize subscribes
// for the life of this component. Each signal then reaches OnGameEvent, which reads the target,
// kind and event IDs at that moment, so Set may also be called after subscribing.
void GameEventNavigation::InjectDependencies(engine::Container& container) {
    Component::InjectDependencies(container);
    m_navigationController.Reset(container.TryResolve<NavigationController>());
    const SignalController* signals = container.TryResolve<SignalController>();
    m_signalBus = signals ? signals->SignalBus() : nullptr;
}

void GameEventNavigation::OnInjected() {
    NavigationController* navigation = m_navigationController.Get();
    // Both lookups may come back empty; the component then stays unsubscribed and ignores events.
    if (navigation && m_signalBus) {
        Initialize(*navigation, *m_signalBus);
    }
}

void GameEventNavigation::Initialize(NavigationController& navigationController,
                                     engine::SignalBus& signalBus) {
    m_navigationController.Reset(&navigationController);
    m_signalBus = &signalBus;
    if (!signalBus.IsDeclared<GameEventSignal>()) {
        return;
    }
    // The handler holds a reference that empties with the object, not a bare this.
    engine::Ref<GameEventNavigation> self(this);
    signalBus
        .Subscribe<GameEventSignal>([self](const GameEventSignal& signal) {
            if (GameEventNavigation* navigation = self.Get()) {
                navigation->OnGameEvent(signal.Context.ID);
            }
        })
        .AddTo(*this);
}

void GameEventNavigation::OnGameEvent(GameEvent id) {
    NavigationController* navigation = m_navigationController.Get();
    engine::Transform* target = m_target.Get();
    if (!navigation || !target) {
        return;
    }
    // The show event is tested first, so it wins if both IDs are equal. A repeated show event adds
    // nothing, because the registry refuses a transform it already holds.
    if (id == m_showOn) {
        navigation->RegisterTarget(*target, m_type, 0);
    } else if (id == m_hideOn) {
        navigation->UnregisterTarget(*target, m_type);
    }
}

GameEventNavigation& GameEventNavigation::Set(engine::Transform* target, NavigationTarget type,
                                              GameEvent showOn, GameEvent hideOn) {
    m_target.Reset(target);
    m_type = type;
    m_showOn = showOn;
    m_hideOn = hideOn;
    return *this;
}

}  // namespace Quellar::Scripts
