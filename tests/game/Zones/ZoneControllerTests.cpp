// Zones of a level: registration, unlocking by required tasks with its analytics and saves, saved records,
// the next locked zone and the state checks on game events.
#include "game/Zones/ZoneController.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "game/Controllers/GameEvent.h"
#include "game/Zones/ZonesFixture.h"

namespace Quellar::Scripts::zonestests {
namespace {

using Strings = std::vector<std::string>;

// Nothing registers a zone until Install runs, so both subscriptions sit between StartZones and
// the first Install. With no required tasks, each zone goes Locked, Unlocked, Active inside its
// own registration.
TEST_F(ZonesFixture, AZoneWithoutRequiredTasksUnlocksAtRegistrationAndReportsTheZoneBeforeIt) {
    StartLevel();
    ZoneController& zones = StartZones({MakeZone(0, {}), MakeZone(3, {})});
    std::vector<std::pair<std::int32_t, ZoneState>> changes;
    Strings order;
    engine::Subscription changed = zones.OnZoneStateChanged().Subscribe([&](Zone& zone) {
        changes.emplace_back(zone.Context().ID, zone.State());
        order.push_back("state " + std::to_string(zone.Context().ID));
    });
    engine::Subscription added = zones.OnNewZone().Subscribe(
        [&](Zone& zone) { order.push_back("new " + std::to_string(zone.Context().ID)); });

    ZoneInstaller& first = Install(0);
    ZoneInstaller& third = Install(3);
    // The zone reported complete is the ID less one, not a zone looked up: zone 3 reports Zone_2,
    // which the database does not hold. Zone 0 has none before it and reports its start alone.
    EXPECT_EQ(ZoneEvents(), (Strings{"Start World_1:Level_3:Zone_0", "Complete World_1:Level_3:Zone_2",
                                     "Start World_1:Level_3:Zone_3"}));
    // Raised at registration (locked), then unlocked and made active by the refresh; new zone last.
    EXPECT_EQ(changes, (std::vector<std::pair<std::int32_t, ZoneState>>{{0, ZoneState::Locked},
                                                                        {0, ZoneState::Unlocked},
                                                                        {0, ZoneState::Active},
                                                                        {3, ZoneState::Locked},
                                                                        {3, ZoneState::Unlocked},
                                                                        {3, ZoneState::Active}}));
    EXPECT_EQ(order.back(), "new 3");
    // The three state changes of zone 0 take order[0] to order[2], so its "new" entry lands at
    // index 3. Zone 3 repeats the pattern and ends the list.
    EXPECT_EQ(order[3], "new 0");
    EXPECT_TRUE(first.GetObject().ActiveSelf());
    EXPECT_TRUE(third.GetObject().ActiveSelf());
    // One save for each unlock, not one for each of the three state changes.
    EXPECT_EQ(m_saves, 2);
    ASSERT_EQ(m_record.Zones().Data.size(), 2u);
    EXPECT_EQ(m_record.Zones().Data.at(3).State, ZoneState::Active);
}

TEST_F(ZonesFixture, ALockedZoneCountsItsTasksSavesOnEveryCompletionAndThenIgnoresThem) {
    StartLevel();
    // StartLevel makes tasks 1 to 5, all in progress, so tasks 3 and 4 are there to complete
    // without belonging to this zone.
    ZoneController& zones = StartZones({MakeZone(1, {1, 2})});
    ZoneInstaller& installer = Install(1);
    Zone& zone = zones.GetZone(1);
    EXPECT_EQ(zone.State(), ZoneState::Locked);
    // Registration switches off the root object of a zone that stays locked.
    EXPECT_FALSE(installer.GetObject().ActiveSelf());
    EXPECT_TRUE(ZoneEvents().empty());
    EXPECT_EQ(m_saves, 0);

    Complete(3);  // not one of the zone's tasks: still a save
    EXPECT_EQ(m_saves, 1);
    EXPECT_TRUE(zone.Data().RequiredTasksStatus.empty());
    Complete(1);
    EXPECT_EQ(m_saves, 2);
    EXPECT_EQ(zone.Data().RequiredTasksStatus, (std::set<std::int32_t>{1}));
    EXPECT_EQ(zone.State(), ZoneState::Locked);

    // The last required task opens the zone within the call, with no frame step or further event.
    // The save count goes from 2 to 4 here.
    Complete(2);
    EXPECT_EQ(zone.State(), ZoneState::Active);
    EXPECT_TRUE(installer.GetObject().ActiveSelf());
    EXPECT_EQ(ZoneEvents(), (Strings{"Complete World_1:Level_3:Zone_0", "Start World_1:Level_3:Zone_1"}));
    EXPECT_EQ(m_saves, 4);  // the progress, then the unlock

    Complete(4);  // an active zone hears nothing
    EXPECT_EQ(m_saves, 4);
    EXPECT_EQ(zone.Data().RequiredTasksStatus, (std::set<std::int32_t>{1, 2}));
}

TEST_F(ZonesFixture, ASavedRecordKeepsItsProgressTakesTheDatabaseContextAndCountsTasksAlreadyComplete) {
    StartLevel();
    // Task 2 completes before the zone controller exists, so no signal can tell the controller
    // about it. Registration has to read the task's state instead.
    m_tasks->ForceSetComplete(*m_tasks->TryGetTask(2));
    Task& claimed = *m_tasks->TryGetTask(4);
    m_tasks->ForceSetComplete(claimed);
    // Claiming the reward moves task 4 from complete to RewardIssued, the state that zone 2 is
    // tested with below.
    claimed.GetReward();
    ASSERT_EQ(claimed.State(), TaskState::RewardIssued);

    ZoneData saved(MakeZone(1, {7, 8}));  // a context the database has since changed
    // Progress made under the old context. If the saved {7, 8} were kept, zone 1 would still lack
    // both tasks and stay locked.
    saved.RequiredTasksStatus = {1};
    m_record.Zones().Data.try_emplace(1, saved);
    // Saved with no required tasks, while the database asks for task 4. Had the saved context won,
    // zone 2 would open at registration, so its staying locked also shows the database's list in
    // use.
    ZoneData other(MakeZone(2, {}));
    m_record.Zones().Data.try_emplace(2, other);
    // The address is kept to check that the record still holds the same ZonesData object after
    // registration, with its entries updated in place.
    ZonesData* const before = &m_record.Zones();

    ZoneController& zones = StartZones({MakeZone(1, {1, 2}), MakeZone(2, {4})});
    Install(1);
    Install(2);
    EXPECT_EQ(&m_record.Zones(), before);
    // Zone 1: task 1 from the save, task 2 complete already, so it opens at registration.
    EXPECT_EQ(zones.GetZone(1).State(), ZoneState::Active);
    EXPECT_EQ(zones.GetZone(1).Context().RequiredTasks(), (std::vector<std::int32_t>{1, 2}));
    // The new context reaches the record too, not just the running zone, so a later save carries
    // the database's list.
    EXPECT_EQ(m_record.Zones().Data.at(1).Context.RequiredTasks(), (std::vector<std::int32_t>{1, 2}));
    // Zone 2: a task whose reward was claimed is not counted at registration.
    EXPECT_EQ(zones.GetZone(2).State(), ZoneState::Locked);
    EXPECT_TRUE(zones.GetZone(2).Data().RequiredTasksStatus.empty());
}

TEST_F(ZonesFixture, AnActiveZoneWhoseTasksAreDoneRunsItsUnlockAgainAtEachRegistration) {
    StartLevel();
    ZoneData saved(MakeZone(2, {}));
    // The saved state is already the final one, so the events and the save below come from the
    // unlock running again and not from a locked zone opening.
    saved.State = ZoneState::Active;
    m_record.Zones().Data.try_emplace(2, saved);
    StartZones({MakeZone(2, {})});
    Install(2);
    EXPECT_EQ(ZoneEvents(), (Strings{"Complete World_1:Level_3:Zone_1", "Start World_1:Level_3:Zone_2"}));
    EXPECT_EQ(m_saves, 1);
}

TEST_F(ZonesFixture, TheNextZoneIsTheLockedOneWithTheLowestID) {
    StartLevel();
    ZoneController& zones = StartZones({MakeZone(2, {1}), MakeZone(5, {1}), MakeZone(1, {})});
    Zone* next = nullptr;
    // The search covers registered zones, not the database: three zones are listed, but none is
    // installed yet.
    EXPECT_FALSE(zones.TryGetNextZone(next));
    EXPECT_EQ(next, nullptr);
    // Installed as 5, 2, 1, so taking the first registered zone would give 5. Zone 1 has the
    // lowest ID of all but is active by then, which leaves 2.
    Install(5);
    Install(2);
    Install(1);
    ASSERT_EQ(zones.GetZone(1).State(), ZoneState::Active);
    ASSERT_TRUE(zones.TryGetNextZone(next));
    EXPECT_EQ(next->Context().ID, 2);
    // Zones 2 and 5 both wait for task 1, so one completion opens both. The failed search must
    // also clear the pointer, which still holds zone 2 from the call before.
    Complete(1);
    EXPECT_FALSE(zones.TryGetNextZone(next));
    EXPECT_EQ(next, nullptr);
}

TEST_F(ZonesFixture, InstallersOfUnknownZonesAreLeftAloneAndLateInstallersFollowTheNextCheck) {
    StartLevel();
    ZoneController& zones = StartZones({MakeZone(1, {1})});
    ZoneInstaller& stray = Install(9);
    EXPECT_TRUE(stray.GetObject().ActiveSelf());
    EXPECT_EQ(zones.TryGetZone(9), nullptr);
    EXPECT_TRUE(m_record.Zones().Data.find(9) == m_record.Zones().Data.end());

    Install(1, "First");
    // A second installer with the same ID joins the zone already registered. Its object is not
    // brought in line with the locked state at once and stays on until the next check.
    ZoneInstaller& late = Install(1, "Second");
    EXPECT_EQ(zones.Zones().size(), 1u);
    EXPECT_TRUE(late.GetObject().ActiveSelf());
    // An empty game event is enough to run the state check. The zone is still locked, so the check
    // switches the late object off.
    Bus().Fire(GameEventSignal(GameEvent{}));
    EXPECT_FALSE(late.GetObject().ActiveSelf());
    Complete(1);
    EXPECT_TRUE(late.GetObject().ActiveSelf());
}

TEST_F(ZonesFixture, AForcedZoneSavesAndOpensAtTheNextGameEvent) {
    StartLevel();
    ZoneController& zones = StartZones({MakeZone(4, {1})});
    ZoneInstaller& installer = Install(4);
    // Forcing skips the required tasks but goes only as far as Unlocked. The step to Active, the
    // object and the analytics wait for the next game event.
    zones.ForceActivateZone(4);
    EXPECT_EQ(zones.GetZone(4).State(), ZoneState::Unlocked);
    EXPECT_EQ(m_saves, 1);
    EXPECT_FALSE(installer.GetObject().ActiveSelf());
    Bus().Fire(GameEventSignal(GameEvent{}));
    EXPECT_EQ(zones.GetZone(4).State(), ZoneState::Active);
    EXPECT_TRUE(installer.GetObject().ActiveSelf());
    EXPECT_EQ(ZoneEvents(), (Strings{"Complete World_1:Level_3:Zone_3", "Start World_1:Level_3:Zone_4"}));

    zones.ForceActivateZone(6);  // not registered: logged, nothing saved
    // One save from forcing zone 4 and one from the game event that made it active; zone 6 added
    // none.
    EXPECT_EQ(m_saves, 2);
    EXPECT_TRUE(Logged("ForceActivateZone: the zone 6 is not registered"));
}

TEST_F(ZonesFixture, LookUpsOfUnregisteredZonesFailOrAnswerEmpty) {
    StartLevel();
    ZoneController& zones = StartZones({MakeZone(1, {2})});
    Install(1);
    EXPECT_THROW(zones.GetZone(2), std::out_of_range);
    // Filled with ID 5 and a task on purpose, so that the checks can see the failed look-up reset
    // it to an empty context.
    ZoneContext context = MakeZone(5, {1});
    EXPECT_FALSE(zones.TryGetContext(2, context));
    EXPECT_EQ(context.ID, 0);
    EXPECT_TRUE(context.RequiredTasks().empty());
    ASSERT_TRUE(zones.TryGetContext(1, context));
    EXPECT_EQ(context.RequiredTasks(), (std::vector<std::int32_t>{2}));
    EXPECT_EQ(zones.GetContext(1).ID, 1);
}

TEST_F(ZonesFixture, AnInstallerInjectedBeforeItsControllerIsLoggedAndLeftAlone) {
    StartLevel();
    // The controller is added to the scene but never bound to the container, so it is not
    // injected. StartZones would do both, which is why m_zones is set by hand for Install to use.
    ZoneController& early = m_run->Scene.CreateObject("Zones").AddComponent<ZoneController>();
    m_zones = &early;
    ZoneInstaller& installer = Install(1);
    EXPECT_TRUE(installer.GetObject().ActiveSelf());
    EXPECT_TRUE(early.Zones().empty());
    EXPECT_TRUE(m_record.Zones().Data.empty());
    EXPECT_TRUE(Logged("The zone 1 cannot register: the zone controller is not set up"));
}

}  // namespace
}  // namespace Quellar::Scripts::zonestests
