// A construction site whose ground is cleared before it can be built.
#include "game/Construction/CleanAndBuild.h"

#include <stdexcept>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/di/Container.h"
#include "game/Construction/BuildingArea.h"
#include "game/Construction/CleaningArea.h"

namespace Quellar::Scripts {

// Picks which of a site's two areas is live from the building model's state, and swaps them by
// switching their objects on and off. Both areas must be set, by SetAreas or through the visited
// fields, before InjectDependencies runs. That method injects the areas, reads the state, and then
// either waits for the cleaning area's completion event or goes on to the building at once. The
// event and a site already in progress share OnCleaningComplete, which sets the state before the
// swap.
CleanAndBuild& CleanAndBuild::SetAreas(CleaningArea* cleaning, BuildingArea* building) {
    m_cleaningArea.Reset(cleaning);
    m_buildingArea.Reset(building);
    return *this;
}

void CleanAndBuild::InjectDependencies(engine::Container& container) {
    Component::InjectDependencies(container);
    CleaningArea* cleaning = m_cleaningArea.Get();
    BuildingArea* building = m_buildingArea.Get();
    if (!cleaning || !building) {
        throw std::logic_error("CleanAndBuild on '" + GetObject().Name() + "' needs both of its areas");
    }
    // The building's record decides; the areas may sit below this object and wait their turn.
    container.InjectComponent(*building);
    container.InjectComponent(*cleaning);
    switch (building->Model().CurrentState()) {
        case ConstructionState::None: {
            cleaning->GetObject().SetActive(true);
            building->GetObject().SetActive(false);
            // The callback holds a checked reference instead of a bare this, so an event raised
            // once the site is gone does nothing.
            engine::Ref<CleanAndBuild> self(this);
            cleaning->OnCleaningCompleteEvent()
                .Subscribe([self] {
                    if (CleanAndBuild* site = self.Get()) {
                        site->OnCleaningComplete();
                    }
                })
                .AddTo(*this);
            break;
        }
        case ConstructionState::InProgress:
            // The state is InProgress already, so setting it again changes nothing and the event's
            // own path can be reused.
            OnCleaningComplete();
            break;
        case ConstructionState::Built:
            ActivateBuilding();
            break;
        default:
            throw std::out_of_range("CleanAndBuild: construction state " +
                                    std::to_string(static_cast<int>(building->Model().CurrentState())) +
                                    " is not known");
    }
}

void CleanAndBuild::OnCleaningComplete() {
    if (BuildingArea* building = m_buildingArea.Get()) {
        building->Model().StartBuild();
    }
    ActivateBuilding();
}

// Each area is checked on its own, so if one is gone the other is still switched.
void CleanAndBuild::ActivateBuilding() {
    CleaningArea* cleaning = m_cleaningArea.Get();
    BuildingArea* building = m_buildingArea.Get();
    if (cleaning) {
        cleaning->DisableAllDestroyables();
        cleaning->GetObject().SetActive(false);
    }
    if (building) {
        building->GetObject().SetActive(true);
    }
}

}  // namespace Quellar::Scripts
