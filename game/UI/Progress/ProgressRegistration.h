// Registration of the HUD's level, expedition and win panels and the saucer's bars.
#pragma once

namespace engine {
class TypeRegistry;
}

namespace Quellar::Scripts {

void RegisterProgressTypes(engine::TypeRegistry& types);

}  // namespace Quellar::Scripts
