// A zone's walls and the zone task list.
#include "game/Zones/ZoneEventListener.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Container.h"
#include "engine/render/Material.h"
#include "engine/tween/Tweens.h"
#include "framework/UI/UIException.h"
#include "game/Zones/ZoneController.h"
#include "game/Zones/ZoneTasksPanel.h"

namespace Quellar::Scripts {

// Waits for one zone to reach a chosen state, then shows its own object or fades its walls out and
// switches the object off. After injection, `Initialize` subscribes to the zone controller and
// applies the rule once to the state the zone already has; later changes arrive through the same
// handler. Separately, the player's presence opens a task panel, one at a time.
void ZoneEventListener::InjectDependencies(engine::Container& container) {
    engine::Component::InjectDependencies(container);
    m_container.Reset(&container);
    m_zoneController.Reset(container.TryResolve<ZoneController>());
    m_uiController.Reset(container.TryResolve<Corvane::UIController>());
}

void ZoneEventListener::OnInjected() {
    Initialize(m_container.Get(), m_zoneController.Get(), m_uiController.Get());
}

// Call it before `Initialize`, which looks the zone up by `m_zoneID`; nothing is applied here.
ZoneEventListener& ZoneEventListener::Setup(std::int32_t zoneID, ZoneState eventState, Action action,
                                            std::vector<engine::MeshRenderer*> walls) {
    m_zoneID = zoneID;
    m_eventState = eventState;
    m_eventAction = action;
    m_walls.clear();
    for (engine::MeshRenderer* wall : walls) {
        m_walls.emplace_back(wall);
    }
    return *this;
}

void ZoneEventListener::Initialize(engine::Container* container, ZoneController* zoneController,
                                   Corvane::UIController* uiController) {
    m_container.Reset(container);
    m_zoneController.Reset(zoneController);
    m_uiController.Reset(uiController);
    if (!zoneController) {
        engine::WriteLog(engine::LogChannel::Error,
                         fmt::format("ZoneEventListener on '{}' (zone {}): no ZoneController in the level's "
                                     "container",
                                     GetObject().Name(), m_zoneID));
        return;
    }
    engine::Ref<ZoneEventListener> self(this);
    // Subscribed before the look-up, because `GetZone` throws for an unregistered zone and the
    // listener must still hear that zone if it registers later.
    zoneController->OnZoneStateChanged()
        .Subscribe([self](Zone& zone) {
            if (ZoneEventListener* listener = self.Get()) {
                listener->OnZoneStateChanged(zone);
            }
        })
        .AddTo(*this);
    try {
        Zone& zone = zoneController->GetZone(m_zoneID);
        m_zone.Reset(&zone);
        // The zone's registration announced its state before this listener subscribed, so the
        // current state is applied by hand. A zone loaded as `Active` thus triggers an `Active`
        // rule at once.
        OnZoneStateChanged(zone);
    } catch (const std::out_of_range& error) {
        // Content can be wrong: the listener keeps waiting for its zone's state changes.
        engine::WriteLog(engine::LogChannel::Error,
                         fmt::format("ZoneEventListener on '{}': {} (its installer must be injected first)",
                                     GetObject().Name(), error.what()));
    }
}

void ZoneEventListener::OnZoneStateChanged(Zone& zone) {
    if (zone.Context().ID != m_zoneID) {
        return;
    }
    // Fills in the zone when the look-up in `Initialize` failed and it registered afterwards.
    if (!m_zone) {
        m_zone.Reset(&zone);
    }
    // The match is exact: a rule for `Unlocked` does not fire for a zone found already `Active`.
    if (zone.State() == m_eventState) {
        Perform();
    }
}

void ZoneEventListener::Perform() {
    if (m_eventAction == Action::Show) {
        GetObject().SetActive(true);
        return;
    }
    for (const engine::Ref<engine::MeshRenderer>& ref : m_walls) {
        if (engine::MeshRenderer* wall = ref.Get()) {
            // The wall's own copy, so walls sharing a material fade apart. Drawing reads an unset
            // progress as 1 (fully shown), so the fade starts there.
            engine::Material& material = wall->GetMaterial();
            if (!material.HasProperty(engine::Material::MaskAppearProgress)) {
                material.SetFloat(engine::Material::MaskAppearProgress, 1.0f);
            }
            engine::Tweens::MaterialFloat(*wall, wall->SharedMaterial(),
                                          std::string(engine::Material::MaskAppearProgress), 0.0f,
                                          FadeSeconds);
        }
    }
    // The object stays on for the length of the fade and is switched off afterwards, even when
    // there are no walls. The reference is tested because the listener may be gone by then.
    engine::Ref<ZoneEventListener> self(this);
    engine::Tweens::DelayedCall(
        GetScene(), FadeSeconds,
        [self] {
            if (ZoneEventListener* listener = self.Get()) {
                listener->GetObject().SetActive(false);
            }
        },
        this)
        .SetUnscaled(true);
}

void ZoneEventListener::OnPlayerEnter(PlayerController& player) {
    (void)player;
    OpenPanel();
}

// Staying also opens the panel, so it comes back after its timer has hidden it while the player is
// still inside.
void ZoneEventListener::OnPlayerStay(PlayerController& player) {
    (void)player;
    OpenPanel();
}

void ZoneEventListener::OpenPanel() {
    // Stay events repeat; this test keeps them from stacking panels.
    if (m_panel.GetAlive()) {
        return;
    }
    Corvane::UIController* ui = m_uiController.Get();
    if (!ui) {
        return;
    }
    try {
        ZoneTasksPanel& panel = ui->ShowPanel<ZoneTasksPanel>(true, nullptr, 0, m_container.Get());
        m_panel.Reset(&panel);
        panel.InstantiateTasks(m_zone.Get());
    } catch (const Corvane::UIException& error) {
        // `m_panel` is not set when `ShowPanel` throws, so the next enter or stay event tries
        // again.
        engine::WriteLog(engine::LogChannel::Error,
                         fmt::format("ZoneEventListener on '{}': {}", GetObject().Name(), error.what()));
    }
}

}  // namespace Quellar::Scripts
