// Registration of the task list panels and rows.
#include "game/UI/Tasks/TasksRegistration.h"

#include "engine/data/TypeRegistry.h"
#include "game/UI/Tasks/BaseTaskElement.h"
#include "game/UI/Tasks/TaskElement.h"
#include "game/UI/Tasks/TaskObjectiveText.h"
#include "game/UI/Tasks/TaskPanel.h"

namespace Quellar::Scripts {

// Hands the row base, objective text, row and panel classes to the given type registry, base row
// first, and keeps no state of its own.
void RegisterTaskPanelTypes(engine::TypeRegistry& types) {
    types.Register<BaseTaskElement>();
    types.Register<TaskObjectiveText>();
    types.Register<TaskElement>();
    types.Register<TaskPanel>();
}

}  // namespace Quellar::Scripts
