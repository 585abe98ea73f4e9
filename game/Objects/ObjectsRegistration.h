// Registration of the sinkable objects' authored types and of the saucer's sink zones and tentacles.
#pragma once

namespace engine {
class TypeRegistry;
}  // namespace engine

namespace Quellar::Scripts {

void RegisterObjectsTypes(engine::TypeRegistry& types);

}  // namespace Quellar::Scripts
