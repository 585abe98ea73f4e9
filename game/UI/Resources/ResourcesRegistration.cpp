// Registration of the HUD's currency counters, reward effects and world progress panels.
#include "game/UI/Resources/ResourcesRegistration.h"

#include "engine/data/TypeRegistry.h"
#include "game/UI/Resources/CostElement.h"
#include "game/UI/Resources/FakeResourceParticlesPanel.h"
#include "game/UI/Resources/PrioritizeResources.h"
#include "game/UI/Resources/ProgressBar.h"
#include "game/UI/Resources/ResourceElement.h"
#include "game/UI/Resources/ResourceParticlesPanel.h"
#include "game/UI/Resources/ResourcesPanel.h"
#include "game/UI/WorldPanels/CircleProgressPanel.h"
#include "game/UI/WorldPanels/DestroyProgressPanel.h"
#include "game/UI/WorldPanels/InventoryElement.h"
#include "game/UI/WorldPanels/RegressBar.h"

namespace Quellar::Scripts {

void RegisterResourceTypes(engine::TypeRegistry& types) {
    types.Register<ProgressBar>();
    types.Register<CostElement>();
    types.Register<ResourceElement>();
    types.Register<ResourcesPanel>();
    types.Register<PrioritizeResources>();
    types.Register<ResourceParticlesPanel>();
    types.Register<FakeResourceParticlesPanel>();
    // World progress panels and small cells.
    types.Register<DestroyProgressPanel>();
    types.Register<CircleProgressPanel>();
    types.Register<InventoryElement>();
    types.Register<RegressBar>();
    // BigResourcePanel is registered with the panels the level flow opens (LevelsRegistration).
}

}  // namespace Quellar::Scripts
