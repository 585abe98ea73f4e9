// Registration of the upgrade shop, the saucer-level purchase popup and the HUD price strip.
#pragma once

namespace engine {
class TypeRegistry;
}

namespace Quellar::Scripts {

void RegisterUpgradePanelTypes(engine::TypeRegistry& types);

}  // namespace Quellar::Scripts
