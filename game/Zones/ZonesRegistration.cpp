// Registration of the zone types.
#include "game/Zones/ZonesRegistration.h"

#include "engine/data/TypeRegistry.h"
#include "game/Zones/ZoneController.h"
#include "game/Zones/ZoneEventListener.h"
#include "game/Zones/ZoneInstaller.h"
#include "game/Zones/ZoneTasksPanel.h"

namespace Quellar::Scripts {

// Passes four zone classes, the controller, installer, event listener and tasks panel, to the
// given registry one after another; it keeps no state of its own.
void RegisterZoneTypes(engine::TypeRegistry& types) {
    types.Register<ZoneController>();
    types.Register<ZoneInstaller>();
    types.Register<ZoneEventListener>();
    types.Register<ZoneTasksPanel>();
}

}  // namespace Quellar::Scripts
