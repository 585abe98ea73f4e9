// Registration of the construction sites, the rocket zone and their panels.
#include "game/Construction/ConstructionRegistration.h"

#include "engine/data/TypeRegistry.h"
#include "game/Construction/BuildingArea.h"
#include "game/Construction/CleanAndBuild.h"
#include "game/Construction/CleaningArea.h"
#include "game/Construction/ConstructionTaskController.h"
#include "game/Construction/ConstructionTaskListener.h"
#include "game/Construction/MonoTaskZone.h"
#include "game/Construction/WreckingArea.h"
#include "game/UI/Construction/ConstructionPanelAnchor.h"
#include "game/UI/Construction/InventoryPanel.h"
#include "game/UI/Construction/RequirementsElement.h"
#include "game/UI/Construction/ResourceRequirementsPanel.h"
#include "game/UI/Construction/TopConstructionResourceElement.h"
#include "game/UI/Construction/TopConstructionResourcesPanel.h"

namespace Quellar::Scripts {

// Registers the construction components and their panels with the given type registry, one call
// per type, and keeps no state of its own.
void RegisterConstructionTypes(engine::TypeRegistry& types) {
    // The type is passed as the template argument alone, with no name or options, so a further
    // construction type needs both its header above and a line of its own here.
    types.Register<ConstructionTaskController>();
    types.Register<ConstructionTaskListener>();
    types.Register<BuildingArea>();
    types.Register<CleaningArea>();
    types.Register<CleanAndBuild>();
    types.Register<WreckingArea>();
    types.Register<MonoTaskZone>();
    // Their panels.
    types.Register<ConstructionPanelAnchor>();
    types.Register<RequirementsElement>();
    types.Register<ResourceRequirementsPanel>();
    types.Register<TopConstructionResourceElement>();
    // The panel that ConstructionTaskListener opens through the UI controller while a matching
    // task is current.
    types.Register<TopConstructionResourcesPanel>();
    types.Register<InventoryPanel>();
}

}  // namespace Quellar::Scripts
