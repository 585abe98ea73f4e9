// Registration of the navigation arrows, task navigations and the camera fly-to.
#include "game/Navigation/NavigationRegistration.h"

#include "engine/data/TypeRegistry.h"
#include "game/Navigation/CameraNavigationController.h"
#include "game/Navigation/GameEventNavigation.h"
#include "game/Navigation/NavigationArrow.h"
#include "game/Navigation/NavigationController.h"
#include "game/Navigation/NavigationResolvers.h"
#include "game/Navigation/PlayerNavigationController.h"
#include "game/Navigation/TaskAttentionSign.h"
#include "game/Navigation/TaskDestroyablesNavigation.h"
#include "game/Navigation/TaskNavigation.h"
#include "game/Navigation/TaskObjectivesNavigationResolver.h"
#include "game/Navigation/TaskSingleDestroyableNavigation.h"
// The fields name these kinds: their full types are needed where the fields are read.
#include "game/Levels/LevelInstaller.h"
#include "game/Objects/DefaultDestroyObject.h"
#include "game/Objects/DestroyableObjectsContainer.h"

namespace Quellar::Scripts {

// Hands the navigation components to the type registry, one call per type. Register is a template
// over the class, so each header is included here and each class must be complete, together with
// the types its fields refer to. The function keeps no state and only adds to the registry it is
// given.
void RegisterNavigationTypes(engine::TypeRegistry& types) {
    types.Register<NavigationController>();
    types.Register<NavigationArrow>();
    types.Register<PlayerNavigationController>();
    types.Register<TaskDestroyablesNavigation>();
    types.Register<TaskSingleDestroyableNavigation>();
    types.Register<TaskAttentionSign>();
    types.Register<TaskObjectivesNavigationResolver>();
    types.Register<GameEventNavigation>();
    types.Register<CameraNavigationController>();
    types.Register<TaskNavigation>();
    // These two are markers without run-time behaviour; they are registered like the rest because
    // they too carry authored fields, a search root and a task ID.
    types.Register<ContainersNavigationResolver>();
    types.Register<SingleDestroyableNavigationResolver>();
}

}  // namespace Quellar::Scripts
