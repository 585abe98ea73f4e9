// Flipping an object's active state.
#include "game/Utils/ObjectToggle.h"

#include "engine/core/SceneObject.h"

namespace Quellar::Scripts {

void ObjectToggle::Toggle() {
    engine::SceneObject& object = GetObject();
    object.SetActive(!object.ActiveSelf());
}

}  // namespace Quellar::Scripts
