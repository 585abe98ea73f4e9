// The level-wide registry of zones.
#include "game/Zones/ZoneController.h"

#include <fmt/format.h>

#include <limits>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/base/Log.h"
#include "game/Controllers/AdsController.h"
#include "game/Controllers/GameEvent.h"
#include "game/Controllers/PlatformServicesAdapter.h"
#include "game/Controllers/SignalController.h"
#include "game/Levels/LevelData.h"
#include "game/Levels/SaveSignal.h"
#include "game/Tasks/TaskController.h"
#include "game/Zones/ZoneInstaller.h"

namespace Quellar::Scripts {

namespace {

// Keeps the level's zones and ties each to its saved record, its installers and the listeners of
// its state. Injection finds the services and `Initialize` takes the level's record; only then can
// installers register, since `InitializeZone` turns them away while `m_data` is null. Registration
// creates a zone on its saved entry and brings its objects into line with its state. Completed
// tasks, game events and registration all lead to `OnZoneUnlocked`, which shows the objects, makes
// the zone `Active` and asks for a save.
const engine::Color ZonesColor{0.35f, 0.75f, 0.95f, 1.0f};
// Outermost name of each progression event sent here; a level and a zone name follow, as in
// World_1, Level_2, Zone_3.
constexpr const char* World = "World_1";

}  // namespace

void ZoneController::InjectDependencies(engine::Container& container) {
    BaseController::InjectDependencies(container);
    m_zoneDatabase.Reset(container.TryResolve<ZoneDatabase>());
    m_levelData = container.TryResolve<LevelData>();
    // The signal controller's bus wins over one bound directly; the direct binding is tried only
    // when there is no signal controller.
    const SignalController* signals = container.TryResolve<SignalController>();
    m_signalBus = signals ? signals->SignalBus() : container.TryResolve<engine::SignalBus>();
    TaskController* tasks = container.TryResolve<TaskController>();
    if (!tasks) {
        // The task controller may be bound only under its interface. The cast gives null when
        // another class stands behind it, and the zones are then created without a task
        // controller.
        tasks = dynamic_cast<TaskController*>(container.TryResolve<ITaskEvents>());
    }
    m_taskController.Reset(tasks);
    InitializeAds(container.TryResolve<AdsController>());
}

void ZoneController::Initialize() {
    BaseController::Initialize();
    if (!m_zoneDatabase || !m_levelData) {
        // Names one missing binding: with both absent the message says LevelData. `m_data` stays
        // null after this return, so each installer that tries to register later logs an error and
        // is left as authored.
        Log(std::string("No ") + (m_levelData ? "ZoneDatabase" : "LevelData") +
                " is bound in the level's container: the level runs without zones",
            ZonesColor, Corvane::LogLevel::Warning);
        return;
    }
    Initialize(*m_levelData, *m_zoneDatabase.Get(), m_signalBus, m_taskController.Get(), *m_levelData);
}

void ZoneController::Initialize(LevelData& levelData, const ZoneDatabase& zoneDatabase,
                                engine::SignalBus* signalBus, TaskController* taskController,
                                LevelData& levelRecord) {
    // `m_data` doubles as the "set up" mark and `Dispose` does not clear it, so a controller can
    // be set up once. A second pass would subscribe to the game events twice.
    if (m_data) {
        throw std::logic_error("ZoneController::Initialize: the zones are set up already");
    }
    m_data = &levelData.Zones();
    m_zoneDatabase.Reset(&zoneDatabase);
    m_signalBus = signalBus;
    m_taskController.Reset(taskController);
    m_levelData = &levelRecord;
    // The bus is optional: without it, or without the declared signal, zones still register and
    // unlock through their tasks, but no game event triggers a check.
    if (m_signalBus && m_signalBus->IsDeclared<GameEventSignal>()) {
        engine::Ref<ZoneController> self(this);
        m_signalBus
            ->Subscribe<GameEventSignal>([self](const GameEventSignal& signal) {
                if (ZoneController* controller = self.Get()) {
                    controller->OnGameEvent(signal);
                }
            })
            .AddTo(*this);
    }
    for (Zone* zone : Zones()) {
        CheckZoneState(*zone);
    }
}

void ZoneController::InitializeAds(AdsController* adsController) {
    m_adsController.Reset(adsController);
}

// The order of the steps matters: the record, then the zone, then its installer list and
// subscriptions, and only then the checks that use them. For a locked zone whose tasks are already
// complete, listeners hear `Locked`, the objects are hidden, the refresh raises `Unlocked`, the
// callback shows the objects and raises `Active`, and `OnNewZone` comes last.
void ZoneController::InitializeZone(ZoneInstaller& installer) {
    const std::int32_t id = installer.ID();
    if (!m_data) {
        // Written straight to the log: a controller that was never injected has no log service.
        engine::WriteLog(
            engine::LogChannel::Error,
            fmt::format("The zone {} cannot register: the zone controller is not set up (injected "
                        "after the zone's installer, or without a ZoneDatabase or LevelData)",
                        id));
        return;
    }
    ZoneContext context;
    if (!m_zoneDatabase || !m_zoneDatabase->TryGetZone(id, context)) {
        return;
    }
    if (m_zones.find(id) != m_zones.end()) {
        // A further installer of a registered zone only joins the list; the record, callback and
        // subscriptions were set up by the first.
        m_zoneInstallers[id].emplace_back(installer);
        return;
    }
    // A saved entry wins over the authored default state, which counts only for a zone with no
    // entry yet. The zone works on this entry in place, so it must not be removed while the zone
    // lives.
    auto saved = m_data->Data.find(id);
    if (saved == m_data->Data.end()) {
        saved = m_data->Data.try_emplace(id, ZoneData(context)).first;
    }
    engine::Ref<ZoneController> self(this);
    auto created =
        std::make_unique<Zone>(saved->second, context, m_taskController.Get(), [self](Zone& unlocked) {
            if (ZoneController* controller = self.Get()) {
                controller->OnZoneUnlocked(unlocked);
            }
        });
    Zone& zone = *created;
    m_zones.try_emplace(id, std::move(created));
    // Must be filled before `CheckZoneState`, which shows or hides through this list.
    m_zoneInstallers[id] = {engine::Ref<ZoneInstaller>(installer)};

    m_subscriptions.push_back(zone.OnStateChanged().Subscribe([self](Zone& changed) {
        if (ZoneController* controller = self.Get()) {
            controller->m_onZoneStateChanged.Invoke(changed);
        }
    }));
    // Task progress is saved even when the zone stays locked, so a partly met requirement is kept.
    m_subscriptions.push_back(zone.OnProgressChanged().Subscribe([self](Zone&) {
        if (ZoneController* controller = self.Get()) {
            controller->Save();
        }
    }));
    // Registering is not a state change, so the starting state is announced by hand for listeners
    // already subscribed.
    m_onZoneStateChanged.Invoke(zone);
    CheckZoneState(zone);
    zone.RefreshTasks();
    zone.Refresh();
    m_onNewZone.Invoke(zone);
}

std::vector<Zone*> ZoneController::Zones() const {
    std::vector<Zone*> zones;
    zones.reserve(m_zones.size());
    for (const auto& [id, zone] : m_zones) {
        zones.push_back(zone.get());
    }
    return zones;
}

Zone* ZoneController::TryGetZone(std::int32_t id) const {
    const auto found = m_zones.find(id);
    return found != m_zones.end() ? found->second.get() : nullptr;
}

Zone& ZoneController::GetZone(std::int32_t id) const {
    if (Zone* zone = TryGetZone(id)) {
        return *zone;
    }
    throw std::out_of_range(fmt::format("the zone {} is not registered with the zone controller", id));
}

bool ZoneController::TryGetContext(std::int32_t id, ZoneContext& context) const {
    if (const Zone* zone = TryGetZone(id)) {
        context = zone->Context();
        return true;
    }
    context = ZoneContext{};
    return false;
}

bool ZoneController::TryGetNextZone(Zone*& zone) const {
    zone = nullptr;
    std::int32_t lowest = std::numeric_limits<std::int32_t>::max();
    for (const auto& [id, candidate] : m_zones) {
        // The `!zone` test lets the first locked zone in even if its ID equals the starting limit.
        // With locked IDs 7, 3 and 5 the pick goes 7, then 3, and stays at 3.
        if (candidate->State() == ZoneState::Locked && (!zone || candidate->Context().ID < lowest)) {
            lowest = candidate->Context().ID;
            zone = candidate.get();
        }
    }
    return zone != nullptr;
}

void ZoneController::ForceActivateZone(std::int32_t id) {
    Zone* zone = TryGetZone(id);
    if (!zone) {
        Log(fmt::format("ForceActivateZone: the zone {} is not registered", id), ZonesColor,
            Corvane::LogLevel::Error);
        return;
    }
    // `SetState` does not run the unlock callback, so the objects are not shown and no analytics
    // are sent until a later `CheckZoneState` finds the zone `Unlocked`.
    zone->SetState(ZoneState::Unlocked);
    Save();
}

// Can be repeated: an unlocked zone leaves as `Active`, for which the next check does nothing, and
// hiding a locked zone's objects again changes nothing.
void ZoneController::CheckZoneState(Zone& zone) {
    switch (zone.State()) {
        case ZoneState::Unlocked:
            OnZoneUnlocked(zone);
            break;
        case ZoneState::Locked:
            ForEachInstaller(zone.Context().ID, false);
            break;
        case ZoneState::Active:
            break;
    }
}

void ZoneController::OnGameEvent(const GameEventSignal& signal) {
    // Both loops run over a copy of the pointers, so a listener that registers a zone during a
    // check cannot disturb them. Such a zone is checked by its own registration.
    const std::vector<Zone*> zones = Zones();
    for (Zone* zone : zones) {
        zone->OnGameEvent(signal);
    }
    for (Zone* zone : zones) {
        CheckZoneState(*zone);
    }
}

// Reached from the zone's own callback and from `CheckZoneState`. Unlocking zone 3 reports Zone_2
// complete and Zone_3 started; zone 0 has no predecessor, so only its start is sent.
void ZoneController::OnZoneUnlocked(Zone& zone) {
    const std::int32_t id = zone.Context().ID;
    const std::int32_t level = m_levelData ? m_levelData->ID : 0;
    if (id > 0) {
        PlatformServicesAdapter::SendProgressionEvent(engine::ProgressionStatus::Complete, World,
                                                      fmt::format("Level_{0}", level),
                                                      fmt::format("Zone_{0}", id - 1));
    }
    ForEachInstaller(id, true);
    // Comes after the objects are shown, so listeners to `Active` find them on, and before `Save`,
    // so the request goes out with `Active` already in the record.
    zone.SetState(ZoneState::Active);
    PlatformServicesAdapter::SendProgressionEvent(engine::ProgressionStatus::Start, World,
                                                  fmt::format("Level_{0}", level),
                                                  fmt::format("Zone_{0}", id));
    Save();
}

void ZoneController::ForEachInstaller(std::int32_t id, bool show) {
    const auto found = m_zoneInstallers.find(id);
    if (found == m_zoneInstallers.end()) {
        return;
    }
    for (const engine::Ref<ZoneInstaller>& ref : found->second) {
        // Installers are held by reference only; one that no longer resolves is skipped.
        if (ZoneInstaller* installer = ref.Get()) {
            show ? installer->Show() : installer->Hide();
        }
    }
}

void ZoneController::Save() {
    if (m_signalBus && m_signalBus->IsDeclared<SaveSignal>()) {
        m_signalBus->Fire(SaveSignal{SaveSignal::Type::Zones});
    }
}

void ZoneController::Dispose() {
    // Cut before the zones are disposed, so nothing they raise is forwarded or causes a save. The
    // zones themselves stay in the registry and can still be looked up.
    for (engine::Subscription& subscription : m_subscriptions) {
        subscription.Dispose();
    }
    m_subscriptions.clear();
    for (auto& [id, zone] : m_zones) {
        zone->Dispose();
    }
    BaseController::Dispose();
}

}  // namespace Quellar::Scripts
