// Registration of the level records and configs.
#pragma once

namespace engine {
class TypeRegistry;
}

namespace Quellar::Scripts {

/// The level configs, the per-level configs they name, the level components and the records a level
/// save holds by type.
void RegisterLevelTypes(engine::TypeRegistry& types);

}  // namespace Quellar::Scripts
