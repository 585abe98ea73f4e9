// Registration of the saucer's authored types.
#pragma once

namespace engine {
class TypeRegistry;
}

namespace Quellar::Scripts {

void RegisterPlayerTypes(engine::TypeRegistry& types);

}  // namespace Quellar::Scripts
