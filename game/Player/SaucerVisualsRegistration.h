// Registration of the saucer's visual parts: beam, aura, model and move animations.
#pragma once

namespace engine {
class TypeRegistry;
}  // namespace engine

namespace Quellar::Scripts {

void RegisterSaucerVisualsTypes(engine::TypeRegistry& types);

}  // namespace Quellar::Scripts
