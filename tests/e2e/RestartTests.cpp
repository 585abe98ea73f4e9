// A game stopped half way and started again on the same data folder: the progress of the first half is
// all there, and the second half goes on from it.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <optional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/NullAudioDevice.h"
#include "engine/ui/Button.h"
#include "game/Construction/BuildingArea.h"
#include "game/GameResources/GameResourcesController.h"
#include "game/UI/Construction/RequirementsElement.h"
#include "game/UI/Construction/ResourceRequirementsPanel.h"
#include "game/Zones/Zone.h"
#include "game/Zones/ZoneController.h"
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

Scripts::BuildingArea* Coop(GameSession& session) {
    engine::SceneObject* level = e2e::LoadedLevel(session, "Level1");
    engine::SceneObject* site = level ? level->Find("Sinkables/ZoneFarmyard/CoopSite") : nullptr;
    return site ? site->GetComponentInChildren<Scripts::BuildingArea>(true) : nullptr;
}

/// Puts the saucer over the coop's site and runs until its pay-in panel opens (at most two seconds).
Scripts::ResourceRequirementsPanel* HoverOverCoop(GameSession& session) {
    Scripts::BuildingArea* site = Coop(session);
    Scripts::PlayerController* saucer = Upgrades(session).Player();
    if (!site || !saucer) {
        return nullptr;
    }
    const glm::vec3 at = site->GetTransform().Position();
    saucer->GetTransform().SetPosition({at.x, 3.0f, at.z});
    for (int i = 0; i < 120 && !site->ResourcePanel(); ++i) {
        RunFrames(session, 1);
    }
    return site->ResourcePanel();
}

/// Presses the pay button of `type` on a construction's pay-in panel; false when it has none to press.
bool PressPay(Scripts::ResourceRequirementsPanel& panel, CurrencyType type) {
    Scripts::RequirementsElement* element = panel.GetElement(type);
    engine::SceneObject* pay = element ? element->GetObject().Find("Body/Pay") : nullptr;
    auto* button = pay ? pay->GetComponent<engine::Button>() : nullptr;
    if (!button || !pay->ActiveInHierarchy()) {
        return false;
    }
    button->Click();
    return true;
}

/// What a run of the game has reached, read from the live game.
struct Progress {
    std::map<std::int32_t, Scripts::ZoneState> Zones;
    bool FarmyardPropsShown = false;
    std::map<CurrencyType, std::int32_t> CoopRemain;
    Scripts::ConstructionState CoopState = Scripts::ConstructionState::None;
    std::map<std::int32_t, TaskState> Tasks;
    std::map<std::string, ContainerState> Containers;
    std::map<std::string, std::int32_t> EmptiedShown;  // props still shown in each emptied group
    std::map<CurrencyType, std::int32_t> Wallet;
    std::map<Parameter, std::int32_t> Steps;
    std::int32_t PlayerLevel = 0;
    std::int32_t SaucerLevel = 0;
    std::string SaucerConfig;
};

Progress Read(GameSession& session) {
    Progress progress;
    Scripts::PlayerController* saucer = Upgrades(session).Player();
    EXPECT_NE(saucer, nullptr);
    if (!saucer) {
        return progress;
    }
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
    for (Scripts::Zone* zone :
         e2e::Levels(session).LevelContainer()->Resolve<Scripts::ZoneController>().Zones()) {
        progress.Zones[zone->Data().ID] = zone->State();
    }
    progress.FarmyardPropsShown = level->Find("Sinkables/ZoneFarmyard")->ActiveSelf();
    if (Scripts::BuildingArea* coop = Coop(session)) {
        for (const auto& [type, remain] : coop->Model().Remain()) {
            progress.CoopRemain[type] = remain->Value();
        }
        progress.CoopState = coop->Model().CurrentState();
    }
    progress.PlayerLevel =
        saucer->PlayerLevelController() ? saucer->PlayerLevelController()->Level().Value() : -1;
    progress.SaucerLevel = upgrades.UpgradeLevel();
    progress.SaucerConfig = saucer->Config() ? saucer->Config()->Address() : "";
    return progress;
}

/// The value of `key` in `map`, or nothing.
template <class Map, class Key>
std::optional<typename Map::mapped_type> Lookup(const Map& map, const Key& key) {
    const auto found = map.find(key);
    return found == map.end() ? std::nullopt : std::optional(found->second);
}

void ExpectSameProgress(const Progress& now, const Progress& before) {
    EXPECT_EQ(now.Tasks, before.Tasks) << "tasks keep their states";
    EXPECT_EQ(Lookup(now.Containers, "RoadsideHay"), ContainerState::Sinked)
        << "an emptied group stays emptied";
    for (const auto& [name, shown] : now.EmptiedShown) {
        EXPECT_EQ(shown, 0) << name << " shows none of its props";
    }
    for (const auto& [name, state] : before.Containers) {
        // Only an emptied group is restored; one partly sunk comes back full.
        EXPECT_EQ(Lookup(now.Containers, name),
                  state == ContainerState::Sinked ? state : ContainerState::Filled)
            << name;
    }
    EXPECT_EQ(now.Zones, before.Zones) << "the zones";
    EXPECT_EQ(now.FarmyardPropsShown, before.FarmyardPropsShown) << "an open zone shows its props";
    EXPECT_EQ(now.CoopRemain, before.CoopRemain) << "what the coop's step still asks";
    EXPECT_EQ(now.CoopState, before.CoopState);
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
        engine::Ref<Scripts::PlayerController> pilot(saucer);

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
        ASSERT_NE(pilot.Get(), nullptr);
        const std::int32_t levelBefore = pilot->PlayerLevelController()->Level().Value();
        e2e::FireDebug(session, "AddResources");
        RunFrames(session, 2);
        ASSERT_NE(pilot.Get(), nullptr);
        EXPECT_EQ(pilot->PlayerLevelController()->Level().Value(), levelBefore + 1);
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
        ASSERT_NE(upgrades.Player(), nullptr);

        // The chain up to the coop's task: the cabbage harvest (task 4) opens the farmyard.
        for (int i = 0; i < 4; ++i) {
            e2e::FireDebug(session, "CompleteActiveTasks");
            RunFrames(session, 30);
        }
        RunFrames(session, 180);  // the walls fade and go
        Scripts::Zone* farmyard =
            e2e::Levels(session).LevelContainer()->Resolve<Scripts::ZoneController>().TryGetZone(2);
        ASSERT_NE(farmyard, nullptr);
        ASSERT_EQ(farmyard->State(), Scripts::ZoneState::Active);
        ASSERT_EQ(Tasks(session).TryGetTask(6)->State(), TaskState::InProgress) << "the coop's build task";

        // Part of the coop's step: the wood, not the wheat.
        Scripts::ResourceRequirementsPanel* panel = HoverOverCoop(session);
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(PressPay(*panel, CurrencyType::Wood));
        RunFrames(session, 60);
        ASSERT_NE(Coop(session), nullptr);
        ASSERT_EQ(Coop(session)->Model().Remain().at(CurrencyType::Wood)->Value(), 0);
        ASSERT_GT(Coop(session)->Model().Remain().at(CurrencyType::Wheat)->Value(), 0);

        firstHalf = Read(session);
        // The game stops: the session goes, and everything is saved on the way out.
    }
    EXPECT_EQ(Lookup(firstHalf.Tasks, 1), TaskState::RewardIssued);
    EXPECT_EQ(Lookup(firstHalf.Steps, Parameter::Speed), 2) << "one bought, one with the saucer level";
    EXPECT_EQ(firstHalf.PlayerLevel, 2);
    EXPECT_EQ(firstHalf.SaucerLevel, 1);
    EXPECT_EQ(Lookup(firstHalf.Zones, 2), Scripts::ZoneState::Active);
    EXPECT_EQ(Lookup(firstHalf.Zones, 3), Scripts::ZoneState::Locked);
    EXPECT_TRUE(firstHalf.FarmyardPropsShown);

    {
        GameSession session(std::make_unique<engine::NullAudioDevice>());
        session.Build();
        ASSERT_NE(RunUntilLevelOne(session), nullptr);
        RunFrames(session, 2);
        ExpectSameProgress(Read(session), firstHalf);
        // An open zone's walls fade at load and go a second later.
        RunFrames(session, 150);
        EXPECT_FALSE(e2e::LoadedLevel(session, "Level1")->Find("ZoneWalls/Farmyard")->ActiveSelf());
        EXPECT_EQ(e2e::SavedPlayer().Level, 2);

        // The second half: the wheat finishes the coop's step; the coop is built and its task done.
        Scripts::ResourceRequirementsPanel* panel = HoverOverCoop(session);
        ASSERT_NE(panel, nullptr);
        ASSERT_NE(panel->GetElement(CurrencyType::Wood), nullptr);
        EXPECT_TRUE(panel->GetElement(CurrencyType::Wood)->IsPaid()) << "the panel shows the wood paid";
        const std::int32_t wheat = Wallet(session).GetResource(CurrencyType::Wheat).Amount();
        const std::int32_t owed = Coop(session)->Model().Remain().at(CurrencyType::Wheat)->Value();
        EXPECT_FALSE(PressPay(*panel, CurrencyType::Wood)) << "nothing left to pay in wood";
        ASSERT_TRUE(PressPay(*panel, CurrencyType::Wheat));
        RunFrames(session, 2);
        EXPECT_EQ(Wallet(session).GetResource(CurrencyType::Wheat).Amount(), wheat - owed);
        RunFrames(session, 120);  // the payment scrolls out and the coop rises
        EXPECT_EQ(Coop(session)->Model().CurrentState(), Scripts::ConstructionState::Built);
        EXPECT_TRUE(Tasks(session).TryGetTask(6)->Complete());
        RunFrames(session, 2);
        const Scripts::LevelsData saved = e2e::SavedLevels();
        const Scripts::LevelData* record = saved.TryGetData(0);
        ASSERT_NE(record, nullptr);
        for (const Scripts::TaskData& task : record->TasksData.Data) {
            EXPECT_EQ(task.State, Tasks(session).TryGetTask(task.ID)->State()) << "task " << task.ID;
        }
        bool coopSaved = false;
        for (const Scripts::ConstructionData& construction : record->ConstructionTaskData.Data) {
            if (construction.Name == "Level1Coop") {
                coopSaved = true;
                EXPECT_EQ(construction.State, Scripts::ConstructionState::Built);
            }
        }
        EXPECT_TRUE(coopSaved) << "the coop's record is in the level record";
        EXPECT_EQ(record->ZonesData.Data.at(2).State, Scripts::ZoneState::Active);
    }
}

}  // namespace
}  // namespace Quellar
