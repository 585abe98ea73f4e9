// The renderers of a model, authored on its object.
#pragma once

#include "engine/core/Component.h"
#include "engine/data/TypeRegistry.h"
#include "engine/render/MeshRenderer.h"
#include "framework/Utils/ComponentsContainer.h"

namespace Corvane {

/// Holds an authored list of the mesh renderers of a model, for effects that touch all their materials.
class RenderersContainer : public engine::Component {
public:
    ComponentsContainer<engine::MeshRenderer>& Container() { return m_container; }
    const ComponentsContainer<engine::MeshRenderer>& Container() const { return m_container; }

    template <class V>
    void VisitFields(V& v) {
        v("m_container", m_container);
    }

private:
    ComponentsContainer<engine::MeshRenderer> m_container;
};

/// Registers the utilities' types that content names (`RenderersContainer`).
void RegisterContainerTypes(engine::TypeRegistry& types);

}  // namespace Corvane
