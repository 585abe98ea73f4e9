// Registration of the HUD task panel and the level-end task panels.
#pragma once

namespace engine {
class TypeRegistry;
}

namespace Quellar::Scripts {

/// Registers the task rows and the level-end panels (`TopTaskPanel` itself is registered with the
/// panels the level flow opens).
void RegisterTaskHudTypes(engine::TypeRegistry& types);

}  // namespace Quellar::Scripts
