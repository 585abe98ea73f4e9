// The level-complete cut-scene.
#include "game/Player/RocketFlyUFO.h"

#include "engine/base/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Container.h"
#include "engine/routine/Task.h"
#include "framework/UI/UIController.h"
#include "game/Levels/LevelsController.h"
#include "game/Player/PlayerController.h"
#include "game/Upgrades/UpgradeController.h"

namespace Quellar::Scripts {

// Runs the level-complete cut-scene as a single routine. Injection hooks PlayTimeline to the
// completion event, PlayTimeline admits one run at a time through m_playing, and Play takes the
// steps in order, suspending for the saucer's jump and for the timeline. Absent scene references
// skip their own step instead of stopping the sequence.
void RocketFlyUFO::InjectDependencies(engine::Container& container) {
    Component::InjectDependencies(container);
    upgradeController.Reset(container.TryResolve<UpgradeController>());
    uIController.Reset(container.TryResolve<Corvane::UIController>());
    Initialize(container.TryResolve<LevelsController>());
}

void RocketFlyUFO::Initialize(LevelsController* levels) {
    // The same controller passed again must not add a second subscription.
    if (levelController.Get() == levels) {
        return;
    }
    levelController.Reset(levels);
    if (!levels) {
        engine::WriteLog(engine::LogChannel::Warning,
                         "[Quellar::Scripts::RocketFlyUFO] No LevelsController: the cut-scene on '" +
                             GetObject().Name() + "' never plays");
        return;
    }
    // The handler captures a Ref and tests it on each event instead of relying on a raw this
    // pointer.
    engine::Ref<RocketFlyUFO> self(this);
    levels->OnLevelCompleteEvent
        .Subscribe([self] {
            if (RocketFlyUFO* scene = self.Get()) {
                scene->PlayTimeline();
            }
        })
        .AddTo(*this);
}

void RocketFlyUFO::PlayTimeline() {
    if (m_playing) {
        return;
    }
    // Set before the start because Play clears it at its end; setting it afterwards could leave a
    // finished scene marked as playing.
    m_playing = true;
    if (!StartRoutine(Play()).IsRunning() && m_playing) {
        // The routine could not start (inactive object): it played nothing.
        m_playing = false;
    }
}

engine::Routine RocketFlyUFO::Play() {
    if (engine::CameraRig* camera = virtualCamera.Get()) {
        camera->GetObject().SetActive(true);
    }
    if (engine::TimelinePlayer* director = playableDirector.Get()) {
        director->Play();
    }
    if (LevelsController* levels = levelController.Get()) {
        levels->HideUIPanels(false);
    }
    UpgradeController* upgrades = upgradeController.Get();
    PlayerController* player = upgrades ? upgrades->Player() : nullptr;
    engine::Transform* seat = playerPlacePoint.Get();
    if (player && seat) {
        co_await player->GoToPoint(*seat, finalScale);
    }
    // The timeline has been running since before the jump, so the shake covers only what is left:
    // a 5 second timeline and a 2 second jump leave about 3 seconds.
    SetShake(cameraAmplitudeGain);
    co_await WaitTimeline();
    SetShake(0.0f);
    m_playing = false;
    // Fetched again because the pointer read before the waits may no longer be valid after them.
    if (LevelsController* levels = levelController.Get()) {
        levels->LoadNextLevel();
    }
}

engine::Routine RocketFlyUFO::WaitTimeline() {
    while (true) {
        // Read anew each frame, so a timeline player that disappears during the wait ends it.
        const engine::TimelinePlayer* director = playableDirector.Get();
        if (!director || !director->IsPlaying()) {
            co_return;
        }
        co_await engine::NextFrame{};
    }
}

void RocketFlyUFO::SetShake(float gain) {
    if (engine::CameraRig* camera = virtualCamera.Get()) {
        camera->SetAmplitudeGain(gain);
    }
}

// A scene cut off midway does not reach the reset in Play, so the flag is cleared here too.
void RocketFlyUFO::OnDestroyed() {
    m_playing = false;
}

}  // namespace Quellar::Scripts
