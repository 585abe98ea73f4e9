// Registration of the construction sites, the rocket zone and their panels.
#pragma once

namespace engine {
class TypeRegistry;
}  // namespace engine

namespace Quellar::Scripts {

void RegisterConstructionTypes(engine::TypeRegistry& types);

}  // namespace Quellar::Scripts
