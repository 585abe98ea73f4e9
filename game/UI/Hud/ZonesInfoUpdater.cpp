// The debug line with the current level and zone.
#include "game/UI/Hud/ZonesInfoUpdater.h"

#include <fmt/format.h>

#include "engine/di/Container.h"
#include "game/Levels/LevelData.h"
#include "game/Zones/ZoneController.h"

namespace Quellar::Scripts {

// Keeps a text line in step with the level and its active zone. InjectDependencies looks up the
// level record and the zone controller, and OnInjected passes them to Initialize, which subscribes
// UpdateInfo to zone state changes and writes the first line. UpdateInfo scans the controller's
// zones afresh each time and ignores which zone the event names.
void ZonesInfoUpdater::InjectDependencies(engine::Container& container) {
    engine::Component::InjectDependencies(container);
    m_data = container.TryResolve<LevelData>();
    m_zoneController.Reset(container.TryResolve<ZoneController>());
}

void ZonesInfoUpdater::OnInjected() {
    Initialize(m_data, m_zoneController.Get());
}

// Either pointer may be null: without a controller the line is written once with no zone, and
// without a level record UpdateInfo writes nothing.
void ZonesInfoUpdater::Initialize(const LevelData* data, ZoneController* zoneController) {
    m_data = data;
    m_zoneController.Reset(zoneController);
    if (zoneController) {
        engine::Ref<ZonesInfoUpdater> self(this);
        zoneController->OnZoneStateChanged()
            .Subscribe([self](Zone&) {
                if (ZonesInfoUpdater* updater = self.Get()) {
                    updater->UpdateInfo();
                }
            })
            .AddTo(*this);
    }
    UpdateInfo();
}

// The choice rests on whether an ID is present, not on its value, so zone 0 still counts: level 3
// with zone 0 gives "World_1; Level_3; Zone_0".
std::string ZonesInfoUpdater::Line(int levelId, std::optional<int> zoneId) {
    return zoneId ? fmt::format("World_1; Level_{0}; Zone_{1}", levelId, *zoneId)
                  : fmt::format("World_1; Level_{0}; Zone_-", levelId);
}

void ZonesInfoUpdater::UpdateInfo() {
    engine::Text* text = m_infoText.Get();
    if (!text || !m_data) {
        return;
    }
    std::optional<int> active;
    if (const ZoneController* zones = m_zoneController.Get()) {
        for (const Zone* zone : zones->Zones()) {
            if (zone->State() == ZoneState::Active) {
                active = zone->Context().ID;
            }
        }
    }
    text->SetText(Line(m_data->ID, active));
}

}  // namespace Quellar::Scripts
