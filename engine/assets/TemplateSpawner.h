// Places an object template under its own object when injected: how a scene template pulls in others.
#pragma once

#include "engine/data/AssetRef.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Component.h"
#include "engine/base/Object.h"

namespace engine {

/// When a container injects it, instantiates `m_template` as a child of its object through that
/// container (so the new tree is injected too), with the template's authored local pose. Once only.
class TemplateSpawner : public Component {
public:
    void InjectDependencies(Container& container) override;

    /// The object made, or empty before injection (or once it is destroyed).
    SceneObject* Spawned() const { return m_spawned.Get(); }

    AssetRef<ObjectTemplate> m_template;

    template <class V>
    void VisitFields(V& v) {
        v("m_template", m_template);
    }

private:
    Ref<SceneObject> m_spawned;
};

}  // namespace engine
