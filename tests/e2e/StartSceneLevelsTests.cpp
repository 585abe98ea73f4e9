// The start scene's level controller loads the first bundled level under the scene's level parent, and the
// level number it reached comes back in the next run.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include <unistd.h>

#include "tests/e2e/SessionPlay.h"
#include "app/GameApp.h"
#include "app/GameSession.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/di/Context.h"
#include "engine/input/Input.h"
#include "engine/input/InputReplay.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Joystick.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/DataFolder.h"
#include "engine/Registration.h"
#include "game/Levels/LevelData.h"
#include "game/Levels/LevelInstaller.h"
#include "game/Levels/LevelsController.h"
#include "game/Objects/DefaultDestroyObject.h"
#include "game/Objects/DestroyableObjectsContainer.h"
#include "game/Tasks/Task.h"
#include "game/Tasks/TaskController.h"
#include "game/Player/TentaclesController.h"
#include "framework/Saves/GameSave.h"
#include "framework/UI/UIController.h"
#include "game/Player/PlayerConfig.h"
#include "game/Player/PlayerController.h"
#include "game/Player/PlayerMovement.h"
#include "game/UI/Hud/PlayerControlPanel.h"
#include "game/Upgrades/UpgradeController.h"
#include "game/UI/PlayerPanel.h"
#include "game/UI/Hud/DebugPanel.h"
#include "game/UI/Hud/MainStatePanel.h"
#include "game/UI/WinPanel.h"
#include "game/GameResources/GameResourcesController.h"
#include "engine/assets/Instantiate.h"
#include "engine/ui/Button.h"
#include "game/UI/TaskHud/TopTaskPanel.h"
#include "game/Controllers/SignalController.h"
#include "game/Tasks/TaskController.h"
#include "game/Upgrades/PlayerData.h"
#include "game/Construction/BuildingArea.h"
#include "game/Construction/ConstructionTaskController.h"
#include "game/Controllers/GameEvent.h"
#include "game/Player/RocketFlyUFO.h"
#include "game/UI/OneButtonPanel.h"
#include "game/Navigation/NavigationController.h"
#include "game/Utils/DebugSignal.h"
#include "game/Zones/Zone.h"
#include "game/Zones/ZoneController.h"

namespace Quellar {
namespace {

/// Builds the game as the executable does, runs `body` with the scene (or the session) and the start
/// scene's level controller, and tears the game down.
template <class Body>
void WithStartScene(Body body) {
    // The session is a local, so it is destroyed when this helper returns, also on a failed
    // ASSERT. A test that calls the helper twice therefore gets two separate runs that share only
    // the files in the fixture's data folder.
    GameSession session(std::make_unique<engine::NullAudioDevice>());
    session.Build();
    // Two frames pass before the container is looked up, so `body` starts on a scene that has
    // already been stepped. They go through Scene::Run and not through the replay, so a
    // recording's first frame is fed after them.
    session.Scene().Run(2, 1.0 / 60.0);
    auto* context = session.Scene().Roots().front()->GetComponentInChildren<engine::SceneContext>(true);
    ASSERT_NE(context, nullptr);
    // TryResolve gives a pointer that can be tested. A failed ASSERT in this void function returns
    // from the helper alone: the calling test carries on with its next statement.
    auto* levels = context->GetContainer()->TryResolve<Scripts::LevelsController>();
    ASSERT_NE(levels, nullptr);
    // The choice is made at compile time from the lambda's first parameter. Since the branch not
    // taken is discarded in a template, a lambda taking `GameSession&` never has to compile
    // against a `Scene&`, or the other way round. Tests that need input or the joystick ask for
    // the session.
    if constexpr (std::is_invocable_v<Body, GameSession&, Scripts::LevelsController&>) {
        body(session, *levels);
    } else {
        body(session.Scene(), *levels);
    }
}

/// Each test runs on a fresh data folder of its own and must leave no error line in the log.
using StartSceneLevels = e2e::FreshDataFolderTest;

// Two runs over one data folder: the first goes from level index 0 to the next level, and the
// second must start at index 1. Indexes count from zero while object names count from one, so
// index 0 is "Level1" and index 1 is "Level2".
TEST_F(StartSceneLevels, TheFirstLevelLoadsUnderTheLevelParentAndTheReachedLevelSurvivesARestart) {
    WithStartScene([](engine::Scene& scene, Scripts::LevelsController& levels) {
        EXPECT_EQ(levels.CurrentLevel(), 0);
        // The level is opened directly here, without waiting for the loading screen that other
        // tests run through.
        levels.LoadStartLevel();
        Scripts::LevelInstaller* level = levels.CurrentLevelInstaller();
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(level->GetObject().Name(), "Level1");
        // Comparing addresses shows that the object found by its scene path is the very one the
        // installer sits on, and not a second copy of the same name.
        EXPECT_EQ(scene.Find("StartScene/Levels/Level1"), &level->GetObject());
        EXPECT_EQ(levels.GetSublevels().size(), 2u);
        scene.Run(2, 1.0 / 60.0);
        // No frame is run after this call, so the new level number has to reach the disk through
        // the call itself or while the session is torn down.
        levels.LoadNextLevel();
    });
    WithStartScene([](engine::Scene&, Scripts::LevelsController& levels) {
        // Read before LoadStartLevel, so the 1 can only have come from what the first run left in
        // the data folder.
        EXPECT_EQ(levels.CurrentLevel(), 1);
        levels.LoadStartLevel();
        ASSERT_NE(levels.CurrentLevelInstaller(), nullptr);
        EXPECT_EQ(levels.CurrentLevelInstaller()->GetObject().Name(), "Level2");
    });
}

// The saved upgrade level picks the saucer's config: 1 leads to "configs/saucer_level_1" with a
// capacity of 20, which the panel then shows as "0/20" because nothing has been sunk.
TEST_F(StartSceneLevels, LevelOneSpawnsTheSaucerOfTheSavedSaucerLevel) {
    Scripts::PlayerData saved;
    saved.UpgradeLevel = 1;
    // Saved before the session is built, so that the game finds the record when it starts. The
    // fixture has already pointed the data folder at this test's own directory.
    Corvane::GameSave::Save(saved);
    WithStartScene([](engine::Scene& scene, Scripts::LevelsController& levels) {
        levels.LoadStartLevel();
        Scripts::LevelInstaller* level = levels.CurrentLevelInstaller();
        ASSERT_NE(level, nullptr);
        engine::SceneObject* saucer = level->GetObject().Find("PlayerSpawn/Saucer");
        ASSERT_NE(saucer, nullptr);
        auto* player = saucer->GetComponent<Scripts::PlayerController>();
        ASSERT_NE(player, nullptr);
        ASSERT_NE(player->Config(), nullptr);
        EXPECT_EQ(player->Config()->Address(), "configs/saucer_level_1");
        EXPECT_EQ(player->Capacity().Value(), 20);
        EXPECT_TRUE(saucer->ActiveInHierarchy());
        ASSERT_NE(player->Camera(), nullptr);
        // Half a second of frames, so the panel has time to open before its text is read.
        scene.Run(30, 1.0 / 60.0);
        // The panel over the saucer is open and counts the capacity.
        auto* ui = player->Container()->TryResolve<Corvane::UIController>();
        ASSERT_NE(ui, nullptr);
        Scripts::PlayerPanel* panel = ui->GetPanel<Scripts::PlayerPanel>();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->CounterText(), "0/20");
    });
}

// Sinks props by really hovering, where the restart test uses ForceSink. The saucer is placed over
// the first bale and a short run must sink some of the eight but not the whole group, then the
// same container, saucer and bale are inspected.
TEST_F(StartSceneLevels, TheSaucerOverLevelOnesRoadsideHaySinksItAndTheContainerRises) {
    WithStartScene([](engine::Scene& scene, Scripts::LevelsController& levels) {
        levels.LoadStartLevel();
        Scripts::LevelInstaller* level = levels.CurrentLevelInstaller();
        ASSERT_NE(level, nullptr);
        engine::SceneObject* saucer = level->GetObject().Find("PlayerSpawn/Saucer");
        ASSERT_NE(saucer, nullptr);
        engine::SceneObject* group = level->GetObject().Find("Sinkables/ZoneStart/RoadsideHay");
        ASSERT_NE(group, nullptr);
        auto* container = group->GetComponent<Scripts::DestroyableObjectsContainer>();
        ASSERT_NE(container, nullptr);
        // The exact count is asserted first because the later check that fewer than 8 are active
        // means something only for a group that began with 8.
        ASSERT_EQ(container->TotalObjects(), 8);
        EXPECT_EQ(container->ActiveObjects(), 8);
        // Every prop is counted by its own group's container.
        for (const auto& object : container->ObjectsContainer().Objects()) {
            // The pointer is tested first because the next line goes through it; a null entry ends
            // the body here with a failure instead of a crash.
            ASSERT_NE(object.Get(), nullptr);
            EXPECT_EQ(object->Container(), container);
        }
        // Hover over the bales, at the height the saucer spawns at.
        const glm::vec3 over = container->ObjectsContainer().Objects().front()->Target()->Position();
        // Only x and z come from the bale. The height is fixed, so the saucer hangs over the prop
        // instead of being set down inside it.
        saucer->GetTransform().SetPosition({over.x, 4.0f, over.z});
        // A third of a second: long enough for at least one bale to go and short enough that some
        // remain, which the InProgress check below depends on. A longer run could empty the group
        // and turn its state to Sinked.
        scene.Run(20, 1.0 / 60.0);
        EXPECT_LT(container->ActiveObjects(), 8);
        EXPECT_GT(container->ReactiveProgress().Value(), 0.0f);
        EXPECT_EQ(container->CurrentState(), Scripts::ContainerState::InProgress);
        // The saucer level's two tentacles grew on their spots.
        auto* tentacles = saucer->Find("Tentacles")->GetComponent<Scripts::TentaclesController>();
        ASSERT_NE(tentacles, nullptr);
        EXPECT_EQ(tentacles->TentacleCount(), 2u);
        EXPECT_TRUE(tentacles->IsTentaclesFree());
        // What was sunk left the farm for the saucer.
        const auto& sunk = container->ObjectsContainer().Objects().front();
        // The front entry is the bale the saucer was placed over, so it is the one expected to be
        // gone. A sunk prop keeps its place in Objects(), which is why it can still be read here.
        EXPECT_FALSE(sunk->IsActive());
        EXPECT_NE(sunk->GetObject().Parent(), group);
        // Props elsewhere are untouched.
        auto* far = level->GetObject()
                        .Find("Sinkables/ZoneStart/Rocks")
                        ->GetComponent<Scripts::DestroyableObjectsContainer>();
        // Compared with the group's own total instead of a fixed number, so the check holds
        // however many rocks the level has.
        EXPECT_EQ(far->ActiveObjects(), far->TotalObjects());
    });
}

// The first run empties the hay completely, sinks three bushes and leaves the rocks alone. The
// second run must find the hay still empty and the other two groups full, so progress survives a
// restart only for a group that was finished.
TEST_F(StartSceneLevels, LevelOnesEmptiedGroupStaysEmptiedAfterARestartAndAPartlySunkOneComesBackFull) {
    // Gives null when no level is loaded, the path is missing or the object has no container. It
    // looks the group up anew on each call, which matters because pointers from the first run die
    // with that session.
    const auto group = [](Scripts::LevelsController& levels, const std::string& name) {
        Scripts::LevelInstaller* level = levels.CurrentLevelInstaller();
        engine::SceneObject* object = level ? level->GetObject().Find("Sinkables/" + name) : nullptr;
        return object ? object->GetComponent<Scripts::DestroyableObjectsContainer>() : nullptr;
    };
    // Both groups stand in the start area, which is open from the beginning.
    WithStartScene([&group](engine::Scene& scene, Scripts::LevelsController& levels) {
        levels.LoadStartLevel();
        Scripts::DestroyableObjectsContainer* hay = group(levels, "ZoneStart/RoadsideHay");
        Scripts::DestroyableObjectsContainer* bushes = group(levels, "ZoneStart/Bushes");
        ASSERT_NE(hay, nullptr);
        ASSERT_NE(bushes, nullptr);
        engine::SceneObject* saucer = levels.CurrentLevelInstaller()->GetObject().Find("PlayerSpawn/Saucer");
        ASSERT_NE(saucer, nullptr);
        auto* player = saucer->GetComponent<Scripts::PlayerController>();
        ASSERT_NE(player, nullptr);
        // ForceSink takes the place of hovering: the player is the one who sinks the prop, and the
        // prop's own target is the spot. The loop can walk the list while sinking because sunk
        // props stay in it.
        for (const auto& object : hay->ObjectsContainer().Objects()) {
            object->ForceSink(*player, object->Target());
        }
        // Three is meant to be a part of the group: the InProgress check below fails if the level
        // has no more bushes than that, and `at` throws if it has fewer.
        for (std::size_t i = 0; i < 3; ++i) {
            const auto& object = bushes->ObjectsContainer().Objects().at(i);
            object->ForceSink(*player, object->Target());
        }
        // Checked before any frame runs, so the container's state has to follow ForceSink at once.
        EXPECT_EQ(hay->CurrentState(), Scripts::ContainerState::Sinked);
        EXPECT_EQ(bushes->CurrentState(), Scripts::ContainerState::InProgress);
        scene.Run(2, 1.0 / 60.0);
    });
    WithStartScene([&group](engine::Scene& scene, Scripts::LevelsController& levels) {
        levels.LoadStartLevel();
        Scripts::DestroyableObjectsContainer* hay = group(levels, "ZoneStart/RoadsideHay");
        Scripts::DestroyableObjectsContainer* bushes = group(levels, "ZoneStart/Bushes");
        // Despite its name, `pines` holds the Rocks group. The first run never touched it, so it
        // serves as the control: restoring the hay must not change a group without progress.
        Scripts::DestroyableObjectsContainer* pines = group(levels, "ZoneStart/Rocks");
        ASSERT_NE(hay, nullptr);
        ASSERT_NE(bushes, nullptr);
        ASSERT_NE(pines, nullptr);
        scene.Run(2, 1.0 / 60.0);
        EXPECT_EQ(hay->CurrentState(), Scripts::ContainerState::Sinked);
        EXPECT_EQ(hay->ActiveObjects(), 0);
        // Progress runs towards 1 as a group empties, so the restored group must report 1.0 and
        // not merely zero active props.
        EXPECT_FLOAT_EQ(hay->ReactiveProgress().Value(), 1.0f);
        // The props of a restored group still exist and are still listed, but are switched off.
        // Both flags are checked: the scene object's own and the prop's IsActive.
        for (const auto& object : hay->ObjectsContainer().Objects()) {
            ASSERT_NE(object.Get(), nullptr);
            EXPECT_FALSE(object->GetObject().ActiveSelf());
            EXPECT_FALSE(object->IsActive());
        }
        // Only an emptied group is restored.
        EXPECT_EQ(bushes->CurrentState(), Scripts::ContainerState::Filled);
        EXPECT_EQ(bushes->ActiveObjects(), bushes->TotalObjects());
        for (const auto& object : bushes->ObjectsContainer().Objects()) {
            EXPECT_TRUE(object->GetObject().ActiveInHierarchy());
        }
        EXPECT_EQ(pines->ActiveObjects(), pines->TotalObjects());
    });
}

/// A recording at 540 x 960 and 60 frames a second: each step is (frames, the events of its first frame).
std::string Recording(const std::vector<std::pair<int, std::string>>& steps) {
    // The text starts with a header line, then has a "frame <number> <seconds>" line for each
    // frame with that frame's events below it. For example, steps {2, ""} and {1, "key_up D\n"}
    // give frames 0, 1 and 2, with the key event under frame 2.
    std::string text = "quellar-input 1\n";
    int frame = 0;
    for (const auto& [frames, events] : steps) {
        // `frame` counts on across the steps while `i` starts again in each. A step of zero frames
        // writes nothing, so its events would be dropped too.
        for (int i = 0; i < frames; ++i, ++frame) {
            text += "frame " + std::to_string(frame) + " 0.016666668\n";
            // The window size goes in before the first step's events, so pointer positions in
            // those events already have a window to refer to.
            if (frame == 0) {
                text += "window 540 960\n";
            }
            if (i == 0) {
                // Events are appended as they are, so each must end with its own newline. Without
                // it the next "frame" line would be joined to the event.
                text += events;
            }
        }
    }
    return text;
}

/// The start scene fed frame by frame as the executable feeds it, with recorded input.
/// Feeds the recorded frames from `played` up to `end` (not included) to the game, as `--replay` does.
void PlayTo(GameSession& session, const engine::InputReplay& replay, int64_t& played, int64_t end) {
    // `played` belongs to the caller and is moved forward here, so successive calls continue where
    // the last one stopped. An `end` at or below `played` plays nothing. The loop is bounded by
    // `end` and not by the recording's length, so callers keep `end` within it.
    for (; played < end; ++played) {
        // The order matters: BeginFrame opens the input frame, Feed puts the recorded events into
        // it, and Step lets the game react to them. The time step is looked up by the input's own
        // frame number, with 1/60 s when the recording has none for it.
        session.Input().BeginFrame();
        replay.Feed(session.Input());
        session.Step(replay.FrameDelta(session.Input().Frame()).value_or(1.0 / 60.0));
    }
}

// Frames of the recording: 0 to 299 idle, 300 to 419 D held, 420 D released, 450 a press at (270,
// 600), 510 a drag to (270, 525), 570 the release. That makes 571 frames, and the PlayTo ends
// below are cut to these borders.
TEST_F(StartSceneLevels, TheSaucerFliesWhereTheStickPushesAtItsUpgradedSpeedAndHoversOverTheBarn) {
    WithStartScene([](GameSession& session, Scripts::LevelsController& levels) {
        int64_t played = 0;
        // The game's own flow opens the first level and spawns the saucer; the stick idles meanwhile.
        const engine::InputReplay replay = engine::InputReplay::Parse(Recording({{300, ""},
                                                                                 {120, "key_down D\n"},
                                                                                 {30, "key_up D\n"},
                                                                                 {60, "down 270 600\n"},
                                                                                 {1, "move 270 525\n"},
                                                                                 {59, ""},
                                                                                 {1, "up 270 525\n"}}),
                                                                      "flight");
        engine::SceneObject* saucer = nullptr;
        // Played in batches of ten until the saucer exists. The limit is frame 300 because D goes
        // down there, and the saucer has to be found while the stick still idles.
        while (played < 300 && !saucer) {
            PlayTo(session, replay, played, played + 10);
            Scripts::LevelInstaller* level = levels.CurrentLevelInstaller();
            saucer = level ? level->GetObject().Find("PlayerSpawn/Saucer") : nullptr;
        }
        ASSERT_NE(saucer, nullptr);
        // Plays what is left of the idle stretch, which brings the recording to the exact frame
        // before D and gives the saucer time to settle at its hover height.
        PlayTo(session, replay, played, 300);
        auto* player = saucer->GetComponent<Scripts::PlayerController>();
        ASSERT_NE(player, nullptr);
        auto* movement = player->Container()->TryResolve<Scripts::PlayerMovement>();
        ASSERT_NE(movement, nullptr);
        ASSERT_NE(movement->Panel(), nullptr) << "the movement reads the level's steering panel";
        // An identity check: the recorded events reach the session's joystick, so the panel must
        // hand out that same object for the movement to feel them.
        EXPECT_EQ(&movement->Panel()->Joystick(), &session.Joystick());
        engine::Transform& body = saucer->GetTransform();
        // Over open ground the saucer has sunk from its spawn height to its lowest hover.
        EXPECT_NEAR(body.Position().y, 3.0f, 0.05f);

        // One speed upgrade: 6 becomes 7 units per second.
        player->UpgradeController()->ForceUpgradeParameter(Scripts::Parameter::Speed);
        // Over open meadow east of the pumpkins, where nothing sinks to slow the saucer down or up.
        body.SetPosition({20.0f, body.Position().y, -10.0f});
        // Taken after the saucer was moved, so the distances below measure flight and not the jump
        // to the meadow.
        const glm::vec3 start = body.Position();
        PlayTo(session, replay, played, 360);  // D: the ramp (0.6 s) and more
        const glm::vec3 second = body.Position();
        // Frames 360 to 419 are 60 steps of 1/60 s, so at 7 units a second the saucer covers 7
        // units. At the speed of 6 it had before the upgrade it would cover 6, well outside the
        // tolerance of 0.2.
        PlayTo(session, replay, played, 420);  // a whole second at the top speed
        const glm::vec3 end = body.Position();
        EXPECT_GT(second.x, start.x + 3.0f) << "right on the stick is east, right on the screen";
        EXPECT_NEAR(end.x - second.x, 7.0f, 0.2f);
        EXPECT_NEAR(end.z, start.z, 1e-3f);
        // One single frame, number 420, which carries the key release. The exact zero below
        // therefore allows no gliding to a halt over later frames.
        PlayTo(session, replay, played, 421);
        EXPECT_EQ(movement->TargetBody()->Velocity(), glm::vec3(0.0f)) << "letting go stops at once";

        // A drag up the screen flies north.
        const glm::vec3 before = body.Position();
        // Plays out the idle frames 421 to 449, so the press at frame 450 starts from a saucer at
        // rest.
        PlayTo(session, replay, played, 450);
        // The press rests on its starting point for 60 frames and steers only from frame 510, when
        // it moves 75 pixels up: 600 to 525, as y grows downwards. That leaves about a second of
        // flight north, and x must not drift meanwhile.
        PlayTo(session, replay, played, 571);
        EXPECT_GT(body.Position().z, before.z + 4.0f);
        EXPECT_NEAR(body.Position().x, before.x, 1e-3f);

        // Over the barn (4.5 high) the saucer rises to 2.5 over its roof.
        body.SetPosition({7.0f, body.Position().y, 19.0f});
        // The recording is used up, so the scene is run directly. Four seconds let the climb
        // finish: 4.5 for the barn plus 2.5 of clearance gives the 7.0 expected below.
        session.Scene().Run(240, 1.0 / 60.0);
        EXPECT_NEAR(body.Position().y, 7.0f, 0.05f);
    });
}

namespace winflow {

/// Runs frames until `done` holds (at most `frames`); true when it held.
template <class Done>
bool RunUntil(engine::Scene& scene, int frames, Done done) {
    // `done` is asked before each frame, so a condition that already holds costs no frame. It is
    // asked again after the loop, so the outcome of the last frame counts as well. It is called
    // repeatedly and should have no side effects.
    for (int i = 0; i < frames && !done(); ++i) {
        scene.Run(1, 1.0 / 60.0);
    }
    return done();
}

// A level must be loaded, since its container is used without a check. The controller belongs to
// that level, so after a level change it has to be fetched again instead of keeping the old
// reference.
Corvane::UIController& Panels(Scripts::LevelsController& levels) {
    return levels.LevelContainer()->Resolve<Corvane::UIController>();
}

/// Presses the win panel's button once it shows, and waits for the next level.
void PressNextLevel(engine::Scene& scene, Scripts::LevelsController& levels) {
    // This reference belongs to level 1. It is used up to the button press and not after level 2
    // has loaded, where Panels is called afresh.
    Corvane::UIController& ui = Panels(levels);
    // Up to ten seconds, because a caller may still have the rocket's launch playing before the
    // panel appears. A failed ASSERT leaves this helper but not the test that called it.
    ASSERT_TRUE(RunUntil(scene, 600, [&ui] { return ui.GetPanel<Scripts::WinPanel>() != nullptr; }));
    Scripts::WinPanel* win = ui.GetPanel<Scripts::WinPanel>();
    EXPECT_EQ(win->RewardText()->GetText(), "100");
    auto& money = levels.LevelContainer()->Resolve<Scripts::GameResourcesController>().GetResource(
        Scripts::CurrencyType::Money);
    // The balance is noted before the click so that the reward can be checked as a difference,
    // whatever the wallet held before.
    const std::int32_t before = money.Amount();
    scene.Run(30, 1.0 / 60.0);  // the panel's show plays out
    win->GetObject().Find("Window/Next")->GetComponent<engine::Button>()->Click();
    // Checked before another frame runs, so the click itself must pay the 100 shown on the panel.
    // It also means `money` is read before the frames below replace the level it came from.
    EXPECT_EQ(money.Amount(), before + 100);
    // Level 1's installer may still be in place while the change is under way, so the wait goes by
    // the level's name and not just by an installer being there.
    ASSERT_TRUE(RunUntil(scene, 300, [&levels] {
        Scripts::LevelInstaller* level = levels.CurrentLevelInstaller();
        return level && level->GetObject().Name() == "Level2";
    }));
    EXPECT_EQ(levels.CurrentLevel(), 1);
    scene.Run(60, 1.0 / 60.0);
    // The next level must open with its normal HUD and without a win panel carried over from the
    // level before.
    EXPECT_EQ(Panels(levels).GetPanel<Scripts::WinPanel>(), nullptr);
    EXPECT_NE(Panels(levels).GetPanel<Scripts::MainStatePanel>(), nullptr);
}

}  // namespace winflow

// Ends the level by calling LevelComplete; a later test reaches the same cut-scene through the
// repaired rocket and its button. The second run then checks that the move to level 2 was saved.
TEST_F(StartSceneLevels, LevelOnesRocketCutsceneShowsTheWinPanelWhoseButtonLoadsLevelTwoAndSavesIt) {
    WithStartScene([](GameSession& session, Scripts::LevelsController& levels) {
        engine::Scene& scene = session.Scene();
        // Through the loading screen into level 1, as a player starts it.
        ASSERT_TRUE(
            winflow::RunUntil(scene, 300, [&levels] { return levels.CurrentLevelInstaller() != nullptr; }));
        Scripts::LevelInstaller* level = levels.CurrentLevelInstaller();
        ASSERT_EQ(level->GetObject().Name(), "Level1");
        // The level's own cut-scene stands by the rocket.
        ASSERT_NE(level->GetObject().Find("RocketCutscene/RocketCutscene"), nullptr);
        scene.Run(2, 1.0 / 60.0);
        // Called only after the cut-scene object was found and two frames were run, so the level
        // is set up before it is finished.
        levels.LevelComplete();
        winflow::PressNextLevel(scene, levels);
    });
    WithStartScene(
        [](engine::Scene&, Scripts::LevelsController& levels) { EXPECT_EQ(levels.CurrentLevel(), 1); });
}

TEST_F(StartSceneLevels, TheDebugPanelsNextGameLevelSkipsToTheWinPanel) {
    WithStartScene([](GameSession& session, Scripts::LevelsController& levels) {
        engine::Scene& scene = session.Scene();
        ASSERT_TRUE(
            winflow::RunUntil(scene, 300, [&levels] { return levels.CurrentLevelInstaller() != nullptr; }));
        auto& debug = winflow::Panels(levels).ShowPanel<Scripts::DebugPanel>(false);
        engine::SceneObject* skip = nullptr;
        // Buttons are found by object name, which is the name of their debug command. Empty
        // entries are skipped, because the name is read through the pointer.
        for (const auto& button : debug.Buttons()) {
            if (button.Get() && button->Name() == "NextGameLevel") {
                skip = button.Get();
            }
        }
        ASSERT_NE(skip, nullptr);
        // The entry is the button's object, and the clickable component may sit on one of its
        // children. From here the same steps as after the cut-scene must hold, reward included.
        skip->GetComponentInChildren<engine::Button>(true)->Click();
        winflow::PressNextLevel(scene, levels);
    });
}

/// Runs the game's own flow until a level named `name` is loaded with its saucer spawned (at most
/// `frames` frames); the saucer, or null.
engine::SceneObject* RunUntilLevel(GameSession& session, Scripts::LevelsController& levels,
                                   const std::string& name, int frames = 300) {
    // Looks before each batch of ten frames, so a level that is already up returns at once. The
    // saucer can be found up to nine frames after it appeared, so callers should not rely on the
    // exact frame.
    for (int i = 0; i < frames; i += 10) {
        Scripts::LevelInstaller* level = levels.CurrentLevelInstaller();
        if (level && level->GetObject().Name() == name) {
            // The level can be loaded before its saucer has spawned, so the name alone is not
            // enough and the search goes on until both are there.
            if (engine::SceneObject* saucer = level->GetObject().Find("PlayerSpawn/Saucer")) {
                return saucer;
            }
        }
        session.Scene().Run(10, 1.0 / 60.0);
    }
    return nullptr;
}

/// The first prop of `group` under the loaded level whose kind is `entityID`, or null.
Scripts::DefaultDestroyObject* FirstOfKind(Scripts::LevelsController& levels, const std::string& group,
                                           std::int32_t entityID) {
    // `group` is a path below "Sinkables", so "Pavements" means "Sinkables/Pavements". A missing
    // level, group or container ends in null just as a missing kind does, and callers assert on
    // the result.
    Scripts::LevelInstaller* level = levels.CurrentLevelInstaller();
    engine::SceneObject* object = level ? level->GetObject().Find("Sinkables/" + group) : nullptr;
    auto* container = object ? object->GetComponent<Scripts::DestroyableObjectsContainer>() : nullptr;
    if (!container) {
        return nullptr;
    }
    for (const auto& prop : container->ObjectsContainer().Objects()) {
        // The cast gives null both for an empty entry and for a prop of another type, so one test
        // skips the two cases.
        auto* sinkable = dynamic_cast<Scripts::DefaultDestroyObject*>(prop.Get());
        if (sinkable && sinkable->EntityID() == entityID) {
            return sinkable;
        }
    }
    return nullptr;
}

/// Hovers the saucer over `prop` until it is sunk (at most two seconds) and checks that the level's
/// first task, in progress, counted it.
void ExpectHoverSinksAndAdvancesTheFirstTask(engine::Scene& scene, Scripts::LevelsController& levels,
                                             engine::SceneObject& saucer,
                                             Scripts::DefaultDestroyObject& prop) {
    // Needs a loaded level, as the installer is used without a check; both callers get there
    // through RunUntilLevel. The prop must be of the kind the first task asks for, or its count
    // would stay at zero.
    engine::Container* container = levels.CurrentLevelInstaller()->LevelContainer();
    auto* tasks = container ? container->TryResolve<Scripts::TaskController>() : nullptr;
    ASSERT_NE(tasks, nullptr);
    Scripts::Task* first = tasks->TryGetTask(1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->State(), Scripts::TaskState::InProgress);
    // Asserted because front() on an empty list is undefined. The amount must still be 0 so that
    // the count at the end can be credited to this hover.
    ASSERT_FALSE(first->ObjectivesStatus().empty());
    EXPECT_EQ(first->ObjectivesStatus().front().Amount, 0.0f);
    ASSERT_TRUE(prop.IsActive());
    const glm::vec3 over = prop.Target()->Position();
    saucer.GetTransform().SetPosition({over.x, 4.0f, over.z});
    // Stops in the frame in which the prop is sunk, which keeps the beam from taking many of its
    // neighbours and finishing the task.
    for (int i = 0; i < 120 && prop.IsActive(); ++i) {
        scene.Run(1, 1.0 / 60.0);
    }
    EXPECT_FALSE(prop.IsActive()) << "the beam sank " << prop.GetObject().Name();
    // At least one and not exactly one, because the beam may catch a neighbouring prop of the same
    // kind in the same time.
    EXPECT_GE(first->ObjectivesStatus().front().Amount, 1.0f);
    EXPECT_EQ(first->State(), Scripts::TaskState::InProgress) << "one prop is not the whole task";
}

TEST_F(StartSceneLevels, LevelTwoIsATownWhereTheSaucerSinksALitterBinForTheFirstTaskAndHoversOverTheHouses) {
    Scripts::LevelsData saved;
    saved.CurrentLevelID = 1;
    saved.Version = 1;
    // Written before the session is built, so the game's own flow opens level index 1, "Level2",
    // without playing through level 1.
    Corvane::GameSave::Save(saved);
    WithStartScene([](GameSession& session, Scripts::LevelsController& levels) {
        engine::SceneObject* saucer = RunUntilLevel(session, levels, "Level2");
        ASSERT_NE(saucer, nullptr);
        EXPECT_EQ(levels.CurrentLevel(), 1);
        engine::SceneObject& level = levels.CurrentLevelInstaller()->GetObject();
        // A town of groups, each counted by its container and kept by its save.
        const engine::SceneObject* sinkables = level.Find("Sinkables");
        ASSERT_NE(sinkables, nullptr);
        std::size_t props = 0;
        // Here the groups are direct children of "Sinkables", while level 1 nests them in zones. A
        // child without a container, or with something in it that is not counted as a prop, fails
        // the test.
        for (const auto& group : sinkables->Children()) {
            auto* container = group->GetComponent<Scripts::DestroyableObjectsContainer>();
            ASSERT_NE(container, nullptr) << group->Name();
            EXPECT_EQ(container->TotalObjects(), static_cast<std::int32_t>(group->Children().size()));
            props += group->Children().size();
        }
        // A lower bound, so props can be added to the town without touching the test.
        EXPECT_GE(props, 250u);
        ASSERT_NE(level.Find("Buildings/TownHall"), nullptr);
        // The first task asks for litter bins (entity 21).
        Scripts::DefaultDestroyObject* bin = FirstOfKind(levels, "Pavements", 21);
        ASSERT_NE(bin, nullptr);
        ExpectHoverSinksAndAdvancesTheFirstTask(session.Scene(), levels, *saucer, *bin);
        // The houses are solid: over one (4.3 high) the saucer rises to 2.5 over its roof.
        const glm::vec3 house = level.Find("Buildings/SouthWest_3")->GetTransform().Position();
        // The saucer starts above the 4.3 roof but below its clearance, so it has to climb: 4.3
        // plus 2.5 gives the 6.8 expected below.
        saucer->GetTransform().SetPosition({house.x, 5.0f, house.z});
        session.Scene().Run(240, 1.0 / 60.0);
        EXPECT_NEAR(saucer->GetTransform().Position().y, 6.8f, 0.05f);
    });
}

TEST_F(StartSceneLevels, TheFirstExpeditionIsAFieldWhereTheSaucerSinksAHayBaleForTheFirstTask) {
    WithStartScene([](GameSession& session, Scripts::LevelsController& levels) {
        // The main level must be up with its saucer before the expedition is loaded from it.
        ASSERT_NE(RunUntilLevel(session, levels, "Level1"), nullptr);
        levels.LoadSublevel(1);
        // The wait goes by name, so level 1's saucer, which may still be there at first, is not
        // taken for the expedition's.
        engine::SceneObject* saucer = RunUntilLevel(session, levels, "Expedition1");
        ASSERT_NE(saucer, nullptr);
        engine::SceneObject& level = levels.CurrentLevelInstaller()->GetObject();
        for (const char* group : {"CornRows", "Sunflowers", "HayMeadow", "VegetablePatch", "Scarecrows"}) {
            const engine::SceneObject* object = level.Find(std::string("Sinkables/") + group);
            ASSERT_NE(object, nullptr) << group;
            EXPECT_NE(object->GetComponent<Scripts::DestroyableObjectsContainer>(), nullptr) << group;
        }
        EXPECT_EQ(levels.GetRequiredSublevelTasks(0, 1).size(), 3u);
        // The first task asks for hay bales (entity 2).
        Scripts::DefaultDestroyObject* bale = FirstOfKind(levels, "HayMeadow", 2);
        ASSERT_NE(bale, nullptr);
        ExpectHoverSinksAndAdvancesTheFirstTask(session.Scene(), levels, *saucer, *bale);
    });
}

// Follows one task from its signal to its reward: the signal completes it, the HUD keeps showing
// it while it celebrates, then the reward is paid, the second task starts and the HUD moves on to
// it.
TEST_F(StartSceneLevels, CompletingLevelOnesFirstTaskCelebratesOnTheHudCreditsItsRewardAndShowsTheNextTask) {
    WithStartScene([](engine::Scene& scene, Scripts::LevelsController& levels) {
        // The game's own flow goes through the loading screen and opens level 1 with its HUD.
        for (int frame = 0; frame < 300 && levels.LevelContainer() == nullptr; ++frame) {
            scene.Run(1, 1.0 / 60.0);
        }
        scene.Run(30, 1.0 / 60.0);
        engine::Container* level = levels.LevelContainer();
        ASSERT_NE(level, nullptr);
        auto* ui = level->TryResolve<Corvane::UIController>();
        auto* tasks = level->TryResolve<Scripts::TaskController>();
        auto* signals = level->TryResolve<Scripts::SignalController>();
        auto* wallet = level->TryResolve<Scripts::GameResourcesController>();
        ASSERT_TRUE(ui && tasks && signals && wallet);
        Scripts::TopTaskPanel* hud = ui->GetPanel<Scripts::TopTaskPanel>();
        ASSERT_NE(hud, nullptr);
        Scripts::TopTaskElement* element = hud->CurrentElement();
        ASSERT_NE(element, nullptr);
        Scripts::Task* first = tasks->TryGetTask(1);
        Scripts::Task* second = tasks->TryGetTask(2);
        ASSERT_TRUE(first && second);
        ASSERT_EQ(element->Task(), first);
        EXPECT_EQ(element->ProgressText()->GetText(), "0|5");
        // Noted before the signal, so the reward can be checked as a difference of 20.
        const std::int32_t money = wallet->GetResource(Scripts::CurrencyType::Money).Amount();

        // Five hay bales sunk, as the saucer's beam reports them.
        Scripts::TaskObjectiveContext bales;
        bales.Type = Scripts::ObjectiveType::Collect;
        bales.EntityGroup = Scripts::EntityGroup::DestroyableObjects;
        bales.EntityID = 2;
        bales.Amount = 5.0f;
        // One signal carries the whole amount of five. The state is read straight after it with no
        // frame in between, so completion has to happen while the signal is being fired.
        signals->SignalBus()->Fire(Scripts::TaskEventSignal{bales});
        EXPECT_EQ(first->State(), Scripts::TaskState::Complete);
        EXPECT_EQ(element->Task(), first) << "the HUD celebrates before it moves on";

        // Nothing is clicked here; the test just waits up to ten seconds for the HUD to finish.
        // The state is tested before each frame, so the checks below see the moment the reward is
        // issued.
        for (int frame = 0; frame < 600 && first->State() != Scripts::TaskState::RewardIssued; ++frame) {
            scene.Run(1, 1.0 / 60.0);
        }
        ASSERT_EQ(first->State(), Scripts::TaskState::RewardIssued)
            << "the celebration claims the reward by itself";
        EXPECT_EQ(wallet->GetResource(Scripts::CurrencyType::Money).Amount(), money + 20);
        EXPECT_EQ(second->State(), Scripts::TaskState::InProgress);
        EXPECT_EQ(element->Task(), second);
        EXPECT_EQ(element->Title()->GetText(), second->Context().Metadata.Description);
        // Another second of frames shows that the reward is paid once: the balance must still be
        // 20 higher, not 40.
        scene.Run(60, 1.0 / 60.0);
        EXPECT_EQ(wallet->GetResource(Scripts::CurrencyType::Money).Amount(), money + 20);
    });
}

/// Runs the game's own flow into level 1 with its HUD; the level's container, or null.
engine::Container* EnterLevelOne(engine::Scene& scene, Scripts::LevelsController& levels) {
    // Opens whichever level the save names, so it leads to level 1 on a fresh folder or one where
    // no later level was reached. It does not check the level's name.
    for (int frame = 0; frame < 300 && levels.LevelContainer() == nullptr; ++frame) {
        scene.Run(1, 1.0 / 60.0);
    }
    // Half a second more, so that the HUD can open. These frames run even when no container
    // appeared, in which case the caller gets null and must assert on it.
    scene.Run(30, 1.0 / 60.0);
    return levels.LevelContainer();
}

// The first run checks the locked start, completes the tasks by debug command and sees the zones
// open; the second finds them open from the save. Both arrays list the farmyard, the orchard and
// the north, and both runs go through them.
TEST_F(StartSceneLevels, LevelOneOpensInItsStartAreaAndCompletingTheChainOpensEveryZoneForGood) {
    const char* lockedRoots[] = {"Sinkables/ZoneFarmyard", "Sinkables/ZoneOrchard", "Sinkables/ZoneNorth"};
    const char* walls[] = {"ZoneWalls/Farmyard", "ZoneWalls/Orchard", "ZoneWalls/North"};
    WithStartScene([&](engine::Scene& scene, Scripts::LevelsController& levels) {
        engine::Container* level = EnterLevelOne(scene, levels);
        ASSERT_NE(level, nullptr);
        engine::SceneObject& root = levels.CurrentLevelInstaller()->GetObject();
        auto* zones = level->TryResolve<Scripts::ZoneController>();
        auto* signals = level->TryResolve<Scripts::SignalController>();
        ASSERT_TRUE(zones && signals);
        ASSERT_EQ(zones->Zones().size(), 4u);
        // Zone 1 is the start area and the one zone open on a fresh save; the other three must be
        // locked.
        for (Scripts::Zone* zone : zones->Zones()) {
            EXPECT_EQ(zone->State(),
                      zone->Context().ID == 1 ? Scripts::ZoneState::Active : Scripts::ZoneState::Locked)
                << "zone " << zone->Context().ID;
        }
        ASSERT_NE(root.Find("Sinkables/ZoneStart"), nullptr);
        EXPECT_TRUE(root.Find("Sinkables/ZoneStart")->ActiveInHierarchy());
        for (const char* path : lockedRoots) {
            ASSERT_NE(root.Find(path), nullptr) << path;
            // ActiveSelf is used for hidden things because it shows that this object itself was
            // switched off. ActiveInHierarchy is used for visible ones because there the parents
            // must be on as well.
            EXPECT_FALSE(root.Find(path)->ActiveSelf()) << path << " is hidden while locked";
        }
        for (const char* path : walls) {
            ASSERT_NE(root.Find(path), nullptr) << path;
            EXPECT_TRUE(root.Find(path)->ActiveInHierarchy()) << path << " stands while its zone is locked";
        }

        // Stands in for playing the chain, which a later test walks through task by task.
        signals->SignalBus()->Fire(Scripts::DebugSignal{Scripts::Command::CompleteAllTasks});
        scene.Run(180, 1.0 / 60.0);  // the walls fade and go
        for (Scripts::Zone* zone : zones->Zones()) {
            EXPECT_EQ(zone->State(), Scripts::ZoneState::Active) << "zone " << zone->Context().ID;
        }
        for (const char* path : lockedRoots) {
            EXPECT_TRUE(root.Find(path)->ActiveInHierarchy()) << path;
        }
        for (const char* path : walls) {
            EXPECT_FALSE(root.Find(path)->ActiveSelf()) << path << " is gone";
        }
    });
    // The level record kept the open zones: the next run starts with every zone open and no walls.
    WithStartScene([&](engine::Scene& scene, Scripts::LevelsController& levels) {
        engine::Container* level = EnterLevelOne(scene, levels);
        ASSERT_NE(level, nullptr);
        scene.Run(150, 1.0 / 60.0);  // the walls of the open zones fade and go
        // Fetched again from the new session's container, because the controller of the first run
        // no longer exists.
        auto* zones = level->TryResolve<Scripts::ZoneController>();
        ASSERT_NE(zones, nullptr);
        ASSERT_EQ(zones->Zones().size(), 4u);
        for (Scripts::Zone* zone : zones->Zones()) {
            EXPECT_EQ(zone->State(), Scripts::ZoneState::Active) << "zone " << zone->Context().ID;
        }
        engine::SceneObject& root = levels.CurrentLevelInstaller()->GetObject();
        for (const char* path : lockedRoots) {
            EXPECT_TRUE(root.Find(path)->ActiveInHierarchy()) << path;
        }
        for (const char* path : walls) {
            EXPECT_FALSE(root.Find(path)->ActiveSelf()) << path;
        }
    });
}

/// Fires the task signal of a whole objective: `amount` of (`type`, `group`, `id`).
void Report(Scripts::SignalController& signals, Scripts::ObjectiveType type, Scripts::EntityGroup group,
            std::int32_t id, float amount) {
    // The whole amount goes out in one signal, so a matching task is finished by a single call.
    // For example, type Collect, group DestroyableObjects, id 2 and amount 5 completes level 1's
    // first task.
    Scripts::TaskObjectiveContext objective;
    objective.Type = type;
    objective.EntityGroup = group;
    objective.EntityID = id;
    objective.Amount = amount;
    signals.SignalBus()->Fire(Scripts::TaskEventSignal{objective});
}

TEST_F(StartSceneLevels,
       LevelOnesArrowsPointIntoTheOpenZoneAndTheSaucerFliesIntoTheCoopSiteOnceTheFarmyardOpens) {
    WithStartScene([&](engine::Scene& scene, Scripts::LevelsController& levels) {
        engine::Container* level = EnterLevelOne(scene, levels);
        ASSERT_NE(level, nullptr);
        engine::SceneObject& root = levels.CurrentLevelInstaller()->GetObject();
        auto* navigation = level->TryResolve<Scripts::NavigationController>();
        auto* signals = level->TryResolve<Scripts::SignalController>();
        auto* zones = level->TryResolve<Scripts::ZoneController>();
        ASSERT_TRUE(navigation && signals && zones);
        // The first task's place is the verge by the crossroads: nothing points into a locked zone.
        ASSERT_FALSE(navigation->Targets().empty());
        // This is the group the arrows must lead to. The targets were asserted to be non-empty
        // first, as the loop below would otherwise pass without checking anything.
        engine::SceneObject* verge = root.Find("Sinkables/ZoneStart/RoadsideHay");
        ASSERT_NE(verge, nullptr);
        for (const auto& target : navigation->Targets()) {
            EXPECT_EQ(target->Target.Get(), &verge->Find("Navigation_Task1")->GetTransform());
        }

        // The start area's four tasks done, as the saucer would report them: the farmyard opens.
        using Scripts::EntityGroup;
        using Scripts::ObjectiveType;
        // The reports follow the order of the chain, starting with the five hay bales of the first
        // task. The fourth opens zone 2, the farmyard.
        Report(*signals, ObjectiveType::Collect, EntityGroup::DestroyableObjects, 2, 5.0f);
        Report(*signals, ObjectiveType::Collect, EntityGroup::DestroyableObjects, 112, 1.0f);
        Report(*signals, ObjectiveType::Collect, EntityGroup::DestroyableObjects, 6, 15.0f);
        Report(*signals, ObjectiveType::Collect, EntityGroup::DestroyableObjects, 7, 20.0f);
        scene.Run(10, 1.0 / 60.0);
        Scripts::Zone* farmyard = zones->TryGetZone(2);
        ASSERT_NE(farmyard, nullptr);
        EXPECT_EQ(farmyard->State(), Scripts::ZoneState::Active);
        EXPECT_TRUE(root.Find("Sinkables/ZoneFarmyard")->ActiveInHierarchy());

        // Flown in at its hover height, the saucer stays low over the site and gets its pay-in panel.
        engine::SceneObject* saucer = root.Find("PlayerSpawn/Saucer");
        ASSERT_NE(saucer, nullptr);
        auto* sites = root.Find("Sinkables/ZoneFarmyard/CoopSite");
        ASSERT_NE(sites, nullptr);
        auto* coop = sites->GetComponentInChildren<Scripts::BuildingArea>();
        ASSERT_NE(coop, nullptr);
        const glm::vec3 at = coop->GetObject().GetTransform().Position();
        // The saucer is first set down 6 units south of the site and runs a few frames there, so
        // that the next move takes it into the site's trigger from outside.
        saucer->GetTransform().SetPosition({at.x, 3.0f, at.z - 6.0f});
        scene.Run(5, 1.0 / 60.0);
        saucer->GetTransform().SetPosition({at.x, 3.0f, at.z});
        scene.Run(30, 1.0 / 60.0);
        // The lowest hover is 3, so a height under 4 means the site was not taken for an obstacle
        // to climb over, as a barn or a house would be.
        EXPECT_LT(saucer->GetTransform().Position().y, 4.0f) << "the site's trigger does not lift the saucer";
        EXPECT_NE(coop->ResourcePanel(), nullptr);
    });
}

// Reaches the win panel the way a player does: hover at the repaired rocket, press the button
// offered there, watch the launch. The earlier tasks are skipped by opening zone 4 and building
// the rocket directly.
TEST_F(StartSceneLevels, LevelOnesRepairedRocketsNextLevelButtonPlaysTheCutsceneIntoTheWinPanelAndLevelTwo) {
    WithStartScene([&](engine::Scene& scene, Scripts::LevelsController& levels) {
        engine::Container* level = EnterLevelOne(scene, levels);
        ASSERT_NE(level, nullptr);
        engine::SceneObject& root = levels.CurrentLevelInstaller()->GetObject();
        auto* zones = level->TryResolve<Scripts::ZoneController>();
        auto* signals = level->TryResolve<Scripts::SignalController>();
        auto* construction = level->TryResolve<Scripts::ConstructionTaskController>();
        ASSERT_TRUE(zones && signals && construction);
        // The north opened and the rocket repaired, as the chain's end leaves them.
        zones->ForceActivateZone(4);
        signals->SignalBus()->Fire(Scripts::GameEventSignal(Scripts::GameEvent::Reserved));
        scene.Run(2, 1.0 / 60.0);
        ASSERT_TRUE(root.Find("Sinkables/ZoneNorth")->ActiveInHierarchy());
        construction->Model().Build();
        ASSERT_TRUE(construction->IsComplete());

        engine::SceneObject* rocket = root.Find("Sinkables/ZoneNorth/Rocket");
        ASSERT_NE(rocket, nullptr);
        engine::SceneObject* saucer = root.Find("PlayerSpawn/Saucer");
        ASSERT_NE(saucer, nullptr);
        const glm::vec3 at = rocket->GetTransform().Position();
        // Placed at the rocket only after it is complete, so the offer of the next level can
        // depend on the repair.
        saucer->GetTransform().SetPosition({at.x, 3.0f, at.z});
        auto& ui = winflow::Panels(levels);
        ASSERT_TRUE(winflow::RunUntil(scene, 60, [&ui] {
            return ui.GetPanel<Scripts::OneButtonPanel>() != nullptr;
        })) << "the saucer at the repaired rocket is offered the next level";
        scene.Run(30, 1.0 / 60.0);
        // Looked up before the click, so the pointer is ready to be checked straight afterwards.
        auto* cutscene = root.Find("RocketCutscene/RocketCutscene")->GetComponent<Scripts::RocketFlyUFO>();
        ASSERT_NE(cutscene, nullptr);
        ui.GetPanel<Scripts::OneButtonPanel>()->GetButton()->Click();
        // No frame runs between the click and this check, so the launch has to start within the
        // click. PressNextLevel then waits long enough for it to play out.
        EXPECT_TRUE(cutscene->IsPlaying()) << "the launch plays before the win panel";
        winflow::PressNextLevel(scene, levels);
    });
}

// Walks the chain in list order, finishing each task with one report. At each step the current
// task must be in progress and the later ones unavailable, and at chosen tasks the set of open
// zones must match exactly.
TEST_F(StartSceneLevels, LevelOnesChainRunsTaskByTaskAndOpensEachZoneAtItsPlace) {
    WithStartScene([&](engine::Scene& scene, Scripts::LevelsController& levels) {
        engine::Container* level = EnterLevelOne(scene, levels);
        ASSERT_NE(level, nullptr);
        auto* tasks = level->TryResolve<Scripts::TaskController>();
        auto* zones = level->TryResolve<Scripts::ZoneController>();
        auto* signals = level->TryResolve<Scripts::SignalController>();
        ASSERT_TRUE(tasks && zones && signals);
        // Which zones are open once each task is done (the start area always is).
        const std::map<std::int32_t, std::set<std::int32_t>> openAfter = {
            {3, {1}}, {4, {1, 2}}, {7, {1, 2}}, {8, {1, 2, 3}}, {10, {1, 2, 3}}, {11, {1, 2, 3, 4}}};
        for (std::size_t i = 0; i < tasks->Tasks().size(); ++i) {
            Scripts::Task& task = *tasks->Tasks()[i];
            SCOPED_TRACE("task " + std::to_string(task.Context().ID));
            // An ASSERT, because a task the chain has not reached would make the steps after it
            // fail as well and hide the first cause.
            ASSERT_EQ(task.State(), Scripts::TaskState::InProgress) << "the chain has reached it";
            for (std::size_t j = i + 1; j < tasks->Tasks().size(); ++j) {
                EXPECT_EQ(tasks->Tasks()[j]->State(), Scripts::TaskState::NotAvailable)
                    << "task " << tasks->Tasks()[j]->Context().ID << " waits";
            }
            // The report is built from the task's own objective, so the test follows changes in
            // kinds and amounts without being edited.
            const Scripts::TaskObjectiveContext& objective = task.MainObjective();
            Report(*signals, objective.Type, objective.EntityGroup, objective.EntityID, objective.Amount);
            EXPECT_EQ(task.State(), Scripts::TaskState::Complete);
            // Two frames let the chain move on before the zones are compared here and the next
            // task is expected to be in progress.
            scene.Run(2, 1.0 / 60.0);
            // The map holds the tasks on both sides of each opening: after task 3 only zone 1 is
            // open, after task 4 zones 1 and 2. Tasks without an entry, such as 5, skip the zone
            // check.
            if (const auto open = openAfter.find(task.Context().ID); open != openAfter.end()) {
                for (Scripts::Zone* zone : zones->Zones()) {
                    const bool expected = open->second.count(zone->Context().ID) > 0;
                    // Compared both ways, so a zone that opens too early fails just like one that
                    // stays locked. After task 7, for example, zone 3 must still be closed, and
                    // after task 8 it must be open.
                    EXPECT_EQ(zone->State() == Scripts::ZoneState::Active, expected)
                        << "zone " << zone->Context().ID;
                }
            }
        }
    });
}

}  // namespace
}  // namespace Quellar
