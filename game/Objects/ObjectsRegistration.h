// Registration of the sinkable objects' authored types.
#pragma once

namespace engine {
class TypeRegistry;
}  // namespace engine

namespace Quellar::Scripts {

void RegisterObjectsTypes(engine::TypeRegistry& types);

}  // namespace Quellar::Scripts
