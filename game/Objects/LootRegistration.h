// Registration of loot crates and items, level gates and the upgrading alien.
#pragma once

namespace engine {
class TypeRegistry;
}

namespace Quellar::Scripts {

void RegisterLootTypes(engine::TypeRegistry& types);

}  // namespace Quellar::Scripts
