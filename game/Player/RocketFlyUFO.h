// The level-complete cut-scene: the saucer jumps into the rocket, the cut-scene camera shakes while the
// rocket's timeline plays, then the game moves on to the next level.
#pragma once

#include <glm/glm.hpp>

#include "engine/anim/CameraRig.h"
#include "engine/anim/TimelinePlayer.h"
#include "engine/base/Object.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/routine/Routine.h"

namespace engine {
class Container;
}

namespace Corvane {
class UIController;
}

namespace Quellar::Scripts {

class LevelsController;
class UpgradeController;

/// In the level, beside the rocket. The cut-scene is an authored `TimelinePlayer` (`playableDirector`)
/// whose tracks move and show the rocket's parts; `virtualCamera` is the cut-scene's rig, kept inactive
/// until the scene plays, whose noise gain makes it shake.
///
/// On `LevelsController.OnLevelCompleteEvent` it plays: the rig's object becomes active, the timeline
/// starts, the HUD hides (not animated), and the current saucer (the upgrade controller's) is taken out
/// of control and jumps to `playerPlacePoint`, ending at `finalScale`. Then the rig shakes at
/// `cameraAmplitudeGain` until the timeline ends, stops shaking, and the levels controller moves to the
/// next level (which enters the win state). Control is not given back: the next level replaces the scene.
/// One cut-scene plays at a time: a completion heard while it plays is ignored, so a level is never
/// skipped. Without a timeline there is nothing to wait for; without a saucer or seat there is no jump.
class RocketFlyUFO : public engine::Component {
public:
    /// Plays the cut-scene on each level completion, for this component's life.
    void Initialize(LevelsController* levels);
    /// Starts the cut-scene (a routine of this component); nothing while one plays.
    void PlayTimeline();
    /// Ends once the timeline no longer plays (at once without one).
    engine::Routine WaitTimeline();
    bool IsPlaying() const { return m_playing; }

    void InjectDependencies(engine::Container& container) override;
    void OnDestroyed() override;

    template <class V>
    void VisitFields(V& v) {
        v("playableDirector", playableDirector);
        v("virtualCamera", virtualCamera);
        v("cameraAmplitudeGain", cameraAmplitudeGain);
        v("playerPlacePoint", playerPlacePoint);
        v("finalScale", finalScale);
    }

private:
    engine::Routine Play();
    void SetShake(float gain);

    engine::Ref<engine::TimelinePlayer> playableDirector;
    engine::Ref<engine::CameraRig> virtualCamera;
    float cameraAmplitudeGain = 0.5f;
    engine::Ref<engine::Transform> playerPlacePoint;
    glm::vec3 finalScale{1.0f};
    engine::Ref<UpgradeController> upgradeController;
    engine::Ref<Corvane::UIController> uIController;
    engine::Ref<LevelsController> levelController;
    bool m_playing = false;
};

}  // namespace Quellar::Scripts
