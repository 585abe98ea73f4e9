// A recorded minute of flying over the level-1 farm, replayed headless: objects sink, currencies are
// credited, tasks complete, and two replays end in the same saved records.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>

#include <glm/glm.hpp>
#include <cstdlib>
#include <string>

#include <unistd.h>

#include "app/GameSession.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/base/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Context.h"
#include "engine/input/InputReplay.h"
#include "engine/platform/DataFolder.h"
#include "game/GameResources/GameResourcesController.h"
#include "game/Levels/LevelInstaller.h"
#include "game/Levels/LevelsController.h"
#include "game/Objects/DestroyableObjectsContainer.h"
#include "game/Player/PlayerController.h"
#include "game/Tasks/Task.h"
#include "game/Tasks/TaskController.h"
#include "game/Upgrades/UpgradeController.h"

namespace Quellar {
namespace {

namespace fs = std::filesystem;
using Scripts::CurrencyType;

const fs::path kFlight = fs::path(QUELLAR_SOURCE_DIR) / "tests/e2e/recordings/level1-flight.rec";

/// What the end of a replay shows of the game, read before the game is torn down.
struct EndState {
    int Sunk = 0;            // objects gone from the level's containers
    int Containers = 0;      // containers in the level
    int CompletedTasks = 0;  // tasks complete or rewarded
    std::map<CurrencyType, int> Wallet;
    glm::vec3 SaucerAt{0.0f};  // where the saucer ended
};

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

/// Replays the flight into a fresh data folder `data` and returns the end state.
EndState ReplayFlight(const fs::path& data) {
    fs::remove_all(data);
    engine::ScopedDataFolder folder(data);
    const engine::InputReplay replay = engine::InputReplay::Load(kFlight);
    EndState end;
    GameSession session(std::make_unique<engine::NullAudioDevice>());
    session.Build();
    engine::Input& input = session.Input();
    for (;;) {
        input.BeginFrame();
        if (!replay.Feed(input)) {
            break;
        }
        session.Step(replay.FrameDelta(input.Frame()).value_or(1.0 / 60.0));
    }

    auto* context = session.Scene().Roots().front()->GetComponentInChildren<engine::SceneContext>(true);
    engine::Container& game = *context->GetContainer();
    auto* levels = game.TryResolve<Scripts::LevelsController>();
    EXPECT_NE(levels, nullptr);
    Scripts::LevelInstaller* installer = levels ? levels->CurrentLevelInstaller() : nullptr;
    EXPECT_NE(installer, nullptr);
    if (!installer) {
        return end;
    }
    for (auto* container :
         installer->GetObject().GetComponentsInChildren<Scripts::DestroyableObjectsContainer>(true)) {
        end.Sunk += container->UnactiveObjects();
        ++end.Containers;
    }
    engine::Container* level = installer->LevelContainer();
    if (auto* tasks = level ? level->TryResolve<Scripts::TaskController>() : nullptr) {
        for (const auto& task : tasks->Tasks()) {
            end.CompletedTasks += task->Complete() ? 1 : 0;
        }
    }
    auto& wallet = game.Resolve<Scripts::GameResourcesController>();
    for (CurrencyType type : {CurrencyType::Money, CurrencyType::Wheat, CurrencyType::Wood,
                              CurrencyType::Vegetables, CurrencyType::Stone, CurrencyType::Steel}) {
        end.Wallet[type] = wallet.GetResource(type).Amount();
    }
    if (auto* upgrades = level ? level->TryResolve<Scripts::UpgradeController>() : nullptr) {
        if (Scripts::PlayerController* saucer = upgrades->Player()) {
            end.SaucerAt = saucer->GetTransform().Position();
        }
    }
    return end;
}

TEST(Replay, AMinuteOverTheFarmSinksObjectsCreditsTheWalletCompletesATaskAndEndsTheSameTwice) {
    const fs::path base = fs::temp_directory_path() / ("quellar-e2e-replay-" + std::to_string(::getpid()));
    engine::ScopedLogCapture log;
    const EndState first = ReplayFlight(base / "first");

    EXPECT_EQ(first.Containers, 14) << "the farm's thirteen groups and the old fences to wreck";
    EXPECT_GE(first.Sunk, 60) << "the flight sweeps the pumpkin patch and the cabbage field";
    int credited = 0;
    for (const auto& [type, amount] : first.Wallet) {
        credited += amount;
    }
    EXPECT_GT(credited, 20) << "the stash paid the sunk objects' value out";
    EXPECT_GE(first.CompletedTasks, 1);
    EXPECT_GT(glm::length(glm::vec2(first.SaucerAt.x, first.SaucerAt.z)), 10.0f)
        << "it flew off the crossroads";

    // The saved records say the same: the wallet file holds what was credited, the level's record the
    // tasks that completed.
    const fs::path saves = base / "first" / "saves";
    const std::string currencies = ReadFile(saves / "CurrenciesData.save");
    const std::map<CurrencyType, const char*> names = {
        {CurrencyType::Money, "Money"}, {CurrencyType::Wheat, "Wheat"},
        {CurrencyType::Wood, "Wood"},   {CurrencyType::Vegetables, "Vegetables"},
        {CurrencyType::Stone, "Stone"}, {CurrencyType::Steel, "Steel"}};
    for (const auto& [type, amount] : first.Wallet) {
        const std::string entry = std::string("\"") + names.at(type) + "\": " + std::to_string(amount);
        EXPECT_NE(currencies.find(entry), std::string::npos) << entry << " in " << currencies;
    }
    // The HUD task claims a finished task's reward by itself, so the first task is saved as rewarded.
    const std::string levels = ReadFile(saves / "LevelsData.save");
    EXPECT_NE(levels.find("\"State\": \"RewardIssued\""), std::string::npos);

    // A replay is the run it recorded: the executable given the same input twice ends in the same files.
    for (const char* run : {"run1", "run2"}) {
        const std::string command = "'" QUELLAR_EXECUTABLE "' --headless --replay '" + kFlight.string() +
                                    "' --data-dir '" + (base / run).string() + "' > /dev/null 2>&1";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
    }
    int compared = 0;
    for (const auto& file : fs::directory_iterator(base / "run1" / "saves")) {
        SCOPED_TRACE(file.path().filename().string());
        EXPECT_EQ(ReadFile(base / "run2" / "saves" / file.path().filename()), ReadFile(file.path()));
        ++compared;
    }
    EXPECT_GE(compared, 3) << "the currencies, the levels and the launch records";
    for (const auto& line : log.Lines()) {
        EXPECT_NE(line.Channel, engine::LogChannel::Error) << line.Text;
    }
    fs::remove_all(base);
}

}  // namespace
}  // namespace Quellar
