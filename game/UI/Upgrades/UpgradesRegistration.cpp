// Registration of the upgrade panels.
#include "game/UI/Upgrades/UpgradesRegistration.h"

#include "engine/data/TypeRegistry.h"
#include "game/UI/Upgrades/TopUpgradeResourcesPanel.h"
#include "game/UI/Upgrades/UpgradeElement.h"
#include "game/UI/Upgrades/UpgradesPanel.h"
#include "game/UI/Upgrades/UpgradingAlienElement.h"
#include "game/UI/Upgrades/UpgradingAlienPanel.h"
#include "game/Upgrades/UpgradeTaskListener.h"

namespace Quellar::Scripts {

void RegisterUpgradePanelTypes(engine::TypeRegistry& types) {
    types.Register<UpgradesPanel>();
    types.Register<UpgradeElement>();
    types.Register<UpgradingAlienPanel>();
    types.Register<UpgradingAlienPanelAnchor>();
    types.Register<UpgradingAlienElement>();
    types.Register<TopUpgradeResourcesPanel>();
    types.Register<TopUpgradeResourceElement>();
    // The level component that shows the HUD strip while a task asks for a saucer level.
    types.Register<UpgradeTaskListener>();
}

}  // namespace Quellar::Scripts
