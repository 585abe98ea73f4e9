// A game stopped half way and started again on the same data folder: the progress of the first half is
// all there, and the second half goes on from it.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/NullAudioDevice.h"
#include "game/GameResources/GameResourcesController.h"
#include "game/Objects/DefaultDestroyObject.h"
#include "game/Objects/DestroyableObjectsContainer.h"
#include "game/Player/PlayerConfig.h"
#include "game/Player/PlayerController.h"
#include "game/Player/PlayerLevelController.h"
#include "game/Tasks/Task.h"
#include "game/Tasks/TaskController.h"
#include "game/Upgrades/UpgradeController.h"
#include "tests/e2e/SessionPlay.h"

namespace Quellar {
namespace {

using Scripts::ContainerState;
using Scripts::CurrencyType;
using Scripts::Parameter;
using Scripts::TaskState;

/// Runs the game headless for `frames` frames of 1/60 s.
void RunFrames(GameSession& session, int frames) {
    for (int i = 0; i < frames; ++i) {
        session.Input().BeginFrame();
        session.Step(1.0 / 60.0);
    }
}

/// Runs until level 1 is loaded with its saucer (at most ten seconds); the saucer, or null.
Scripts::PlayerController* RunUntilLevelOne(GameSession& session) {
    for (int i = 0; i < 600; i += 10) {
        if (engine::SceneObject* level = e2e::LoadedLevel(session, "Level1")) {
            if (engine::SceneObject* saucer = level->Find("PlayerSpawn/Saucer")) {
                return saucer->GetComponent<Scripts::PlayerController>();
            }
        }
        RunFrames(session, 10);
    }
    return nullptr;
}

Scripts::DestroyableObjectsContainer* Group(GameSession& session, const std::string& name) {
    engine::SceneObject* level = e2e::LoadedLevel(session, "Level1");
    return level ? e2e::FindGroup(*level, name) : nullptr;
}

Scripts::TaskController& Tasks(GameSession& session) {
    return e2e::Levels(session).LevelContainer()->Resolve<Scripts::TaskController>();
}

Scripts::UpgradeController& Upgrades(GameSession& session) {
    return e2e::Levels(session).LevelContainer()->Resolve<Scripts::UpgradeController>();
}

Scripts::GameResourcesController& Wallet(GameSession& session) {
    return e2e::GameContainer(session).Resolve<Scripts::GameResourcesController>();
}

/// Runs until task `id` has its reward claimed (the HUD claims it after its celebration), at most ten
/// seconds.
bool RunUntilRewarded(GameSession& session, std::int32_t id) {
    for (int i = 0; i < 600; ++i) {
        const Scripts::Task* task = Tasks(session).TryGetTask(id);
        if (task && task->State() == TaskState::RewardIssued) {
            return true;
        }
        RunFrames(session, 1);
    }
    return false;
}

/// What a run of the game has reached, read from the live game.
struct Progress {
    std::map<std::int32_t, TaskState> Tasks;
    std::map<std::string, ContainerState> Containers;
    std::map<std::string, std::int32_t> EmptiedShown;  // props still shown in each emptied group
    std::map<CurrencyType, std::int32_t> Wallet;
    std::map<Parameter, std::int32_t> Steps;
    std::int32_t PlayerLevel = 0;
    std::int32_t SaucerLevel = 0;
    std::string SaucerConfig;
};

Progress Read(GameSession& session, Scripts::PlayerController& saucer) {
    Progress progress;
    for (const auto& task : Tasks(session).Tasks()) {
        progress.Tasks[task->Data().ID] = task->State();
    }
    engine::SceneObject* level = e2e::LoadedLevel(session, "Level1");
    for (auto* container : level->GetComponentsInChildren<Scripts::DestroyableObjectsContainer>(true)) {
        const std::string& name = container->GetObject().Name();
        progress.Containers[name] = container->CurrentState();
        if (container->CurrentState() == ContainerState::Sinked) {
            std::int32_t active = 0;
            for (const auto& prop : container->ObjectsContainer().Objects()) {
                active += prop.Get() && (prop->IsActive() || prop->GetObject().ActiveSelf()) ? 1 : 0;
            }
            progress.EmptiedShown[name] = active;
        }
    }
    for (const engine::EnumNames::Entry& entry : engine::EnumNamesOf<CurrencyType>().Entries()) {
        if (const auto* currency = Wallet(session).GetResourceByEntityID(static_cast<int>(entry.Value))) {
            progress.Wallet[static_cast<CurrencyType>(entry.Value)] = currency->Amount();
        }
    }
    Scripts::UpgradeController& upgrades = Upgrades(session);
    for (const Scripts::CurrentUpgradeInfo& info : upgrades.ParameterInfos()) {
        progress.Steps[info.Context.Type] = info.CurrentStep;
    }
    progress.PlayerLevel =
        saucer.PlayerLevelController() ? saucer.PlayerLevelController()->Level().Value() : -1;
    progress.SaucerLevel = upgrades.UpgradeLevel();
    progress.SaucerConfig = saucer.Config() ? saucer.Config()->Address() : "";
    return progress;
}

void ExpectSameProgress(const Progress& now, const Progress& before) {
    EXPECT_EQ(now.Tasks, before.Tasks) << "tasks keep their states";
    EXPECT_EQ(now.Containers.at("RoadsideHay"), ContainerState::Sinked) << "an emptied group stays emptied";
    for (const auto& [name, shown] : now.EmptiedShown) {
        EXPECT_EQ(shown, 0) << name << " shows none of its props";
    }
    for (const auto& [name, state] : before.Containers) {
        // Only an emptied group is restored; one partly sunk comes back full.
        EXPECT_EQ(now.Containers.at(name), state == ContainerState::Sinked ? state : ContainerState::Filled)
            << name;
    }
    EXPECT_EQ(now.Wallet, before.Wallet) << "the wallet";
    EXPECT_EQ(now.Steps, before.Steps) << "the upgrades";
    EXPECT_EQ(now.PlayerLevel, before.PlayerLevel);
    EXPECT_EQ(now.SaucerLevel, before.SaucerLevel);
    EXPECT_EQ(now.SaucerConfig, "configs/saucer_level_" + std::to_string(before.SaucerLevel))
        << "the saucer spawns with the saved saucer level's config";
}

class Restart : public e2e::FreshDataFolderTest {};

TEST_F(Restart, AStoppedGameStartsAgainWithEverythingTheFirstHalfReachedAndTheSecondHalfGoesOn) {
    Progress firstHalf;
    {
        GameSession session(std::make_unique<engine::NullAudioDevice>());
        session.Build();
        Scripts::PlayerController* saucer = RunUntilLevelOne(session);
        ASSERT_NE(saucer, nullptr);

        // Sink every bale of the roadside hay, and a few bushes of a group that is not emptied.
        Scripts::DestroyableObjectsContainer* hay = Group(session, "RoadsideHay");
        Scripts::DestroyableObjectsContainer* bushes = Group(session, "Bushes");
        ASSERT_TRUE(hay && bushes);
        for (const auto& bale : hay->ObjectsContainer().Objects()) {
            bale->ForceSink(*saucer, bale->Target());
        }
        for (std::size_t i = 0; i < 3; ++i) {
            const auto& bush = bushes->ObjectsContainer().Objects().at(i);
            bush->ForceSink(*saucer, bush->Target());
        }
        ASSERT_EQ(hay->CurrentState(), ContainerState::Sinked);
        ASSERT_EQ(bushes->CurrentState(), ContainerState::InProgress);
        // The five bales finish the first task; the HUD claims its reward.
        ASSERT_TRUE(RunUntilRewarded(session, 1));
        EXPECT_GT(Wallet(session).GetResource(CurrencyType::Money).Amount(), 0);

        // The debug command's 10000 XP raise the player level; its coins buy a speed step.
        const std::int32_t levelBefore = saucer->PlayerLevelController()->Level().Value();
        e2e::FireDebug(session, "AddResources");
        RunFrames(session, 2);
        EXPECT_EQ(saucer->PlayerLevelController()->Level().Value(), levelBefore + 1);
        Scripts::UpgradeController& upgrades = Upgrades(session);
        ASSERT_TRUE(upgrades.CanUpgradeParameter(Parameter::Speed));
        const std::int32_t money = Wallet(session).GetResource(CurrencyType::Money).Amount();
        const Scripts::CurrentUpgradeInfo bought = upgrades.UpgradeParameter(Parameter::Speed);
        EXPECT_EQ(bought.CurrentStep, 1);
        EXPECT_LT(Wallet(session).GetResource(CurrencyType::Money).Amount(), money) << "the step was paid";

        // The saucer's next level (it takes every parameter a step up too, and swaps the model now; the
        // next level's config comes with the next spawn).
        e2e::FireDebug(session, "NextLevel");
        RunFrames(session, 30);
        ASSERT_EQ(upgrades.UpgradeLevel(), 1);
        saucer = upgrades.Player();
        ASSERT_NE(saucer, nullptr);

        firstHalf = Read(session, *saucer);
        // The game stops: the session goes, and everything is saved on the way out.
    }
    EXPECT_EQ(firstHalf.Tasks.at(1), TaskState::RewardIssued);
    EXPECT_EQ(firstHalf.Steps.at(Parameter::Speed), 2) << "one bought, one with the saucer level";
    EXPECT_EQ(firstHalf.PlayerLevel, 2);
    EXPECT_EQ(firstHalf.SaucerLevel, 1);

    {
        GameSession session(std::make_unique<engine::NullAudioDevice>());
        session.Build();
        ASSERT_NE(RunUntilLevelOne(session), nullptr);
        RunFrames(session, 2);
        Scripts::PlayerController* saucer = Upgrades(session).Player();
        ASSERT_NE(saucer, nullptr);
        ExpectSameProgress(Read(session, *saucer), firstHalf);
        EXPECT_EQ(e2e::SavedPlayer().Level, 2);

        // The second half: the task in progress is finished and claimed, and the chain moves on.
        std::vector<std::int32_t> active;
        for (const auto& task : Tasks(session).Tasks()) {
            if (task->State() == TaskState::InProgress) {
                active.push_back(task->Data().ID);
            }
        }
        ASSERT_FALSE(active.empty());
        e2e::FireDebug(session, "CompleteActiveTasks");
        for (std::int32_t id : active) {
            EXPECT_TRUE(RunUntilRewarded(session, id)) << "task " << id;
        }
        RunFrames(session, 2);
        const Scripts::LevelsData saved = e2e::SavedLevels();
        const Scripts::LevelData* record = saved.TryGetData(0);
        ASSERT_NE(record, nullptr);
        for (const Scripts::TaskData& task : record->TasksData.Data) {
            EXPECT_EQ(task.State, Tasks(session).TryGetTask(task.ID)->State()) << "task " << task.ID;
        }
    }
}

}  // namespace
}  // namespace Quellar
