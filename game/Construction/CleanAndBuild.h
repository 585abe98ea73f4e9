// A construction site whose ground is cleared before it can be built.
#pragma once

#include "engine/base/Object.h"
#include "engine/core/Component.h"

namespace Quellar::Scripts {

class BuildingArea;
class CleaningArea;

/// Decides at injection, from the building's saved state, which of the two areas is live: a site not
/// started shows the cleaning area until it reports clean, which starts the building (in the record in
/// memory); a started or built site shows the building area at once, with what is left to clean hidden.
class CleanAndBuild : public engine::Component {
public:
    void InjectDependencies(engine::Container& container) override;

    CleanAndBuild& SetAreas(CleaningArea* cleaning, BuildingArea* building);

    template <class V>
    void VisitFields(V& v) {
        v("m_cleaningArea", m_cleaningArea);
        v("m_buildingArea", m_buildingArea);
    }

private:
    void OnCleaningComplete();
    void ActivateBuilding();

    engine::Ref<CleaningArea> m_cleaningArea;
    engine::Ref<BuildingArea> m_buildingArea;
};

}  // namespace Quellar::Scripts
