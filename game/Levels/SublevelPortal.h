// The world spot that offers the expeditions.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/di/Container.h"
#include "game/Levels/ITriggerOnPlayer.h"

namespace Corvane {
class UIController;
}

namespace Quellar::Scripts {

class IPlayerSpawnRegistry;
class OneButtonPanel;

/// When the saucer enters and no button is open, opens a `OneButtonPanel` with `m_buttonText` that follows
/// `m_uiPoint` on physics steps; its click hides it, opens the expedition list and makes
/// `m_playerSpawnPosition` the saucer's next spawn point. Leaving hides the button, and so does the
/// portal's own end.
class SublevelPortal : public engine::Component, public ITriggerOnPlayer {
public:
    using ContainerInterfaces = engine::Interfaces<ITriggerOnPlayer>;

    void InjectDependencies(engine::Container& container) override;
    void OnPlayerEnter(PlayerController& player) override;
    void OnPlayerExit(PlayerController& player) override;
    void OnDestroyed() override;

    OneButtonPanel* Button() const { return m_button.Get(); }
    /// The spawn point the button registers and the point the button follows (code-built portals).
    void SetPoints(engine::SceneObject* playerSpawnPosition, engine::SceneObject* uiPoint) {
        m_playerSpawnPosition.Reset(playerSpawnPosition);
        m_uiPoint.Reset(uiPoint);
    }

    template <class V>
    void VisitFields(V& v) {
        v("m_playerSpawnPosition", m_playerSpawnPosition);
        v("m_uiPoint", m_uiPoint);
        v("m_buttonText", m_buttonText);
    }

private:
    void OnClick();
    void HideButton(bool animate);

    engine::Ref<engine::SceneObject> m_playerSpawnPosition;
    engine::Ref<engine::SceneObject> m_uiPoint;
    std::string m_buttonText = "New journey available!";
    engine::Ref<Corvane::UIController> m_uiController;
    engine::Ref<IPlayerSpawnRegistry> m_spawnRegistry;
    engine::Ref<OneButtonPanel> m_button;
};

}  // namespace Quellar::Scripts
