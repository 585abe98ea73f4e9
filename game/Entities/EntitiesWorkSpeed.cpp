// Work speeds.
#include "game/Entities/EntitiesWorkSpeed.h"

namespace Quellar::Scripts {

// Names each work speed after its entity on load and finds speeds by id. The catalogue's index
// must be built first, or the names read "ID not found".
void EntitiesWorkSpeed::OnLoaded() {
    const EntitiesDatabase* entities = entitiesDatabase.Get();
    for (WorkSpeed& speed : workSpeeds) {
        const DestroyableObjectEntity* entity =
            entities ? entities->TryGetDestroyableEntity(speed.ID) : nullptr;
        speed.Name = entity ? entity->Name : "ID not found";
    }
}

// The first entry with the id wins; an id without one gets 1.0.
float EntitiesWorkSpeed::GetWorkSpeed(int id) const {
    for (const WorkSpeed& speed : workSpeeds) {
        if (speed.ID == id) {
            return speed.Speed;
        }
    }
    return 1.0f;
}

}  // namespace Quellar::Scripts
