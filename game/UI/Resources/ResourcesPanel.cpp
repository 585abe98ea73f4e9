// The row of HUD counters.
#include "game/UI/Resources/ResourcesPanel.h"

#include "engine/assets/Instantiate.h"
#include "engine/base/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Container.h"

namespace Quellar::Scripts {

// Builds counters from a template under one parent and finds them again by currency. The public
// builders differ in the source they bind, but all go through Instantiate and then call the
// matching setup on the new element. Lookups read the parent's children afresh and keep no list,
// so the hierarchy is the single record of which counters exist. The container must be injected
// before anything is built.
void ResourcesPanel::InjectDependencies(engine::Container& container) {
    Corvane::UIPanel::InjectDependencies(container);
    // Kept because counters can be built long after injection, and each one is created with this
    // container.
    m_diContainer.Reset(&container);
}

void ResourcesPanel::Initialize() {
    if (m_autoInstantiate) {
        InstantiateResources();
    }
}

ResourceElement* ResourcesPanel::Instantiate() {
    const engine::ObjectTemplate* prefab = m_resourcePrefab.Get();
    Corvane::SetAnimator* parent = m_resourcesParent.Get();
    engine::Container* container = m_diContainer.Get();
    if (!prefab || !parent || !container) {
        engine::WriteLog(engine::LogChannel::Error,
                         "ResourcesPanel on '" + GetObject().Name() +
                             "' needs a counter template, a parent and a container");
        return nullptr;
    }
    engine::SceneObject& object = engine::Instantiate(*prefab, *container, GetScene(), &parent->GetObject());
    ResourceElement* element = object.GetComponent<ResourceElement>();
    if (!element) {
        engine::WriteLog(engine::LogChannel::Error, "ResourcesPanel: the counter template '" +
                                                        prefab->Address() + "' has no ResourceElement");
        // Removes the object just made, so a wrong template leaves nothing behind in the row.
        object.Destroy();
        return nullptr;
    }
    // The object already sits under the parent in the scene; this also adds the element to the
    // parent animator's own children.
    parent->AddChild(*element);
    return element;
}

void ResourcesPanel::InstantiateResources() {
    // Existing counters are not cleared and duplicates are not merged, so a second call or a
    // repeated type adds further counters.
    for (const CurrencyType type : m_resourcesToShow) {
        if (ResourceElement* element = Instantiate()) {
            element->Setup(type);
        }
    }
}

std::vector<ResourceElement*> ResourcesPanel::InstantiateResources(
    const std::vector<ReactivePair>& resources) {
    std::vector<ResourceElement*> made;
    for (const auto& [type, reactive] : resources) {
        if (ResourceElement* element = Instantiate()) {
            element->SetupWithReactive(type, reactive);
            // Holds only the counters that were made, so after a failure the result is shorter
            // than the input and its indices no longer line up with it.
            made.push_back(element);
        }
    }
    return made;
}

std::vector<ResourceElement*> ResourcesPanel::InstantiateResources(const std::vector<FloatPair>& resources) {
    std::vector<ResourceElement*> made;
    for (const auto& [type, resource] : resources) {
        // Tested before Instantiate, so a null resource does not leave an unbound counter in the
        // row.
        if (!resource) {
            continue;
        }
        if (ResourceElement* element = Instantiate()) {
            element->SetupWithResource(type, *resource);
            made.push_back(element);
        }
    }
    return made;
}

std::vector<ResourceElement*> ResourcesPanel::ResourceElements() const {
    std::vector<ResourceElement*> elements;
    Corvane::SetAnimator* parent = m_resourcesParent.Get();
    if (!parent) {
        return elements;
    }
    // Looks at direct children only, and also picks up counters that were not made by this panel.
    for (const auto& child : parent->GetObject().Children()) {
        if (ResourceElement* element = child->GetComponent<ResourceElement>()) {
            elements.push_back(element);
        }
    }
    return elements;
}

bool ResourcesPanel::TryGetResource(CurrencyType type, UIResourceContext& context) const {
    for (ResourceElement* element : ResourceElements()) {
        // The first match in child order wins when two counters show the same type.
        if (element->Type() == type) {
            context = element->ResourceContext();
            return true;
        }
    }
    // Overwrites whatever the caller passed in, so a failed lookup leaves no old scroller or
    // target in the context.
    context = UIResourceContext{};
    return false;
}

}  // namespace Quellar::Scripts
