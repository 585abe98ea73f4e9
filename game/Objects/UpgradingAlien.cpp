// The upgrading alien.
#include "game/Objects/UpgradingAlien.h"

#include <cmath>
#include <exception>
#include <optional>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/TransformSpring.h"
#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Container.h"
#include "engine/routine/Task.h"
#include "engine/tween/Tweens.h"
#include "framework/UI/UIController.h"
#include "game/Player/ModelUFO.h"
#include "game/Player/MoveAnimations.h"
#include "game/Player/PlayerController.h"
#include "game/UI/Upgrades/UpgradingAlienPanel.h"
#include "game/Upgrades/UpgradeConfig.h"
#include "game/Upgrades/UpgradeController.h"

namespace Quellar::Scripts {

namespace {

// Offers the saucer its next level through a panel and, when the player accepts, plays the upgrade
// as one coroutine. Entering shows the panel, its event calls Upgrade, and the sequence jumps the
// saucer to the pad, animates, raises the level while the model is shrunk to nothing, and sends
// the saucer back. Normal end, error, disabling and destruction all go through EndSequence, which
// uses the m_jumped and m_returned flags to decide how much of the saucer must be put back.
constexpr const char* kUpgradingFlag = "Upgrading";

// Walks up the parent chain; an object counts as being under itself.
bool IsUnder(const engine::SceneObject& object, const engine::SceneObject& root) {
    for (const engine::SceneObject* at = &object; at; at = at->Parent()) {
        if (at == &root) {
            return true;
        }
    }
    return false;
}

}  // namespace

void UpgradingAlien::InjectDependencies(engine::Container& container) {
    engine::Component::InjectDependencies(container);
    m_diContainer = engine::Ref<engine::Container>(container);
    m_uiController.Reset(container.TryResolve<Corvane::UIController>());
    m_upgradeConfig.Reset(container.TryResolve<UpgradeConfig>());
    m_upgradeController.Reset(container.TryResolve<UpgradeController>());
}

// The sequence calls this again after its waits, since the saucer may disappear during any of
// them.
PlayerController* UpgradingAlien::Player() const {
    const UpgradeController* upgrades = m_upgradeController.Get();
    PlayerController* player = upgrades ? upgrades->Player() : nullptr;
    return player && engine::Ref<PlayerController>(player).GetAlive() ? player : nullptr;
}

// Prefers the concrete UFO model and falls back to the movement target, so the result is null only
// when neither exists.
engine::Transform* UpgradingAlien::ModelOf(PlayerController& player) {
    IMoveAnimations* moves = player.MoveAnimations();
    if (auto* concrete = dynamic_cast<MoveAnimations*>(moves)) {
        if (ModelUFO* model = concrete->Model()) {
            return &model->GetTransform();
        }
    }
    return moves ? moves->Target() : nullptr;
}

void UpgradingAlien::OnPlayerEnter(PlayerController&) {
    const UpgradeController* upgrades = m_upgradeController.Get();
    const UpgradeConfig* config = m_upgradeConfig.Get();
    Corvane::UIController* ui = m_uiController.Get();
    if (m_isUpgrading || !upgrades || !config || !ui || m_upgradingPanel.Get()) {
        return;
    }
    // The next level must exist: the saucer's level as players count it is the index of the next entry.
    if (upgrades->HumanLevel() >= static_cast<std::int32_t>(config->Context().Data().size())) {
        // With five entries, level 4 still gets the panel because entry 4 exists, while level 5
        // stops here.
        return;
    }
    if (!ui->HasPrefab<UpgradingAlienPanel>()) {
        engine::WriteLog(engine::LogChannel::Warning, "UpgradingAlien: no saucer-level panel in this game");
        return;
    }
    UpgradingAlienPanel& panel = ui->ShowPanel<UpgradingAlienPanel>(true, nullptr, 0, m_diContainer.Get());
    // Without an authored UI point the panel follows the alien itself.
    panel.TrackTransform(m_uiPoint.Get() ? m_uiPoint.Get() : &GetTransform(),
                         Corvane::UpdateMode::FixedUpdate);
    panel.OnUpgradeEvent()
        .Subscribe([self = engine::Ref<UpgradingAlien>(this)] {
            if (UpgradingAlien* alien = self.Get()) {
                alien->Upgrade();
            }
        })
        .AddTo(panel);
    // Remembering the panel makes a repeated enter return early and lets HidePanel find it.
    m_upgradingPanel.Reset(&panel);
}

void UpgradingAlien::OnPlayerExit(PlayerController&) {
    HidePanel();
}

// Can be called repeatedly: the reference is dropped each time, and a panel the controller no
// longer contains is not hidden again.
void UpgradingAlien::HidePanel() {
    UpgradingAlienPanel* panel = m_upgradingPanel.Get();
    Corvane::UIController* ui = m_uiController.Get();
    if (panel && ui && ui->Contains(*panel)) {
        ui->HideInstantiatedPanel(*panel, true);
    }
    m_upgradingPanel.Reset(nullptr);
}

void UpgradingAlien::Upgrade() {
    if (m_isUpgrading) {
        return;  // one scene at a time: a second purchase would raise two levels
    }
    if (!GetObject().ActiveInHierarchy()) {
        engine::WriteLog(engine::LogChannel::Warning,
                         "UpgradingAlien: switched off; the upgrade scene cannot run");
        return;
    }
    // All three flags are set before the routine starts, because EndSequence does nothing unless
    // m_isUpgrading is true.
    m_isUpgrading = true;
    m_jumped = false;
    m_returned = false;
    m_routine = StartRoutine(UpgradeSequence());
}

// For example, 0.0625 s is 62.5 ms and becomes 0.062 s, while 0.1875 s is 187.5 ms and becomes
// 0.188 s.
double UpgradingAlien::Milliseconds(float seconds) {
    // Whole milliseconds, halves to even (the default rounding mode).
    return std::nearbyint(static_cast<double>(seconds) * 1000.0) / 1000.0;
}

void UpgradingAlien::SetCamera(bool on) {
    if (engine::CameraRig* rig = m_virtualCamera.Get()) {
        rig->GetObject().SetActive(on);
    }
}

void UpgradingAlien::SetUpgradingFlag(bool on) {
    engine::Animator* animator = m_animator.Get();
    if (animator && animator->HasParameter(kUpgradingFlag)) {
        animator->SetBool(kUpgradingFlag, on);
    }
}

engine::Routine UpgradingAlien::UpgradeSequence() {
    try {
        HidePanel();
        SetCamera(true);
        PlayerController* player = Player();
        if (!player) {
            EndSequence();
            co_return;
        }
        // The saucer and its model holder are recorded before the jump, so the cleanup can still
        // reach them if the sequence is cut short.
        m_player.Reset(player);
        if (IMoveAnimations* moves = player->MoveAnimations()) {
            if (engine::Transform* holder = moves->Target()) {
                m_heldModel.Reset(&holder->GetObject());
            }
        }
        engine::Transform* pad = m_targetPlace.Get() ? m_targetPlace.Get() : &GetTransform();
        // Set before the jump begins, so an interruption in mid-air also counts as a saucer to
        // restore.
        m_jumped = true;
        engine::Task<void> jump = player->GoToPoint(*pad, std::nullopt);
        co_await jump;

        SetUpgradingFlag(true);
        player = Player();
        if (engine::Transform* model = player ? ModelOf(*player) : nullptr) {
            m_modelScale = model->LocalScale();
            // The punch loops without end (-1), so it has to be killed, either after the wait
            // below or in EndSequence.
            m_punch = engine::Tweens::PunchRotation(*model, glm::vec3(0.0f, -5.0f, -15.0f), 0.5f, 10.0f, 0.0f)
                          .SetDelay(0.5f)
                          .SetLoops(-1, engine::LoopType::Restart);
        }
        co_await engine::WaitSeconds{Milliseconds(m_timeAnimation)};

        m_punch.Kill(true);
        for (const engine::Ref<Corvane::AnimatorElement>& element : animatorList) {
            if (Corvane::AnimatorElement* live = element.Get()) {
                live->Show({}, 0.0f);
            }
        }
        SetUpgradingFlag(false);

        player = Player();
        if (engine::Transform* model = player ? ModelOf(*player) : nullptr) {
            engine::Tween shrink = engine::Tweens::Scale(*model, glm::vec3(0.0f), 0.25f);
            co_await shrink;
        }
        // The level rises between the shrink and the growth, while the model's scale is zero,
        // which hides the change of model.
        if (UpgradeController* upgrades = m_upgradeController.Get()) {
            upgrades->NextUpgrade();
        }
        // Fetched again because the upgrade may have replaced the model.
        player = Player();
        if (engine::Transform* model = player ? ModelOf(*player) : nullptr) {
            // The new model grows back to its own authored size.
            const glm::vec3 natural = model->LocalScale();
            // Stored before the scale is zeroed, so a cut during the growth restores the new
            // model's size and not the previous one's.
            m_modelScale = natural;
            model->SetLocalScale(glm::vec3(0.0f));
            engine::Tween grow = engine::Tweens::Scale(*model, natural, 0.25f);
            co_await grow;
        }
        co_await engine::WaitSeconds{Milliseconds(m_timeBeforeReturn)};

        player = Player();
        if (player) {
            engine::Task<void> back = player->ReturnFromPoint();
            co_await back;
            // Reached only when the return has finished; a cancelled return leaves the flag false
            // and EndSequence restores the saucer.
            m_returned = true;
        }
    } catch (const engine::TaskCanceled&) {
        // The saucer went away during a jump; the end below tidies up.
    } catch (const std::exception& error) {
        engine::WriteLog(engine::LogChannel::Error,
                         "UpgradingAlien: the upgrade scene stopped: " + std::string(error.what()));
    }
    EndSequence();
}

// Clearing m_isUpgrading first makes the cleanup run once per upgrade, even though the sequence,
// OnDisabled and OnDestroyed all call it.
void UpgradingAlien::EndSequence() {
    if (!m_isUpgrading) {
        return;
    }
    m_isUpgrading = false;
    m_punch.Kill(true);
    SetUpgradingFlag(false);
    SetCamera(false);
    PlayerController* player = m_player.GetAlive();
    // A saucer that left and did not come back needs its model reattached; one that never jumped
    // or has returned needs only its controls.
    if (player && m_jumped && !m_returned) {
        RestoreSaucer(*player);
    } else if (player) {
        player->SetControlState(true);
    } else if (engine::SceneObject* held = m_heldModel.GetAlive()) {
        // The saucer is gone; its model, left on the pad, goes too.
        if (IsUnder(*held, GetObject())) {
            held->Destroy();
        }
    }
    m_player.Reset(nullptr);
    m_heldModel.Reset(nullptr);
}

void UpgradingAlien::RestoreSaucer(PlayerController& player) {
    auto* moves = dynamic_cast<MoveAnimations*>(player.MoveAnimations());
    engine::SceneObject* held = m_heldModel.GetAlive();
    try {
        if (moves && held && held->Parent() != &moves->GetObject()) {
            // Tweens still running on the model would overwrite the local position, rotation and
            // scale set below.
            engine::Tweens::Kill(*held);
            held->SetParent(&moves->GetObject(), false);
            held->GetTransform().SetLocalPosition(glm::vec3(0.0f));
            held->GetTransform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
            held->GetTransform().SetLocalScale(glm::vec3(1.0f));
            if (auto* spring = held->GetComponent<engine::TransformSpring>()) {
                spring->SetEnabled(true);
            }
        }
        if (engine::Transform* model = ModelOf(player)) {
            // A length under 0.001 means the scene stopped with the model shrunk away, so the last
            // stored scale is put back.
            if (glm::length(model->LocalScale()) < 1e-3f) {
                model->SetLocalScale(m_modelScale);
            }
        }
    } catch (const std::exception& error) {
        // The pad is being torn down with the model on it: the saucer still gets its controls back.
        engine::WriteLog(engine::LogChannel::Warning,
                         "UpgradingAlien: the saucer's model could not be taken off the pad: " +
                             std::string(error.what()));
    }
    player.GetObject().SetActive(true);
    player.SetControlState(true);
}

// The routine is stopped first so that it cannot resume after the cleanup; a stopped sequence does
// not reach its own EndSequence call, so it is made here.
void UpgradingAlien::OnDisabled() {
    m_routine.Stop();
    EndSequence();
    HidePanel();
}

// Repeats the cleanup for destruction; after OnDisabled has run, both calls find nothing left to
// do.
void UpgradingAlien::OnDestroyed() {
    EndSequence();
    HidePanel();
}

}  // namespace Quellar::Scripts
