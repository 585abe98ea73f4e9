// Registration of the task list panels and rows.
#pragma once

namespace engine {
class TypeRegistry;
}

namespace Quellar::Scripts {

/// Registers the task rows and task list panels (the expedition task panel is registered with the level
/// panels).
void RegisterTaskPanelTypes(engine::TypeRegistry& types);

}  // namespace Quellar::Scripts
