// The debug line with the current level and zone.
#pragma once

#include <optional>
#include <string>

#include "engine/base/Object.h"
#include "engine/core/Component.h"
#include "engine/ui/Text.h"

namespace Quellar::Scripts {

class ZoneController;
struct LevelData;

/// Writes "World_1; Level_<id>; Zone_<id>" with the level record's ID and the last active zone in the zone
/// controller's order ("Zone_-" while none is active), again on every zone state change.
class ZonesInfoUpdater : public engine::Component {
public:
    void InjectDependencies(engine::Container& container) override;
    void OnInjected() override;
    /// Follows the zone controller's state changes (when there is one) and writes the line once.
    void Initialize(const LevelData* data, ZoneController* zoneController);

    /// The line for `levelId` and the active zone `zoneId`, if any.
    static std::string Line(int levelId, std::optional<int> zoneId);
    void UpdateInfo();
    /// For lines built in code; content authors the field.
    ZonesInfoUpdater& SetInfoText(engine::Text& text) {
        m_infoText.Reset(&text);
        return *this;
    }

    template <class V>
    void VisitFields(V& v) {
        v("m_infoText", m_infoText);
    }

private:
    engine::Ref<engine::Text> m_infoText;
    engine::Ref<ZoneController> m_zoneController;
    // The level's record, which the level controller keeps for as long as the level (and its HUD) lives.
    const LevelData* m_data = nullptr;
};

}  // namespace Quellar::Scripts
