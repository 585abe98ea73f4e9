// A zone's walls (or other objects) that react to the zone's state, and the zone task list the saucer
// opens by flying in.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/EnumNames.h"
#include "engine/base/Object.h"
#include "engine/core/Component.h"
#include "engine/render/MeshRenderer.h"
#include "framework/UI/UIController.h"
#include "game/Levels/ITriggerOnPlayer.h"
#include "game/Zones/ZoneData.h"

namespace Quellar::Scripts {

class Zone;
class ZoneController;
class ZoneTasksPanel;

/// When its zone reaches `m_eventState` it performs `m_eventAction`: `Show` activates its own object;
/// `Hide` fades every wall's "_MaskAppearProgress" to 0 over `FadeSeconds` and deactivates its own object
/// `FadeSeconds` later in real time. The saucer entering or staying opens one `ZoneTasksPanel` at a time.
/// The zone's installer must be injected before the listener.
class ZoneEventListener : public engine::Component, public ITriggerOnPlayer {
public:
    enum class Action : std::int32_t { Show = 0, Hide = 1 };
    static constexpr float FadeSeconds = 1.0f;

    void InjectDependencies(engine::Container& container) override;
    void OnInjected() override;
    /// Listens to the zone controller's state changes and applies the rule once to the listener's zone;
    /// a zone that is not registered is logged and the rule waits for its state changes.
    void Initialize(engine::Container* container, ZoneController* zoneController,
                    Corvane::UIController* uiController);

    void OnPlayerEnter(PlayerController& player) override;
    void OnPlayerStay(PlayerController& player) override;

    std::int32_t ZoneID() const { return m_zoneID; }
    ZoneTasksPanel* Panel() const { return m_panel.Get(); }
    Zone* GetZone() const { return m_zone.Get(); }
    /// For listeners built in code; content authors the fields.
    ZoneEventListener& Setup(std::int32_t zoneID, ZoneState eventState, Action action,
                             std::vector<engine::MeshRenderer*> walls);

    template <class V>
    void VisitFields(V& v) {
        v("m_zoneID", m_zoneID);
        v("m_eventState", m_eventState);
        v("m_eventAction", m_eventAction);
        v("m_walls", m_walls);
    }

private:
    void OnZoneStateChanged(Zone& zone);
    void Perform();
    void OpenPanel();

    std::int32_t m_zoneID = 0;
    ZoneState m_eventState = ZoneState::Active;
    Action m_eventAction = Action::Hide;
    std::vector<engine::Ref<engine::MeshRenderer>> m_walls;
    engine::Ref<engine::Container> m_container;
    engine::Ref<ZoneController> m_zoneController;
    engine::Ref<Corvane::UIController> m_uiController;
    engine::Ref<Zone> m_zone;
    engine::Ref<ZoneTasksPanel> m_panel;
};
QUELLAR_ENUM_NAMES(ZoneEventListener::Action, Show, Hide)

}  // namespace Quellar::Scripts
