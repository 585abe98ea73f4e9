// Authoring markers: where a level keeps the containers and objects of one task's navigations.
#pragma once

#include <cstdint>

#include "engine/base/Object.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace Quellar::Scripts {

/// Names the root below which a task's container navigations are authored; no behaviour at run time.
class ContainersNavigationResolver : public engine::Component {
public:
    template <class V>
    void VisitFields(V& v) {
        v("m_searchRoot", m_searchRoot);
        v("m_taskID", m_taskID);
    }

private:
    engine::Ref<engine::Transform> m_searchRoot;
    std::int32_t m_taskID = 0;
};

/// Names the root below which a task's single-object navigations are authored; no behaviour at run time.
class SingleDestroyableNavigationResolver : public engine::Component {
public:
    template <class V>
    void VisitFields(V& v) {
        v("m_searchRoot", m_searchRoot);
        v("m_taskID", m_taskID);
    }

private:
    engine::Ref<engine::Transform> m_searchRoot;
    std::int32_t m_taskID = 0;
};

}  // namespace Quellar::Scripts
