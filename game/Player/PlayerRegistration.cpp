// Registration of the saucer's authored types.
#include "game/Player/PlayerRegistration.h"

#include "engine/data/TypeRegistry.h"
#include "game/Player/PlayerConfig.h"
#include "game/Player/PlayerController.h"
#include "game/Player/PlayerInstaller.h"
#include "game/Player/PlayerLevelController.h"
#include "game/Player/PlayerTrigger.h"
#include "game/Player/ResourcesStashController.h"
#include "game/Player/SinkableObject.h"
#include "game/Player/SpiralController.h"
#include "game/Player/SpiralProperties.h"
#include "game/Player/SpiralSpline.h"
#include "game/UI/PlayerPanel.h"
#include "game/Upgrades/MonoUpgradeListener.h"

namespace Quellar::Scripts {

// Enters the saucer's config, controller, installer, trigger, spiral and upgrade-listener types in
// the registry it is given. It keeps no state of its own. PlayerMovement and the hover types are
// not in this list: RegisterPlayerMovementTypes adds them, so a registry needs both calls to know
// the whole saucer.
void RegisterPlayerTypes(engine::TypeRegistry& types) {
    types.Register<PlayerConfig>();
    types.Register<TentacleSinkZoneConfig>();
    types.Register<PlayerController>();
    types.Register<PlayerInstaller>();
    types.Register<PlayerLevelController>();
    types.Register<PlayerTrigger>();
    // Needs its own call although it shares a header with PlayerTrigger: it derives from Component
    // directly, not from that class.
    types.Register<MonoPlayerTrigger>();
    types.Register<ResourcesStashController>();
    types.Register<SpiralController>();
    types.Register<SpiralProperties>();
    types.Register<SpiralSpline>();
    types.Register<SinkableObject>();
    types.Register<MonoUpgradeListener>();
    types.Register<PlayerPanelAnchor>();
}

}  // namespace Quellar::Scripts
