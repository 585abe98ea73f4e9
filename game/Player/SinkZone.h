// The beam's catch area: on every physics step it tells the sinkable things under the saucer that the beam is
// on them.
#pragma once

#include <vector>

#include "engine/base/Object.h"
#include "engine/core/Component.h"
#include "framework/Animators/AnimatorElement.h"
#include "game/Objects/ITriggerOnSinkZone.h"

namespace engine {
class Collider;
}  // namespace engine

namespace Quellar::Scripts {

class PlayerController;

/// Sits on the beam's trigger collider. Each physics step gathers the `Default` things whose colliders
/// stay in the trigger while the saucer may sink; at the next step it calls `OnSinkEnter` on each, the
/// highest body first, and empties the list. The list holds handles: a thing destroyed in between is
/// skipped.
class SinkZone : public engine::Component {
public:
    /// Room made for this many entries on creation.
    static constexpr std::size_t Capacity = 4096;

    SinkZone();

    void Initialize(PlayerController& player);
    PlayerController* Player() const { return m_playerController.Get(); }
    /// The things gathered since the last step was handled (gone ones read as null).
    const std::vector<engine::Ref<ITriggerOnSinkZone>>& TriggeredObjects() const {
        return m_triggeredObjects;
    }

    void InjectDependencies(engine::Container& container) override;
    void OnFixedUpdate() override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    template <class V>
    void VisitFields(V& v) {
        v("m_sinkAnimator", m_sinkAnimator);
    }

private:
    /// The thing on `other`'s object when it is of the beam's kind and the saucer may sink.
    ITriggerOnSinkZone* Accept(engine::Collider& other) const;

    engine::Ref<Corvane::AnimatorElement> m_sinkAnimator;
    engine::Ref<PlayerController> m_playerController;
    struct Entry {
        engine::Ref<ITriggerOnSinkZone> Object;
        float Height;
    };

    std::vector<engine::Ref<ITriggerOnSinkZone>> m_triggeredObjects;
    std::vector<Entry> m_entries;  // the step being handled, highest first
};

}  // namespace Quellar::Scripts
