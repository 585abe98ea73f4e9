// The inventory screen.
#include "game/UI/Construction/InventoryPanel.h"

#include <algorithm>

#include "engine/assets/Instantiate.h"
#include "engine/base/Log.h"
#include "engine/di/Container.h"
#include "game/Entities/SpriteDatabase.h"
#include "game/GameResources/GameResourcesConfig.h"
#include "game/GameResources/GameResourcesController.h"
#include "game/UI/WorldPanels/InventoryElement.h"

namespace Quellar::Scripts {

namespace {
// Fills the inventory screen with cells once, when the panel starts. OnStarted walks the
// controller's currencies, sorts each into the common or unique group by the two authored lists,
// and has Instantiate build its cell under that group's parent. Dependencies must be injected
// before that, because without the controller there is nothing to list. The cells created are
// remembered per group, and the groups' emptiness finally decides which parents are shown.
bool Listed(const std::vector<CurrencyType>& list, CurrencyType type) {
    return std::find(list.begin(), list.end(), type) != list.end();
}
}  // namespace

std::vector<Corvane::UIButton*> InventoryPanel::ExitButtons() const {
    std::vector<Corvane::UIButton*> buttons;
    for (const engine::Ref<Corvane::UIButton>& button : exitButtons) {
        // References that no longer yield a button are left out, so callers receive no null
        // pointers.
        if (Corvane::UIButton* live = button.Get()) {
            buttons.push_back(live);
        }
    }
    return buttons;
}

void InventoryPanel::InjectDependencies(engine::Container& di) {
    UIPanel::InjectDependencies(di);
    // Kept because every cell is later instantiated with this container.
    container.Reset(&di);
    resourcesController.Reset(di.TryResolve<GameResourcesController>());
    gameResourcesConfig.Reset(di.TryResolve<GameResourcesConfig>());
}

InventoryElement* InventoryPanel::Instantiate(engine::SceneObject& parent) {
    const engine::ObjectTemplate* prefab = inventoryElementPrefab.Get();
    engine::Container* di = container.Get();
    // Without a template or container no cell is built and nothing is logged; OnStarted then just
    // moves on to the next currency.
    if (!prefab || !di) {
        return nullptr;
    }
    engine::SceneObject& object = engine::Instantiate(*prefab, *di, GetScene(), &parent);
    InventoryElement* element = object.GetComponent<InventoryElement>();
    if (!element) {
        // The object already sits under the parent, so it is removed rather than left there as a
        // cell nobody fills.
        object.Destroy();
        engine::WriteLog(engine::LogChannel::Error, "InventoryPanel: the cell template '" +
                                                        prefab->Address() + "' has no InventoryElement");
    }
    return element;
}

void InventoryPanel::OnStarted() {
    // Unique currencies join the skip list so that the first test in the loop below cannot claim
    // them as common. The check keeps one that is in both lists from being added twice.
    for (const CurrencyType unique : uniqueResources) {
        if (!Listed(resourcesToSkip, unique)) {
            resourcesToSkip.push_back(unique);
        }
    }
    GameResourcesController* resources = resourcesController.Get();
    if (!resources) {
        engine::WriteLog(engine::LogChannel::Error, "InventoryPanel: no GameResourcesController to list");
        return;
    }
    const GameResourcesConfig* config = gameResourcesConfig.Get();
    for (Corvane::IntGameResource* resource : resources->Currencies()) {
        const std::optional<CurrencyType> type = resources->GetTypeOf(*resource);
        // Without a type a currency can be matched neither to the lists nor to a sprite.
        if (!type) {
            continue;
        }
        engine::SceneObject* parent = nullptr;
        std::vector<engine::Ref<InventoryElement>>* list = nullptr;
        // With A skipped and B unique, the merged skip list holds A and B: C goes to the common
        // parent, B to the unique one, and A gets no cell.
        if (!Listed(resourcesToSkip, *type)) {
            parent = commonElementsParent.Get();
            list = &commonInventoryElements;
        } else if (Listed(uniqueResources, *type)) {
            parent = uniqueElementsParent.Get();
            list = &uniqueInventoryElements;
        }
        if (!parent || !list) {
            continue;
        }
        if (InventoryElement* element = Instantiate(*parent)) {
            // GetSprite is called only once both settings and a sprite database are known to
            // exist; otherwise the cell is still created, with a null sprite.
            const engine::Sprite* sprite =
                config && config->FindSettings(*type) && config->GetSpriteDatabase()
                    ? config->GetSprite(*type).GetImage()
                    : nullptr;
            element->Initialize(*resource, sprite);
            list->emplace_back(element);
        }
    }
    // Decided after the loop because it depends on the cells really created, not on the currencies
    // found.
    if (engine::SceneObject* common = commonElementsParent.Get()) {
        common->SetActive(!commonInventoryElements.empty());
    }
    if (engine::SceneObject* unique = uniqueElementsParent.Get()) {
        unique->SetActive(!uniqueInventoryElements.empty());
    }
}

}  // namespace Quellar::Scripts
