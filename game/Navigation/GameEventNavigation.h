// A place that authored game events show and hide (the trade station, the rocket).
#pragma once

#include "engine/base/Object.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "game/Controllers/GameEvent.h"
#include "game/Navigation/NavigationController.h"

namespace engine {
class SignalBus;
}

namespace Quellar::Scripts {

/// Listens to `GameEventSignal` from its injection until destroyed: `m_showOn` registers `m_target`
/// (kind `m_type`, ID 0), `m_hideOn` unregisters it.
class GameEventNavigation : public engine::Component {
public:
    void Initialize(NavigationController& navigationController, engine::SignalBus& signalBus);
    void OnGameEvent(GameEvent id);

    // Code-built places.
    GameEventNavigation& Set(engine::Transform* target, NavigationTarget type, GameEvent showOn,
                             GameEvent hideOn);

    void InjectDependencies(engine::Container& container) override;
    void OnInjected() override;

    template <class V>
    void VisitFields(V& v) {
        v("m_target", m_target);
        v("m_type", m_type);
        v("m_showOn", m_showOn);
        v("m_hideOn", m_hideOn);
    }

private:
    engine::Ref<engine::Transform> m_target;
    NavigationTarget m_type = NavigationTarget::Reserved;
    GameEvent m_showOn = GameEvent::Reserved;
    GameEvent m_hideOn = GameEvent::Reserved;
    engine::Ref<NavigationController> m_navigationController;
    engine::SignalBus* m_signalBus = nullptr;  // owned by the scene container, which outlives the level
};

}  // namespace Quellar::Scripts
