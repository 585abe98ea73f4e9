// An area whose group of sinkable objects is to be wrecked, with its progress over it.
#pragma once

#include "engine/base/Object.h"
#include "engine/core/Component.h"
#include "engine/di/Container.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/reactive/Event.h"
#include "game/Levels/ITriggerOnPlayer.h"
#include "game/Objects/DestroyableObjectsContainer.h"

namespace Corvane {
class UIController;
}

namespace Quellar::Scripts {

class DestroyContainerProgressPanel;

/// While the saucer is over it, one `DestroyContainerProgressPanel` over `uiPoint` shows the group's
/// progress; once the group is gone the panel closes, the area turns off and raises
/// `OnWreckingCompleteEvent`.
class WreckingArea : public engine::Component, public ITriggerOnPlayer {
public:
    using ContainerInterfaces = engine::Interfaces<ITriggerOnPlayer>;

    engine::Event<>& OnWreckingCompleteEvent() { return m_onWreckingComplete; }
    DestroyContainerProgressPanel* ProgressPanel() const { return progressPanel.Get(); }

    void OnPlayerEnter(PlayerController& player) override;
    void OnPlayerStay(PlayerController& player) override;
    void OnPlayerExit(PlayerController& player) override;

    WreckingArea& SetParts(DestroyableObjectsContainer* container, engine::Transform* panelPoint);

    void InjectDependencies(engine::Container& container) override;
    void OnCreated() override;
    void OnDestroyed() override;

    template <class V>
    void VisitFields(V& v) {
        v("destroyableObjectsContainer", destroyableObjectsContainer);
        v("uiPoint", uiPoint);
    }

private:
    void HidePanel(bool animate);

    engine::Ref<DestroyableObjectsContainer> destroyableObjectsContainer;
    engine::Ref<engine::Transform> uiPoint;
    engine::Ref<Corvane::UIController> m_uiController;
    engine::Ref<engine::Collider> m_collider;
    engine::Ref<DestroyContainerProgressPanel> progressPanel;
    engine::Event<> m_onWreckingComplete;
};

}  // namespace Quellar::Scripts
