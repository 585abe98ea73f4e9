// The beam's catch area.
#include "game/Player/SinkZone.h"

#include <algorithm>
#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/physics/Collider.h"
#include "game/Player/PlayerController.h"

namespace Quellar::Scripts {

// Trigger callbacks fill a list of handles between physics steps, and OnFixedUpdate turns it into
// a height-ordered queue and drains it. Accept is the shared gate for entering and leaving the
// list. The player handle must be set, by injection or by Initialize, before anything gets through
// that gate. Gathering and telling use separate buffers, so callbacks that arrive during the
// telling change only the list for the next step.
SinkZone::SinkZone() {
    m_triggeredObjects.reserve(Capacity);
    m_entries.reserve(Capacity);
}

void SinkZone::InjectDependencies(engine::Container& container) {
    Component::InjectDependencies(container);
    if (PlayerController* player = container.TryResolve<PlayerController>()) {
        Initialize(*player);
    }
}

void SinkZone::Initialize(PlayerController& player) {
    m_playerController.Reset(&player);
}

// Null covers every refusal: no player, a saucer that may not sink now, no such component on the
// collider's object, or a sink type other than Default.
ITriggerOnSinkZone* SinkZone::Accept(engine::Collider& other) const {
    const PlayerController* player = m_playerController.Get();
    if (!player || !player->AvailableToSink()) {
        return nullptr;
    }
    ITriggerOnSinkZone* object = other.GetObject().GetComponent<ITriggerOnSinkZone>();
    return object && object->Type() == SinkType::Default ? object : nullptr;
}

void SinkZone::OnTriggerStay(engine::Collider& other) {
    if (ITriggerOnSinkZone* object = Accept(other)) {
        m_triggeredObjects.emplace_back(object);
    }
}

void SinkZone::OnTriggerExit(engine::Collider& other) {
    if (!m_sinkAnimator) {
        return;
    }
    if (ITriggerOnSinkZone* object = Accept(other)) {
        auto found =
            std::find_if(m_triggeredObjects.begin(), m_triggeredObjects.end(),
                         [object](const engine::Ref<ITriggerOnSinkZone>& entry) { return entry == object; });
        if (found != m_triggeredObjects.end()) {
            m_triggeredObjects.erase(found);
        }
    }
}

void SinkZone::OnFixedUpdate() {
    if (m_triggeredObjects.empty()) {
        return;
    }
    // The list is emptied before anyone is told (a sink switches colliders off, whose exits reach this
    // zone at once). Both buffers keep their room, so a step allocates nothing.
    m_entries.clear();
    for (const engine::Ref<ITriggerOnSinkZone>& object : m_triggeredObjects) {
        ITriggerOnSinkZone* alive = object.GetAlive();
        engine::Transform* target = alive ? alive->Target() : nullptr;
        if (target) {
            // The height is copied once, so the sort compares fixed numbers; heights 2, 7 and 4
            // are told in the order 7, 4, 2.
            m_entries.push_back({object, target->Position().y});
        }
    }
    m_triggeredObjects.clear();
    std::sort(m_entries.begin(), m_entries.end(),
              [](const Entry& a, const Entry& b) { return a.Height > b.Height; });
    for (const Entry& entry : m_entries) {
        // Fetched anew for each entry, because OnSinkEnter may lead to the loss of the player or
        // of a later entry. A lost player ends the round, a lost object only its own turn.
        PlayerController* player = m_playerController.Get();
        if (!player) {
            break;
        }
        if (ITriggerOnSinkZone* alive = entry.Object.GetAlive()) {
            alive->OnSinkEnter(*player, nullptr);
        }
    }
    m_entries.clear();
}

}  // namespace Quellar::Scripts
