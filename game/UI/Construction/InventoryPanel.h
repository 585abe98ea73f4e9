// The inventory screen: a cell for every currency the player owns.
#pragma once

#include <vector>

#include "engine/assets/ObjectTemplate.h"
#include "engine/base/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/data/AssetRef.h"
#include "framework/UI/IUIPanel.h"
#include "framework/UI/UIButton.h"
#include "framework/UI/UIPanel.h"
#include "game/GameResources/CurrencyType.h"

namespace engine {
class Container;
}

namespace Quellar::Scripts {

class GameResourcesConfig;
class GameResourcesController;
class InventoryElement;

/// Builds itself when it starts: one `InventoryElement` per counted currency, in the wallet's order,
/// under the common parent unless skipped, or under the unique parent when listed unique (a unique
/// currency is always skipped from the common list). A parent with no cell is switched off.
class InventoryPanel : public Corvane::UIPanel, public Corvane::IHasExitButtons {
public:
    std::vector<Corvane::UIButton*> ExitButtons() const override;
    bool AnimatedExit() const override { return true; }
    bool IsExiting() const override { return m_isExiting; }
    void SetIsExiting(bool exiting) override { m_isExiting = exiting; }
    void PreExit(Corvane::UIButton& exitButton) override { (void)exitButton; }

    const std::vector<engine::Ref<InventoryElement>>& CommonElements() const {
        return commonInventoryElements;
    }
    const std::vector<engine::Ref<InventoryElement>>& UniqueElements() const {
        return uniqueInventoryElements;
    }
    engine::SceneObject* CommonParent() const { return commonElementsParent.Get(); }
    engine::SceneObject* UniqueParent() const { return uniqueElementsParent.Get(); }

    void InjectDependencies(engine::Container& container) override;
    void OnStarted() override;

    template <class V>
    void VisitFields(V& v) {
        UIPanel::VisitFields(v);
        v("exitButtons", exitButtons);
        v("inventoryElementPrefab", inventoryElementPrefab);
        v("commonElementsParent", commonElementsParent);
        v("uniqueElementsParent", uniqueElementsParent);
        v("resourcesToSkip", resourcesToSkip);
        v("uniqueResources", uniqueResources);
    }

private:
    InventoryElement* Instantiate(engine::SceneObject& parent);

    std::vector<engine::Ref<Corvane::UIButton>> exitButtons;
    engine::AssetRef<engine::ObjectTemplate> inventoryElementPrefab;
    engine::Ref<engine::SceneObject> commonElementsParent;
    engine::Ref<engine::SceneObject> uniqueElementsParent;
    std::vector<CurrencyType> resourcesToSkip;
    std::vector<CurrencyType> uniqueResources;
    engine::Ref<engine::Container> container;
    engine::Ref<GameResourcesController> resourcesController;
    engine::Ref<GameResourcesConfig> gameResourcesConfig;
    std::vector<engine::Ref<InventoryElement>> commonInventoryElements;
    std::vector<engine::Ref<InventoryElement>> uniqueInventoryElements;
    bool m_isExiting = false;
};

}  // namespace Quellar::Scripts
