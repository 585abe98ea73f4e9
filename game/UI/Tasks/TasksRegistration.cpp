// Registration of the task list panels and rows.
#include "game/UI/Tasks/TasksRegistration.h"

#include "engine/data/TypeRegistry.h"
#include "game/UI/Tasks/BaseTaskElement.h"

namespace Quellar::Scripts {

void RegisterTaskPanelTypes(engine::TypeRegistry& types) {
    types.Register<BaseTaskElement>();
}

}  // namespace Quellar::Scripts
