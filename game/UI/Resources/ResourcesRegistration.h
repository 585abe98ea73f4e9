// Registration of the HUD's currency counters, reward effects and world progress panels.
#pragma once

namespace engine {
class TypeRegistry;
}

namespace Quellar::Scripts {

/// Registers the types of game/UI/Resources and game/UI/WorldPanels that content names.
void RegisterResourceTypes(engine::TypeRegistry& types);

}  // namespace Quellar::Scripts
