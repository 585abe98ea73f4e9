// Registration of the zone types.
#pragma once

namespace engine {
class TypeRegistry;
}

namespace Quellar::Scripts {

/// Registers the zone controller, installer, event listener and zone task panel.
void RegisterZoneTypes(engine::TypeRegistry& types);

}  // namespace Quellar::Scripts
