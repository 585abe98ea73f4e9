// Scene and object contexts.
#include "engine/di/Context.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace engine {

void Context::RunWith(Container* parent, SceneObject& root) {
    m_container = std::make_unique<Container>(parent, GetObject().Name());
    // A disposer, not `OnDestroyed`: it runs also when the context's object never went live.
    AddDisposer([this] { m_container->Dispose(); });
    for (IInstaller* installer : GetObject().GetComponents<IInstaller>()) {
        m_container->Install(*installer);
    }
    m_container->Start();
    m_container->InjectObject(root);
}

void SceneContext::Run(Container* project) {
    if (HasRun()) {
        return;
    }
    // The context's own tree first, then every other root in order.
    SceneObject* top = &GetObject();
    while (top->Parent() != nullptr) {
        top = top->Parent();
    }
    RunWith(project, *top);
    for (const auto& root : GetScene().Roots()) {
        if (root.get() != top && root.get() != &GetScene().StagingRoot()) {
            GetContainer()->InjectObject(*root);
        }
    }
}

void ObjectContext::Run() {
    if (HasRun()) {
        return;
    }
    RunWith(m_parent, GetObject());
}

void ObjectContext::OnParentInjects(Container& parent) {
    m_parent = &parent;
    if (m_runOnInject) {
        Run();
    }
}

}  // namespace engine
