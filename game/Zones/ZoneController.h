// The level-wide registry of zones: registration by the zones' installers, state checks, unlocking with
// its analytics, and saving the zones record.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/base/Object.h"
#include "engine/base/OrderedMap.h"
#include "engine/di/SignalBus.h"
#include "engine/reactive/Event.h"
#include "framework/Controllers/BaseController.h"
#include "game/Zones/Zone.h"
#include "game/Zones/ZoneData.h"
#include "game/Zones/ZoneDatabase.h"

namespace Quellar::Scripts {

class AdsController;
class TaskController;
class ZoneInstaller;
struct GameEventSignal;
struct LevelData;

/// One per level container, injected before the zones' installers. Injection resolves the level's
/// `LevelData` and `ZoneDatabase`, the scene's signal bus, the level's task controller and the ads service.
///
/// Order: zones are kept in the order they registered; every check and every look-up that scans them
/// follows it. A zone registers when its first installer is injected (see `InitializeZone`).
class ZoneController : public Corvane::BaseController {
public:
    /// Takes the level's zones record, listens to game events and checks the zones registered so far.
    /// Both record arguments are the current level's record; the record, the database and the bus must
    /// outlive the controller.
    void Initialize(LevelData& levelData, const ZoneDatabase& zoneDatabase, engine::SignalBus* signalBus,
                    TaskController* taskController, LevelData& levelRecord);
    /// Only stores the ads service.
    void InitializeAds(AdsController* adsController);
    bool Initialized() const { return m_data != nullptr; }

    /// Registers the installer's zone, or adds the installer to its registered zone. An installer whose
    /// zone the database does not list is left as authored.
    void InitializeZone(ZoneInstaller& installer);

    /// The registered zones, in registration order (valid within the call).
    std::vector<Zone*> Zones() const;
    /// The registered zone `id`; throws `std::out_of_range` naming the id when it is not registered.
    Zone& GetZone(std::int32_t id) const;
    /// The registered zone `id`, or null.
    Zone* TryGetZone(std::int32_t id) const;
    const ZoneContext& GetContext(std::int32_t id) const { return GetZone(id).Context(); }
    /// False and an all-zero context when the zone is not registered.
    bool TryGetContext(std::int32_t id, ZoneContext& context) const;
    /// The locked zone with the lowest ID; false (and null) when no registered zone is locked.
    bool TryGetNextZone(Zone*& zone) const;
    /// Sets the zone `Unlocked` and saves; the next check makes it active. An unregistered id is logged.
    void ForceActivateZone(std::int32_t id);

    /// Raised for every state change of a registered zone, and once for each zone as it registers.
    engine::Event<Zone&>& OnZoneStateChanged() { return m_onZoneStateChanged; }
    /// Raised at the end of each registration.
    engine::Event<Zone&>& OnNewZone() { return m_onNewZone; }

    /// `Unlocked`: unlock it; `Locked`: hide its installers; `Active`: nothing.
    void CheckZoneState(Zone& zone);
    /// Every zone hears the event (no effect), then every zone is checked in registry order.
    void OnGameEvent(const GameEventSignal& signal);

    void Dispose() override;

    template <class V>
    void VisitFields(V& v) {
        BaseController::VisitFields(v);
    }

protected:
    void InjectDependencies(engine::Container& container) override;
    void Initialize() override;

private:
    void OnZoneUnlocked(Zone& zone);
    /// Fires the zones save request.
    void Save();
    void ForEachInstaller(std::int32_t id, bool show);

    engine::Ref<const ZoneDatabase> m_zoneDatabase;
    // Owned by the scene container, which outlives every level.
    engine::SignalBus* m_signalBus = nullptr;
    engine::Ref<TaskController> m_taskController;
    engine::Ref<AdsController> m_adsController;
    // Owned by the level controller, which keeps each level record on the heap for as long as it lives
    // and unloads the level before it goes.
    LevelData* m_levelData = nullptr;
    ZonesData* m_data = nullptr;
    engine::OrderedMap<std::int32_t, std::unique_ptr<Zone>> m_zones;
    std::unordered_map<std::int32_t, std::vector<engine::Ref<ZoneInstaller>>> m_zoneInstallers;
    std::vector<engine::Subscription> m_subscriptions;
    engine::Event<Zone&> m_onZoneStateChanged;
    engine::Event<Zone&> m_onNewZone;
};

}  // namespace Quellar::Scripts
