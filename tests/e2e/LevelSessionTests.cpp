// A recorded session of level 1 played through the game's fixed-step loop: the saucer sinks the roadside
// hay, the shop opened from the HUD sells a speed step, the chain opens the farmyard zone, the coop's
// site there is paid in and built, and the level is won into level 2; after each step the saved records
// say what the game shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/audio/NullAudioDevice.h"
#include "engine/ui/Button.h"
#include "game/GameResources/GameResourcesController.h"
#include "game/Objects/ContainerSave.h"
#include "game/Objects/DestroyableObjectsContainer.h"
#include "game/Player/PlayerController.h"
#include "game/Construction/BuildingArea.h"
#include "game/UI/Construction/ResourceRequirementsPanel.h"
#include "game/UI/Construction/RequirementsElement.h"
#include "game/Tasks/Task.h"
#include "game/Tasks/TaskController.h"
#include "game/UI/Hud/MainStatePanel.h"
#include "game/UI/LevelPanels.h"
#include "game/UI/Upgrades/UpgradeElement.h"
#include "game/UI/Upgrades/UpgradesPanel.h"
#include "game/UI/WinPanel.h"
#include "game/Upgrades/UpgradeController.h"
#include "game/Zones/Zone.h"
#include "game/Zones/ZoneController.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "tests/e2e/SessionPlay.h"

namespace Quellar {
namespace {

namespace fs = std::filesystem;
using Scripts::CurrencyType;
using Scripts::TaskState;

// Plays one recording through a live headless session and, at named points, compares the game in
// memory with its saved records. Small readers pick single values out of the saved level, wallet
// and construction data. The test builds one table of buttons and one of checks, both keyed by
// name, then walks the recording's cues: it plays up to each cue, then fires a debug action, tests
// what a tap would hit or runs a check. Checks share balances and prices through local variables,
// so later ones rely on earlier ones having run.
const fs::path kSession = fs::path(QUELLAR_SOURCE_DIR) / "tests/e2e/recordings/level1-session.rec";

/// The saved state of task `id` in `level`, if the record holds it.
std::optional<TaskState> SavedTaskState(const Scripts::LevelData& level, std::int32_t id) {
    for (const Scripts::TaskData& task : level.TasksData.Data) {
        if (task.ID == id) {
            return task.State;
        }
    }
    // An empty result is unequal to every state, so an EXPECT_EQ against a state also fails when
    // the task has no record.
    return std::nullopt;
}

/// The saved state of the container with ID `id` in `level`, if the record holds it.
std::optional<Scripts::ContainerState> SavedContainerState(const Scripts::LevelData& level, std::int32_t id) {
    for (const Scripts::ContainerData& container : level.ContainersData.Datas) {
        // The cast gives null for container data of another kind, and such an entry is passed over
        // even when its ID matches.
        const auto* record = dynamic_cast<const Scripts::ContainerSaveData*>(container.Data.get());
        if (container.ID == id && record) {
            return record->State;
        }
    }
    return std::nullopt;
}

// A currency without an entry counts as 0, so a live amount of 0 agrees with a wallet record that
// does not list it.
std::int32_t SavedAmount(const Scripts::CurrenciesData& wallet, const std::string& name) {
    const auto found = wallet.Currencies.find(name);
    return found == wallet.Currencies.end() ? 0 : found->second;
}

/// The saved state of zone `id` in `level`, if the record holds it.
std::optional<Scripts::ZoneState> SavedZoneState(const Scripts::LevelData& level, std::int32_t id) {
    const auto found = level.ZonesData.Data.find(id);
    return found == level.ZonesData.Data.end() ? std::nullopt : std::optional(found->second.State);
}

/// The coop site's construction record name.
const std::string kCoop = "Level1Coop";

/// The saved record of construction `name` in level 1's record, as the file holds it now (null when
/// there is none). The record read is kept until the next call.
const Scripts::ConstructionData* SavedConstruction(const std::string& name) {
    // Static because the returned pointer points into it. Each call overwrites it, so a pointer
    // from an earlier call must not be used again, even when the names differ.
    static Scripts::LevelsData saved;
    saved = e2e::SavedLevels();
    // Saved levels are numbered from zero: ID 0 is level 1 and ID 1 is level 2.
    const Scripts::LevelData* level = saved.TryGetData(0);
    if (!level) {
        return nullptr;
    }
    for (const Scripts::ConstructionData& construction : level->ConstructionTaskData.Data) {
        if (construction.Name == name) {
            return &construction;
        }
    }
    return nullptr;
}

/// What a construction record still asks of `type` (0 when it lists none).
std::int32_t SavedRemain(const Scripts::ConstructionData& record, CurrencyType type) {
    for (const Scripts::CurrencyWithAmount& remain : record.RemainData) {
        if (remain.Type == type) {
            return remain.Amount;
        }
    }
    // A currency paid in full reads as 0 whether its entry stays with amount 0 or is dropped from
    // the list.
    return 0;
}

/// The saved wallet holds what the live one does, currency by currency.
void ExpectWalletSaved(const Scripts::GameResourcesController& wallet) {
    const Scripts::CurrenciesData saved = e2e::SavedWallet();
    // The saved wallet is keyed by currency name and the live one is asked by number; the enum's
    // name table joins the two. Values for which the live wallet has no resource are skipped.
    for (const engine::EnumNames::Entry& entry : engine::EnumNamesOf<CurrencyType>().Entries()) {
        if (const Corvane::IntGameResource* currency =
                wallet.GetResourceByEntityID(static_cast<int>(entry.Value))) {
            EXPECT_EQ(SavedAmount(saved, entry.Name), currency->Amount()) << entry.Name;
        }
    }
}

class LevelSession : public e2e::FreshDataFolderTest {};

TEST_F(LevelSession, ARecordedSessionSinksTheHayBuysInTheShopOpensTheFarmyardBuildsTheCoopAndWinsLevelOne) {
    // The input and the cues are read from the same file, so a cue's frame number can be used
    // directly on the replay.
    const engine::InputReplay replay = engine::InputReplay::Load(kSession);
    const std::vector<e2e::RecordingCue> cues = e2e::ReadCues(kSession);
    GameSession session(std::make_unique<engine::NullAudioDevice>());
    session.Build();
    e2e::RecordingPlayer player(session, replay);

    // Resolves the controller at each call, so the lambda can be defined here, before the player
    // has played a frame.
    const auto wallet = [&session]() -> Scripts::GameResourcesController& {
        return e2e::GameContainer(session).Resolve<Scripts::GameResourcesController>();
    };
    const auto money = [&wallet] { return wallet().GetResource(CurrencyType::Money).Amount(); };
    // Set by the "win-panel" check and read by "level-two".
    std::int32_t moneyBeforeWin = 0;
    // Goes through the current level's container at each call, because the session moves from
    // level 1 to level 2 and a kept reference would belong to the old level.
    const auto upgrades = [&session]() -> Scripts::UpgradeController& {
        return e2e::Levels(session).LevelContainer()->Resolve<Scripts::UpgradeController>();
    };
    // Returns null both when the shop is closed and when it has no row for the parameter. A closed
    // shop gives an empty list, so the loop is simply skipped.
    const auto shopRow = [&session](Scripts::Parameter parameter) -> Scripts::UpgradeElement* {
        auto* shop = e2e::OpenPanel<Scripts::UpgradesPanel>(session);
        for (Scripts::UpgradeElement* row : shop ? shop->Rows() : std::vector<Scripts::UpgradeElement*>{}) {
            if (row->Type() == parameter) {
                return row;
            }
        }
        return nullptr;
    };
    // What the shop's speed step costs and what the wallet held before it was bought.
    std::vector<Scripts::CurrencyWithAmount> speedPrice;
    // Filled by "shop-open" with one balance for each currency in the price, and read by
    // "shop-bought"; its at() throws if the first check did not get that far.
    std::map<CurrencyType, std::int32_t> beforeBuy;

    // The farmyard (zone 2): its props under their installer, its walls under their listener.
    const auto farmyard = [&session] {
        struct Farmyard {
            Scripts::Zone* Zone = nullptr;
            engine::SceneObject* Props = nullptr;
            engine::SceneObject* Walls = nullptr;
        } parts;
        // Each part is looked up on its own and stays null when it is not found, so the checks
        // assert all three before using them. The lookup is repeated for each check and no
        // pointers are kept between frames.
        engine::SceneObject* level = e2e::LoadedLevel(session, "Level1");
        auto* zones = e2e::Levels(session).LevelContainer()->TryResolve<Scripts::ZoneController>();
        parts.Zone = zones ? zones->TryGetZone(2) : nullptr;
        parts.Props = level ? level->Find("Sinkables/ZoneFarmyard") : nullptr;
        parts.Walls = level ? level->Find("ZoneWalls/Farmyard") : nullptr;
        return parts;
    };
    // Returns -1 when there is no renderer or no material. That lies outside the range of 0 to 1
    // the checks work with, so it fails each of them instead of passing for a finished fade.
    const auto wallFade = [](engine::SceneObject& walls) {
        auto* renderer = walls.GetComponentInChildren<engine::MeshRenderer>(true);
        const auto& material = renderer ? renderer->SharedMaterial() : nullptr;
        return material ? material->GetFloat("_MaskAppearProgress", -1.0f) : -1.0f;
    };

    const auto coop = [&session]() -> Scripts::BuildingArea* {
        engine::SceneObject* level = e2e::LoadedLevel(session, "Level1");
        engine::SceneObject* site = level ? level->Find("Sinkables/ZoneFarmyard/CoopSite") : nullptr;
        return site ? site->GetComponentInChildren<Scripts::BuildingArea>(true) : nullptr;
    };
    // Walks from the site to its open panel, to the currency's element and to its pay button, and
    // gives null as soon as one step finds nothing. The tap cue then fails with a message that the
    // button is not on screen.
    const auto coopPay = [&coop](CurrencyType type) -> engine::SceneObject* {
        Scripts::BuildingArea* site = coop();
        Scripts::ResourceRequirementsPanel* panel = site ? site->ResourcePanel() : nullptr;
        Scripts::RequirementsElement* element = panel ? panel->GetElement(type) : nullptr;
        return element ? element->GetObject().Find("Body/Pay") : nullptr;
    };
    // Balances taken by "coop-panel" before either payment; the two payment checks subtract from
    // these.
    std::map<CurrencyType, std::int32_t> beforePay;

    // What each tap of the recording is meant to press, looked up when the press is due.
    const std::map<std::string, std::function<engine::SceneObject*()>> buttons = {
        {"hud-upgrades",
         [&session]() -> engine::SceneObject* {
             auto* hud = e2e::OpenPanel<Scripts::MainStatePanel>(session);
             return hud ? hud->GetObject().Find("Upgrades") : nullptr;
         }},
        {"shop-buy-speed",
         [&shopRow]() -> engine::SceneObject* {
             // The row is found by its parameter and not by its place in the list, so the order of
             // the shop's rows does not matter here.
             Scripts::UpgradeElement* row = shopRow(Scripts::Parameter::Speed);
             return row ? row->GetObject().Find("Body/Upgrade") : nullptr;
         }},
        {"coop-pay-wood", [&coopPay] { return coopPay(CurrencyType::Wood); }},
        {"coop-pay-wheat", [&coopPay] { return coopPay(CurrencyType::Wheat); }},
        {"shop-close",
         [&session]() -> engine::SceneObject* {
             auto* shop = e2e::OpenPanel<Scripts::UpgradesPanel>(session);
             return shop ? shop->GetObject().Find("Window/Close") : nullptr;
         }},
        {"win-next",
         [&session]() -> engine::SceneObject* {
             auto* win = e2e::OpenPanel<Scripts::WinPanel>(session);
             return win ? win->GetObject().Find("Window/Next") : nullptr;
         }},
    };

    // The keys must equal the names of the recording's check cues. The lambdas capture by
    // reference and run later, in the cue loop, while the locals above still exist. A failed
    // ASSERT inside one leaves only that lambda; the loop still goes on to the next cue.
    const std::map<std::string, std::function<void()>> checks = {
        {"hay-sunk",
         [&] {
             engine::SceneObject* level = e2e::LoadedLevel(session, "Level1");
             ASSERT_NE(level, nullptr);
             Scripts::DestroyableObjectsContainer* hay = e2e::FindGroup(*level, "RoadsideHay");
             ASSERT_NE(hay, nullptr);
             EXPECT_GE(hay->UnactiveObjects(), 5) << "the beam sank the bales it flew over";
             auto* tasks = e2e::Levels(session).LevelContainer()->TryResolve<Scripts::TaskController>();
             ASSERT_NE(tasks, nullptr);
             ASSERT_NE(tasks->TryGetTask(1), nullptr);
             EXPECT_EQ(tasks->TryGetTask(1)->State(), TaskState::RewardIssued)
                 << "five bales finish the first task and the HUD claims its reward";
             EXPECT_EQ(tasks->TryGetTask(2)->State(), TaskState::InProgress);

             // `record` points into this local copy, so the copy has to stay alive for as long as
             // the record is read.
             const Scripts::LevelsData saved = e2e::SavedLevels();
             const Scripts::LevelData* record = saved.TryGetData(0);
             ASSERT_NE(record, nullptr);
             EXPECT_EQ(SavedTaskState(*record, 1), TaskState::RewardIssued);
             EXPECT_EQ(SavedTaskState(*record, 2), TaskState::InProgress);
             // The save component on the same object supplies the ID under which the group's state
             // is stored, which links the live group to its record.
             auto* hayRecord = hay->GetObject().GetComponent<Scripts::ContainerSave>();
             ASSERT_NE(hayRecord, nullptr);
             EXPECT_EQ(SavedContainerState(*record, hayRecord->ID()), hay->CurrentState());
             // Saved and live state would also agree for a group nobody touched; ruling out the
             // filled state shows that a change was saved.
             EXPECT_NE(hay->CurrentState(), Scripts::ContainerState::Filled);
             ExpectWalletSaved(wallet());
             EXPECT_GE(money(), 20) << "the first task's reward";
         }},
        {"resources-added",
         [&] {
             EXPECT_GE(money(), 10000);
             ExpectWalletSaved(wallet());
             EXPECT_EQ(e2e::SavedPlayer().Level, 2) << "10000 XP raise the player level by one";
         }},
        {"shop-open",
         [&] {
             ASSERT_NE(e2e::OpenPanel<Scripts::UpgradesPanel>(session), nullptr)
                 << "the HUD's button opens the shop";
             ASSERT_NE(shopRow(Scripts::Parameter::Speed), nullptr);
             const Scripts::CurrentUpgradeInfo& speed =
                 upgrades().GetUpgradeParameterInfo(Scripts::Parameter::Speed);
             ASSERT_EQ(speed.CurrentStep, 0);
             ASSERT_TRUE(upgrades().CanUpgradeParameter(Scripts::Parameter::Speed));
             // The list is indexed by the step to be reached. The current step was just asserted
             // to be 0, so entry 1 holds the price of the next purchase.
             speedPrice = speed.Context.DataContext.at(1).Price;
             ASSERT_FALSE(speedPrice.empty());
             for (const Scripts::CurrencyWithAmount& cost : speedPrice) {
                 beforeBuy[cost.Type] = wallet().GetResource(cost.Type).Amount();
             }
         }},
        {"shop-bought",
         [&] {
             EXPECT_EQ(upgrades().GetUpgradeParameterInfo(Scripts::Parameter::Speed).CurrentStep, 1);
             const Scripts::PlayerData saved = e2e::SavedPlayer();
             const auto step = saved.UpgradesData.Data.find(Scripts::Parameter::Speed);
             ASSERT_NE(step, saved.UpgradesData.Data.end());
             EXPECT_EQ(step->second.CurrentStep, 1) << "the saved upgrade record holds the step";
             // The comparison is exact: with 50 before and a cost of 20, only 30 passes, and a
             // double charge would leave 10. It holds only if the recording earns none of these
             // currencies between the two shop checks.
             for (const Scripts::CurrencyWithAmount& cost : speedPrice) {
                 EXPECT_EQ(wallet().GetResource(cost.Type).Amount(), beforeBuy.at(cost.Type) - cost.Amount)
                     << "the wallet paid the price, once";
             }
             ExpectWalletSaved(wallet());
         }},
        {"shop-closed",
         [&] {
             EXPECT_EQ(e2e::OpenPanel<Scripts::UpgradesPanel>(session), nullptr);
             // Closing the shop must not undo the purchase.
             EXPECT_EQ(upgrades().GetUpgradeParameterInfo(Scripts::Parameter::Speed).CurrentStep, 1);
         }},
        {"farmyard-locked",
         [&] {
             const auto parts = farmyard();
             ASSERT_TRUE(parts.Zone && parts.Props && parts.Walls);
             EXPECT_EQ(parts.Zone->State(), Scripts::ZoneState::Locked);
             EXPECT_FALSE(parts.Props->ActiveSelf()) << "a locked zone's props are hidden";
             EXPECT_TRUE(parts.Walls->ActiveInHierarchy());
             // The same value is followed through three checks: 1 while the zone is locked,
             // strictly between 0 and 1 while it opens, and 0 once the walls are gone.
             EXPECT_FLOAT_EQ(wallFade(*parts.Walls), 1.0f);
             const Scripts::LevelsData saved = e2e::SavedLevels();
             ASSERT_NE(saved.TryGetData(0), nullptr);
             EXPECT_EQ(SavedZoneState(*saved.TryGetData(0), 2), Scripts::ZoneState::Locked);
             EXPECT_EQ(SavedZoneState(*saved.TryGetData(0), 1), Scripts::ZoneState::Active);
         }},
        {"farmyard-opening",
         [&] {
             auto* tasks = e2e::Levels(session).LevelContainer()->TryResolve<Scripts::TaskController>();
             ASSERT_NE(tasks, nullptr);
             for (std::int32_t id : {2, 3, 4}) {
                 ASSERT_NE(tasks->TryGetTask(id), nullptr);
                 EXPECT_TRUE(tasks->TryGetTask(id)->Complete()) << "task " << id;
             }
             const auto parts = farmyard();
             ASSERT_TRUE(parts.Zone && parts.Props && parts.Walls);
             EXPECT_EQ(parts.Zone->State(), Scripts::ZoneState::Active)
                 << "the cabbage harvest opens the farmyard";
             EXPECT_TRUE(parts.Props->ActiveSelf()) << "its props show";
             // This cue has to fall within the fade. If the recording or the length of the fade
             // changes, the frame may land before or after it and one of the two strict bounds
             // fails.
             const float fade = wallFade(*parts.Walls);
             EXPECT_GT(fade, 0.0f) << "the walls are fading, not gone yet";
             EXPECT_LT(fade, 1.0f);
         }},
        {"farmyard-open",
         [&] {
             const auto parts = farmyard();
             ASSERT_TRUE(parts.Zone && parts.Props && parts.Walls);
             EXPECT_EQ(parts.Zone->State(), Scripts::ZoneState::Active);
             EXPECT_TRUE(parts.Props->ActiveInHierarchy());
             EXPECT_FALSE(parts.Walls->ActiveSelf()) << "the faded walls are gone";
             EXPECT_FLOAT_EQ(wallFade(*parts.Walls), 0.0f);
             const Scripts::LevelsData saved = e2e::SavedLevels();
             ASSERT_NE(saved.TryGetData(0), nullptr);
             EXPECT_EQ(SavedZoneState(*saved.TryGetData(0), 2), Scripts::ZoneState::Active)
                 << "the level record saves the zone open";
             // Opening zone 2 must leave the next zone closed.
             EXPECT_EQ(SavedZoneState(*saved.TryGetData(0), 3), Scripts::ZoneState::Locked);
         }},
        {"coop-panel",
         [&] {
             Scripts::BuildingArea* site = coop();
             ASSERT_NE(site, nullptr);
             ASSERT_NE(site->ResourcePanel(), nullptr) << "flying onto the site opens its pay-in panel";
             const Scripts::ConstructionData* record = SavedConstruction(kCoop);
             ASSERT_NE(record, nullptr) << "the site's record is in the level record";
             EXPECT_EQ(record->CurrentStepIndex, 0);
             EXPECT_NE(record->State, Scripts::ConstructionState::Built);
             // These amounts, 20 wood and 40 wheat, are the ones the payment checks below
             // subtract, so a new price for the site has to be changed in all three checks.
             EXPECT_EQ(SavedRemain(*record, CurrencyType::Wood), 20);
             EXPECT_EQ(SavedRemain(*record, CurrencyType::Wheat), 40);
             auto* tasks = e2e::Levels(session).LevelContainer()->TryResolve<Scripts::TaskController>();
             ASSERT_TRUE(tasks && tasks->TryGetTask(6));
             EXPECT_EQ(tasks->TryGetTask(6)->State(), TaskState::InProgress) << "the coop's build task";
             // Both balances are taken now, ahead of the first payment, so that the wood check can
             // also show that wheat was left alone.
             for (CurrencyType type : {CurrencyType::Wood, CurrencyType::Wheat}) {
                 beforePay[type] = wallet().GetResource(type).Amount();
             }
         }},
        {"coop-wood-paid",
         [&] {
             const Scripts::ConstructionData* record = SavedConstruction(kCoop);
             ASSERT_NE(record, nullptr);
             EXPECT_EQ(SavedRemain(*record, CurrencyType::Wood), 0) << "the wood payment is saved at once";
             // One button pays one currency: the wood is settled while all 40 wheat are still
             // owed, so the site cannot be built yet.
             EXPECT_EQ(SavedRemain(*record, CurrencyType::Wheat), 40);
             EXPECT_NE(record->State, Scripts::ConstructionState::Built);
             EXPECT_EQ(wallet().GetResource(CurrencyType::Wood).Amount(),
                       beforePay.at(CurrencyType::Wood) - 20);
             EXPECT_EQ(wallet().GetResource(CurrencyType::Wheat).Amount(), beforePay.at(CurrencyType::Wheat));
             ExpectWalletSaved(wallet());
         }},
        {"coop-built",
         [&] {
             const Scripts::ConstructionData* record = SavedConstruction(kCoop);
             ASSERT_NE(record, nullptr);
             EXPECT_EQ(record->State, Scripts::ConstructionState::Built) << "the paid step builds the coop";
             EXPECT_EQ(SavedRemain(*record, CurrencyType::Wheat), 0);
             // Measured from the balance before both payments: 100 wheat at the start would have
             // to be 60 now.
             EXPECT_EQ(wallet().GetResource(CurrencyType::Wheat).Amount(),
                       beforePay.at(CurrencyType::Wheat) - 40);
             ExpectWalletSaved(wallet());
             Scripts::BuildingArea* site = coop();
             ASSERT_NE(site, nullptr);
             EXPECT_EQ(site->ResourcePanel(), nullptr) << "the panel closes once all is paid";
             auto* tasks = e2e::Levels(session).LevelContainer()->TryResolve<Scripts::TaskController>();
             ASSERT_NE(tasks, nullptr);
             ASSERT_NE(tasks->TryGetTask(6), nullptr);
             EXPECT_TRUE(tasks->TryGetTask(6)->Complete()) << "the coop's build task";
         }},
        {"win-panel",
         [&] {
             EXPECT_NE(e2e::OpenPanel<Scripts::WinPanel>(session), nullptr);
             EXPECT_EQ(e2e::OpenPanel<Scripts::MainStatePanel>(session), nullptr)
                 << "the HUD hides for the win";
             // ID 1 is level 2, so the save already names the next level while the win panel is
             // still open and its button has not been pressed.
             EXPECT_EQ(e2e::SavedLevels().CurrentLevelID, 1) << "the level reached is saved with the win";
             // Taken after the win but before the "win-next" tap, so the difference seen in level
             // 2 is what that button paid.
             moneyBeforeWin = money();
         }},
        {"level-two",
         [&] {
             EXPECT_NE(e2e::LoadedLevel(session, "Level2"), nullptr);
             EXPECT_EQ(e2e::OpenPanel<Scripts::WinPanel>(session), nullptr);
             EXPECT_NE(e2e::OpenPanel<Scripts::MainStatePanel>(session), nullptr);
             EXPECT_EQ(money(), moneyBeforeWin + 100) << "the win panel's button pays level 1's reward";
             ExpectWalletSaved(wallet());
             const Scripts::LevelsData saved = e2e::SavedLevels();
             // Still 1, as in the win check: pressing the button loads the level already saved and
             // does not count one further.
             EXPECT_EQ(saved.CurrentLevelID, 1);
             const Scripts::LevelData* first = saved.TryGetData(0);
             ASSERT_NE(first, nullptr);
             EXPECT_EQ(SavedTaskState(*first, 1), TaskState::RewardIssued) << "level 1's record is kept";
         }},
    };

    std::size_t checked = 0;
    for (const e2e::RecordingCue& cue : cues) {
        SCOPED_TRACE(cue.Kind + " " + cue.Name + " at frame " + std::to_string(cue.Frame));
        if (cue.Kind == "check") {
            // A check looks at the game after its own frame has run, the other cues before theirs.
            // For frame 100, a check plays frames 0 to 100, while a tap or debug cue plays 0 to 99
            // and acts before frame 100.
            player.PlayTo(cue.Frame + 1);
            const auto check = checks.find(cue.Name);
            ASSERT_NE(check, checks.end()) << "no check named " << cue.Name;
            check->second();
            ++checked;
            continue;
        }
        player.PlayTo(cue.Frame);
        if (cue.Kind == "debug") {
            e2e::FireDebug(session, cue.Name);
        } else if (cue.Kind == "tap") {
            const auto button = buttons.find(cue.Name);
            ASSERT_NE(button, buttons.end()) << "no button named " << cue.Name;
            engine::SceneObject* target = button->second();
            // A null target means the panel or button was not found at this moment; the ASSERT is
            // in the test body here, so it ends the whole session.
            ASSERT_NE(target, nullptr) << cue.Name << " is not on screen";
            // Nothing is pressed here. The position of the frame's first recorded event is tested
            // against the button, and the replay delivers the press itself when the player moves
            // past this frame. A moved button is thus reported by name and not only through a
            // later check.
            const std::span<const engine::InputEvent> events = replay.Events(cue.Frame);
            ASSERT_FALSE(events.empty());
            EXPECT_TRUE(e2e::TapHits(session, events.front().Position, *target))
                << "the recorded press misses " << cue.Name;
        }
    }
    // Plays the frames after the last cue, so the recording runs to its end.
    player.PlayTo(replay.FrameCount());
    // Catches a check in the table that no cue in the recording calls; it would otherwise be left
    // out without notice.
    EXPECT_EQ(checked, checks.size()) << "every check ran";
}

}  // namespace
}  // namespace Quellar
