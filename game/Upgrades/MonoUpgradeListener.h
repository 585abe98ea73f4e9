// Scene objects that appear when the saucer reaches a given stage.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Object.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "game/Upgrades/UpgradeConfig.h"

namespace Quellar::Scripts {

/// `OnUpgrade` activates every object of `m_objects` when the stage equals `m_showAt`. Nothing calls it yet.
class MonoUpgradeListener : public engine::Component {
public:
    void OnUpgrade(const UpgradeEventData& data) {
        if (data.Stage != m_showAt) {
            return;
        }
        for (const engine::Ref<engine::SceneObject>& ref : m_objects) {
            if (engine::SceneObject* object = ref.Get()) {
                object->SetActive(true);
            }
        }
    }

    template <class V>
    void VisitFields(V& v) {
        v("m_showAt", m_showAt);
        v("m_objects", m_objects);
    }

private:
    std::int32_t m_showAt = 0;
    std::vector<engine::Ref<engine::SceneObject>> m_objects;
};

}  // namespace Quellar::Scripts
