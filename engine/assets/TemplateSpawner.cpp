// Places an object template under its own object when injected.
#include "engine/assets/TemplateSpawner.h"

#include "engine/assets/Instantiate.h"
#include "engine/base/Log.h"
#include "engine/core/SceneObject.h"

namespace engine {

// An existing tree returns silently and only a missing template is logged, so injecting again adds
// no second tree. The new tree gets the same container, and this component's object as its parent.
void TemplateSpawner::InjectDependencies(Container& container) {
    Component::InjectDependencies(container);
    if (m_spawned || !m_template) {
        if (!m_template) {
            WriteLog(LogChannel::Warning,
                     "[engine::TemplateSpawner] '" + GetObject().Path() + "' has no template");
        }
        return;
    }
    m_spawned = Ref<SceneObject>(Instantiate(*m_template, container, GetScene(), &GetObject()));
}

}  // namespace engine
