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

namespace Quellar::Scripts {

void RegisterResourceTypes(engine::TypeRegistry& types) {
    types.Register<ProgressBar>();
    types.Register<CostElement>();
    types.Register<ResourceElement>();
    types.Register<ResourcesPanel>();
    types.Register<PrioritizeResources>();
    types.Register<ResourceParticlesPanel>();
    types.Register<FakeResourceParticlesPanel>();
    // BigResourcePanel is registered with the panels the level flow opens (LevelsRegistration).
}

}  // namespace Quellar::Scripts
