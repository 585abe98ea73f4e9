// Registration of the movement behaviours and speed configs.
#pragma once

namespace engine {
class TypeRegistry;
}

namespace Quellar::Scripts {

void RegisterMovementTypes(engine::TypeRegistry& types);

}  // namespace Quellar::Scripts
