// The components of a field prop in the benchmarks: authored values, a reference inside the tree and a
// second component, as a crop or a crate of the bundled world carries them.
#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

namespace benchfield {

class Crop : public engine::Component {
public:
    float m_weight = 1;
    int m_xp = 0;
    std::string m_kind;
    engine::Ref<engine::SceneObject> m_anchor;
    template <class V>
    void VisitFields(V& v) {
        v("m_weight", m_weight);
        v("m_xp", m_xp);
        v("m_kind", m_kind);
        v("m_anchor", m_anchor);
    }
};

class Sway : public engine::Component {
public:
    glm::vec3 m_axis{0, 1, 0};
    float m_amount = 0;
    template <class V>
    void VisitFields(V& v) {
        v("m_axis", m_axis);
        v("m_amount", m_amount);
    }
};

}  // namespace benchfield
