// The upgrading alien: sells the next saucer level and runs the short upgrade scene on its pad.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/anim/CameraRig.h"
#include "engine/anim/Animator.h"
#include "engine/base/Object.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "framework/Animators/AnimatorElement.h"
#include "game/Levels/ITriggerOnPlayer.h"
#include "game/UI/Upgrades/UpgradingAlienPanel.h"

namespace engine {
class Animator;
class Container;
}  // namespace engine

namespace Corvane {
class UIController;
}

namespace Quellar::Scripts {

class PlayerController;
class UpgradeConfig;
class UpgradeController;
class UpgradingAlienPanel;

/// With the saucer inside and a saucer level left to buy, it shows an `UpgradingAlienPanel` over
/// `m_uiPoint`; paying there runs the upgrade scene: the panel goes, `m_virtualCamera` takes the view,
/// the saucer jumps to `m_targetPlace`, shakes under the "Upgrading" flag for `m_timeAnimation` seconds,
/// shrinks, is raised a level (`UpgradeController::NextUpgrade`), grows back as the new model, waits
/// `m_timeBeforeReturn` seconds and returns.
///
/// One scene at a time: a second purchase while one runs is ignored. However the scene ends (done, the
/// saucer gone, an error, the alien switched off or the level unloaded) the camera rig is switched off,
/// the shake stops and a saucer that is still there is back where it flies, visible, with its controls.
class UpgradingAlien : public engine::Component, public ITriggerOnPlayer {
public:
    void OnPlayerEnter(PlayerController& player) override;
    void OnPlayerExit(PlayerController& player) override;

    /// Starts the upgrade scene unless one runs.
    void Upgrade();
    bool IsUpgrading() const { return m_isUpgrading; }
    UpgradingAlienPanel* Panel() const { return m_upgradingPanel.Get(); }
    engine::CameraRig* VirtualCamera() const { return m_virtualCamera.Get(); }

    void InjectDependencies(engine::Container& container) override;
    void OnDisabled() override;
    void OnDestroyed() override;

    template <class V>
    void VisitFields(V& v) {
        v("m_targetPlace", m_targetPlace);
        v("m_uiPoint", m_uiPoint);
        v("m_virtualCamera", m_virtualCamera);
        v("m_animator", m_animator);
        v("m_timeAnimation", m_timeAnimation);
        v("m_timeBeforeReturn", m_timeBeforeReturn);
        v("animatorList", animatorList);
    }

private:
    engine::Routine UpgradeSequence();
    PlayerController* Player() const;
    /// The saucer's visible model (the move animations' model, else their holder), or null.
    static engine::Transform* ModelOf(PlayerController& player);
    void SetCamera(bool on);
    void SetUpgradingFlag(bool on);
    void HidePanel();
    /// Ends the scene whatever its state; harmless to repeat.
    void EndSequence();
    /// Brings a saucer that jumped but did not come back to where it flies.
    void RestoreSaucer(PlayerController& player);
    static double Milliseconds(float seconds);

    engine::Ref<engine::Transform> m_targetPlace;
    engine::Ref<engine::Transform> m_uiPoint;
    engine::Ref<engine::CameraRig> m_virtualCamera;
    engine::Ref<engine::Animator> m_animator;
    /// Seconds of the shake on the pad.
    float m_timeAnimation = 1.0f;
    /// Seconds between the new model and the return.
    float m_timeBeforeReturn = 0.5f;
    std::vector<engine::Ref<Corvane::AnimatorElement>> animatorList;

    engine::Ref<Corvane::UIController> m_uiController;
    engine::Ref<engine::Container> m_diContainer;
    engine::Ref<const UpgradeConfig> m_upgradeConfig;
    engine::Ref<UpgradeController> m_upgradeController;
    engine::Ref<UpgradingAlienPanel> m_upgradingPanel;

    bool m_isUpgrading = false;
    bool m_jumped = false;
    bool m_returned = false;
    engine::RoutineHandle m_routine;
    engine::Tween m_punch;
    engine::Ref<PlayerController> m_player;
    /// The object holding the saucer's model while it stands on the pad.
    engine::Ref<engine::SceneObject> m_heldModel;
    glm::vec3 m_modelScale{1.0f};
};

}  // namespace Quellar::Scripts
