// The idle world sound objects, waiting to be reused.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/base/Object.h"
#include "framework/Audio/AudioEntity.h"

namespace engine {
class Transform;
}

namespace Corvane {

/// Idle sound objects sit under the pool's object, inactive, in the order they came back. The pool only
/// grows; an idle object destroyed from outside is skipped.
class AudioPool : public engine::Component {
public:
    /// True when an idle object is there.
    bool IsEntityAvailable();
    /// Removes and returns the first idle object; null when none is there.
    AudioEntity* GetEntityFromPool();
    /// Moves the object of `entityTransform` under the pool, appends its `AudioEntity` to the idle list
    /// and deactivates it (which stops what it plays). An object without an `AudioEntity` is refused with
    /// `std::invalid_argument`.
    void AddToPool(engine::Transform& entityTransform);

    size_t IdleCount();

    template <class V>
    void VisitFields(V& v) {
        v("m_entitiesList", m_entitiesList);
    }

private:
    void DropDead();

    std::vector<engine::Ref<AudioEntity>> m_entitiesList;
};

}  // namespace Corvane
