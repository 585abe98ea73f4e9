// The level's main HUD as the bundled game shows it: its rows, its buttons and the upgrade marks.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "app/GameSession.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/base/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Context.h"
#include "engine/platform/DataFolder.h"
#include "framework/UI/UIController.h"
#include "game/GameResources/GameResourcesController.h"
#include "game/Levels/LevelInstaller.h"
#include "game/Levels/LevelsController.h"
#include "engine/ui/Text.h"
#include "game/UI/Hud/MainStatePanel.h"
#include "game/UI/Hud/TextHintPanel.h"
#include "game/Upgrades/UpgradeController.h"

namespace Quellar {
namespace {

using Scripts::CurrencyType;

/// Runs the bundled game headless for `seconds` of game time.
void RunFor(GameSession& session, double seconds) {
    // The fraction of a frame is dropped: 6.0 seconds give 360 steps, 0.5 give 30 and 3.5 give
    // 210.
    const int frames = static_cast<int>(seconds * 60.0);
    for (int i = 0; i < frames; ++i) {
        session.Input().BeginFrame();
        session.Step(1.0 / 60.0);
    }
}

// Finds the scene context under the first root object and returns the container it holds. Nothing
// is checked on the way, so the session must be built first, and the reference is of use only
// while the session lives.
engine::Container& StartContainer(GameSession& session) {
    auto* context = session.Scene().Roots().front()->GetComponentInChildren<engine::SceneContext>(true);
    return *context->GetContainer();
}

TEST(Hud, TheLevelHudFliesRewardsToItsSecondRowAndMarksAnAffordableUpgrade) {
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("quellar-e2e-hud-" + std::to_string(::getpid()));
    // A save left by an earlier process with the same ID would change the wallet and upgrades this
    // test starts from.
    std::filesystem::remove_all(data);
    engine::ScopedDataFolder folder(data);
    engine::ScopedLogCapture log;
    {
        // The session lives in an inner block so that it is destroyed before the log is read and
        // the folder removed; errors logged during its shutdown are then checked too.
        GameSession session(std::make_unique<engine::NullAudioDevice>());
        session.Build();
        RunFor(session, 6.0);
        engine::Container& container = StartContainer(session);
        auto* ui = container.TryResolve<Corvane::UIController>();
        ASSERT_NE(ui, nullptr);
        Scripts::MainStatePanel* hud = ui->GetPanel<Scripts::MainStatePanel>();
        ASSERT_NE(hud, nullptr) << "the level opened without its HUD";

        // Effects find the counters of the second row only; the first row's currencies are not theirs.
        Scripts::UIResourceContext counter;
        EXPECT_TRUE(hud->TryGetResource(CurrencyType::Money, counter));
        EXPECT_NE(counter.Scroller.Get(), nullptr);
        EXPECT_FALSE(hud->TryGetResource(CurrencyType::DNA, counter));
        ASSERT_NE(hud->MainResources(), nullptr);
        EXPECT_TRUE(hud->MainResources()->TryGetResource(CurrencyType::DNA, counter));

        engine::SceneObject& root = hud->GetObject();
        ASSERT_NE(root.Find("Upgrades"), nullptr);
        EXPECT_TRUE(root.Find("Upgrades")->ActiveSelf());
        EXPECT_FALSE(root.Find("Debug")->ActiveSelf());
        EXPECT_FALSE(root.Find("LevelDebugInfo")->ActiveSelf());

        // The red dot follows whether an upgrade can be bought, on every change of the money.
        auto* levels = container.TryResolve<Scripts::LevelsController>();
        ASSERT_NE(levels, nullptr);
        ASSERT_NE(levels->CurrentLevelInstaller(), nullptr);
        // The upgrade controller is resolved from the level's own container, the wallet and the
        // level controller from the scene's.
        engine::Container* level = levels->CurrentLevelInstaller()->LevelContainer();
        ASSERT_NE(level, nullptr);
        auto* upgrades = level->TryResolve<Scripts::UpgradeController>();
        ASSERT_NE(upgrades, nullptr);
        auto* wallet = container.TryResolve<Scripts::GameResourcesController>();
        ASSERT_NE(wallet, nullptr);
        Corvane::AnimatorElement* dot =
            root.Find("Upgrades/RedDot")->GetComponent<Corvane::AnimatorElement>();
        ASSERT_NE(dot, nullptr);
        // Nothing may be affordable yet; otherwise the dot's change from hidden to shown would not
        // prove that the added money caused it.
        ASSERT_FALSE(upgrades->CanUpgradeAny());
        EXPECT_EQ(dot->Context().State, Corvane::AnimatorState::Hidden);
        wallet->GetResource(CurrencyType::Money).Add(1000000);
        // Thirty frames let the HUD react to the new amount before the dot is read.
        RunFor(session, 0.5);
        ASSERT_TRUE(upgrades->CanUpgradeAny());
        EXPECT_EQ(dot->Context().State, Corvane::AnimatorState::Showed);

        // A saucer level-up shows its hint over the saucer.
        upgrades->NextUpgrade();
        // No frame runs between the upgrade and this lookup, so the hint has to open within the
        // NextUpgrade call.
        auto* hint = ui->GetPanel<Scripts::TextHintPanel>();
        ASSERT_NE(hint, nullptr);
        ASSERT_NE(hint->TextElement(), nullptr);
        // rfind with position 0 can match only at the start, so this tests the prefix and leaves
        // the text after the line break free.
        EXPECT_EQ(hint->TextElement()->GetText().rfind("Level Up!\n", 0), 0u)
            << hint->TextElement()->GetText();
        // The panel is looked up again after 210 frames instead of using `hint`, which may point
        // to a closed panel by then.
        RunFor(session, 3.5);
        EXPECT_EQ(ui->GetPanel<Scripts::TextHintPanel>(), nullptr) << "the hint hides itself";
    }
    for (const auto& line : log.Lines()) {
        EXPECT_NE(line.Channel, engine::LogChannel::Error) << line.Text;
    }
    std::filesystem::remove_all(data);
}

}  // namespace
}  // namespace Quellar
