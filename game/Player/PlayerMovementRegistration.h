// Registration of the saucer's flight and hover types.
#pragma once

namespace engine {
class TypeRegistry;
}

namespace Quellar::Scripts {

void RegisterPlayerMovementTypes(engine::TypeRegistry& types);

}  // namespace Quellar::Scripts
