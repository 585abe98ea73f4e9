// One place that hooks every game type into the data layer at start-up.
#pragma once

namespace engine {
class TypeRegistry;
}

namespace Quellar::Scripts {

/// Registers the game's components, configs and records under their content names, and the methods
/// that authored event lists may call (once per process).
void RegisterGameTypes(engine::TypeRegistry& types);

}  // namespace Quellar::Scripts
