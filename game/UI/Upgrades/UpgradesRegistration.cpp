// Registration of the upgrade panels.
#include "game/UI/Upgrades/UpgradesRegistration.h"

#include "engine/data/TypeRegistry.h"
#include "game/UI/Upgrades/TopUpgradeResourcesPanel.h"
#include "game/UI/Upgrades/UpgradeElement.h"
#include "game/UI/Upgrades/UpgradesPanel.h"
#include "game/UI/Upgrades/UpgradingAlienElement.h"
#include "game/UI/Upgrades/UpgradingAlienPanel.h"

namespace Quellar::Scripts {

void RegisterUpgradePanelTypes(engine::TypeRegistry& types) {
    types.Register<UpgradesPanel>();
    types.Register<UpgradeElement>();
    types.Register<UpgradingAlienPanel>();
    types.Register<UpgradingAlienPanelAnchor>();
    types.Register<UpgradingAlienElement>();
    types.Register<TopUpgradeResourcesPanel>();
    types.Register<TopUpgradeResourceElement>();
}

}  // namespace Quellar::Scripts
