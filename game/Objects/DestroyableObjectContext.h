// What sinking one object yields: its kind, its weight for tasks, its experience and its price.
#pragma once

#include <cstdint>

#include "game/Entities/EntityGroup.h"

namespace Quellar::Scripts {

/// The yield of one sinkable object. With `EntityGroup`, `EntityID` names the kind of object for
/// tasks, sprites and currencies; `Weight` is the amount of the saucer's `Collect` task signal, `XP`
/// the experience it adds and `Cost` the amount of the currency the entity catalogue gives the kind.
struct DestroyableObjectContext {
    Quellar::Scripts::EntityGroup EntityGroup = Quellar::Scripts::EntityGroup::DestroyableObjects;
    std::int32_t EntityID = 0;
    float Weight = 0.0f;
    std::int32_t XP = 0;
    float Cost = 0.0f;

    bool operator==(const DestroyableObjectContext&) const = default;

    template <class V>
    void VisitFields(V& v) {
        v("EntityGroup", EntityGroup);
        v("EntityID", EntityID);
        v("Weight", Weight);
        v("XP", XP);
        v("Cost", Cost);
    }
};

}  // namespace Quellar::Scripts
