// Registration of the navigation arrows, task navigations and the camera fly-to.
#pragma once

namespace engine {
class TypeRegistry;
}

namespace Quellar::Scripts {

void RegisterNavigationTypes(engine::TypeRegistry& types);

}  // namespace Quellar::Scripts
