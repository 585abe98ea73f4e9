// Registration of loot, level gates and the upgrading alien.
#include "game/Objects/LootRegistration.h"

#include "engine/data/TypeRegistry.h"
#include "game/Objects/LootCrate.h"
#include "game/Objects/LootItem.h"
#include "game/Objects/MatchLevelObject.h"
#include "game/Objects/UpgradingAlien.h"

namespace Quellar::Scripts {

void RegisterLootTypes(engine::TypeRegistry& types) {
    types.Register<LootCrate>();
    types.Register<LootProgressAnchor>();
    types.Register<LootItem>();
    types.Register<MatchLevelObject>();
    types.Register<UpgradingAlien>();
}

}  // namespace Quellar::Scripts
