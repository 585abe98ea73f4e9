// The level-complete cut-scene in level 1: the saucer jumps into the rocket, the cut-scene camera shakes
// while the launch plays, and the game moves on to the win screen and the next level.
#include <gtest/gtest.h>

#include <stdexcept>

#include <string>
#include <vector>

#include "engine/anim/CameraRig.h"
#include "engine/anim/TimelinePlayer.h"
#include "engine/assets/Instantiate.h"
#include "framework/UI/UIController.h"
#include "game/Levels/LevelInstaller.h"
#include "game/Levels/LevelsController.h"
#include "game/Player/IMoveAnimations.h"
#include "game/Player/PlayerController.h"
#include "game/Player/RocketFlyUFO.h"
#include "game/States/StartSceneFixture.h"
#include "game/UI/Hud/MainStatePanel.h"
#include "game/UI/WinPanel.h"
#include "game/Upgrades/UpgradeController.h"

namespace Quellar::Scripts::shelltests {
namespace {

class RocketCutsceneFixture : public StartSceneFixture {
protected:
    void SetUp() override {
        StartUp();
        Steps(70);  // through the loading screen into level 1
        ASSERT_TRUE(Flow().IsInState("MainState"));
        ASSERT_NE(Levels().CurrentLevelInstaller(), nullptr);
    }
    void TearDown() override { EXPECT_EQ(ErrorLines(), std::vector<std::string>{}); }

    LevelsController& Levels() const { return Service<LevelsController>(); }
    Corvane::UIController& Ui() const { return Service<Corvane::UIController>(); }
    /// The bundled cut-scene the level places by its rocket (a second one would move the game on twice).
    engine::SceneObject& PlaceCutscene() {
        engine::SceneObject* cutscene =
            Levels().CurrentLevelInstaller()->GetObject().Find("RocketCutscene/RocketCutscene");
        if (!cutscene) {
            throw std::runtime_error("level 1 places no rocket cut-scene");
        }
        return *cutscene;
    }
};

TEST_F(RocketCutsceneFixture, ACompletedLevelJumpsTheSaucerIntoTheRocketShakesThroughTheLaunchAndWins) {
    engine::SceneObject& cutscene = PlaceCutscene();
    auto* rocket = cutscene.GetComponent<RocketFlyUFO>();
    ASSERT_NE(rocket, nullptr);
    auto* director = cutscene.GetComponent<engine::TimelinePlayer>();
    auto* camera = cutscene.Find("Camera")->GetComponent<engine::CameraRig>();
    engine::SceneObject* seat = cutscene.Find("Rocket/Seat");
    PlayerController* player = Levels().LevelContainer()->Resolve<UpgradeController>().Player();
    ASSERT_NE(player, nullptr);
    EXPECT_FALSE(camera->GetObject().ActiveSelf());

    Levels().LevelComplete();
    EXPECT_TRUE(rocket->IsPlaying());
    EXPECT_TRUE(director->IsPlaying());
    EXPECT_TRUE(camera->GetObject().ActiveSelf());
    EXPECT_FALSE(player->GetObject().ActiveSelf()) << "the saucer's control and body are gone";
    EXPECT_FLOAT_EQ(camera->AmplitudeGain(), 0.0f) << "no shake while the saucer jumps";
    Steps(30);
    EXPECT_EQ(Ui().GetPanel<MainStatePanel>(), nullptr);
    // A second completion while the scene plays does not skip a level.
    Levels().LevelComplete();

    Steps(60);  // 1.5 s: the jump is over, the launch goes on
    ASSERT_TRUE(director->IsPlaying());
    EXPECT_FLOAT_EQ(camera->AmplitudeGain(), 0.5f);
    EXPECT_EQ(player->MoveAnimations()->Target()->GetObject().Parent(), seat);
    EXPECT_TRUE(Flow().IsInState("MainState"));
    EXPECT_EQ(Levels().CurrentLevel(), 0);

    Steps(120);  // past the end of the launch
    EXPECT_FALSE(director->IsPlaying());
    EXPECT_FALSE(rocket->IsPlaying());
    EXPECT_FLOAT_EQ(camera->AmplitudeGain(), 0.0f);
    EXPECT_TRUE(Flow().IsInState("WinState"));
    EXPECT_NE(Ui().GetPanel<WinPanel>(), nullptr);
    EXPECT_EQ(Levels().CurrentLevel(), 1);
}

TEST_F(RocketCutsceneFixture, WithoutATimelineOrSeatTheSceneMovesOnAtOnce) {
    engine::SceneObject& cutscene = PlaceCutscene();
    cutscene.Find("Rocket")->Destroy();
    cutscene.GetComponent<engine::TimelinePlayer>()->Destroy();
    Steps(1);
    Levels().LevelComplete();
    Steps(5);
    EXPECT_FALSE(cutscene.GetComponent<RocketFlyUFO>()->IsPlaying());
    EXPECT_TRUE(Flow().IsInState("WinState"));
    EXPECT_EQ(Levels().CurrentLevel(), 1);
}

}  // namespace
}  // namespace Quellar::Scripts::shelltests
