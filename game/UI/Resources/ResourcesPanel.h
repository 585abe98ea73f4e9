// A row of HUD counters.
#pragma once

#include <utility>
#include <vector>

#include "engine/assets/ObjectTemplate.h"
#include "engine/base/Object.h"
#include "engine/data/AssetRef.h"
#include "engine/reactive/ReadOnlyProperty.h"
#include "framework/GameResources/IGameResource.h"
#include "framework/UI/UIPanel.h"
#include "game/GameResources/CurrencyType.h"
#include "game/UI/Resources/IHasResources.h"
#include "game/UI/Resources/ResourceElement.h"

namespace Quellar::Scripts {

/// Its counters are the `ResourceElement` children of `m_resourcesParent`, in child order. With
/// `m_autoInstantiate` it makes one counter per currency of `m_resourcesToShow` when injected.
class ResourcesPanel : public Corvane::UIPanel, public IHasResources {
public:
    using ReactivePair = std::pair<CurrencyType, engine::ReadOnlyProperty<float>>;
    using FloatPair = std::pair<CurrencyType, Corvane::IGameResource<float>*>;

    void InjectDependencies(engine::Container& container) override;
    void OnInjected() override { Initialize(); }
    /// Makes the counters of `m_resourcesToShow` when `m_autoInstantiate` is set.
    void Initialize();

    /// One counter per currency of `m_resourcesToShow`, bound to the game currencies.
    void InstantiateResources();
    /// One counter per pair, bound to the reactive value.
    std::vector<ResourceElement*> InstantiateResources(const std::vector<ReactivePair>& resources);
    /// One counter per pair, bound to the float resource (a null one is skipped).
    std::vector<ResourceElement*> InstantiateResources(const std::vector<FloatPair>& resources);

    bool TryGetResource(CurrencyType type, UIResourceContext& context) const override;

    /// The counters, in child order (valid within the call).
    std::vector<ResourceElement*> ResourceElements() const;
    Corvane::SetAnimator* ResourcesParent() const { return m_resourcesParent.Get(); }
    const std::vector<CurrencyType>& ResourcesToShow() const { return m_resourcesToShow; }

    template <class V>
    void VisitFields(V& v) {
        Corvane::UIPanel::VisitFields(v);
        v("m_resourcePrefab", m_resourcePrefab);
        v("m_resourcesParent", m_resourcesParent);
        v("m_resourcesToShow", m_resourcesToShow);
        v("m_autoInstantiate", m_autoInstantiate);
    }

private:
    /// A new counter under the parent, injected, added as the parent's child element; null (logged)
    /// without a template, parent or container.
    ResourceElement* Instantiate();

    engine::AssetRef<engine::ObjectTemplate> m_resourcePrefab;
    engine::Ref<Corvane::SetAnimator> m_resourcesParent;
    std::vector<CurrencyType> m_resourcesToShow;
    bool m_autoInstantiate = false;
    engine::Ref<engine::Container> m_diContainer;
};

}  // namespace Quellar::Scripts
