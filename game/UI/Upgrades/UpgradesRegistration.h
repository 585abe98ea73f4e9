// Registration of the upgrade shop, the saucer-level purchase popup, the HUD price strip and its listener.
#pragma once

namespace engine {
class TypeRegistry;
}

namespace Quellar::Scripts {

void RegisterUpgradePanelTypes(engine::TypeRegistry& types);

}  // namespace Quellar::Scripts
