// The inventory cell.
#include "game/UI/WorldPanels/InventoryElement.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "game/GameResources/GameResourcesConfig.h"

namespace Quellar::Scripts {

// Binds a cell to a resource, so that each reported change updates the cell's count, visibility
// and text.
void InventoryElement::Initialize(Corvane::IGameResource<std::int32_t>& resource,
                                  const engine::Sprite* sprite) {
    gameResource.Bind(*this, resource, [this](const Corvane::GameResourceEventArgs<std::int32_t>& args) {
        Apply(args.PostActionAmount);
    });
    if (engine::UiImage* image = icon.Get(); image && sprite) {
        image->SetSprite(*sprite);
    }
    // Shows the amount held now, without waiting for the first change.
    Apply(resource.Amount());
}

void InventoryElement::Apply(std::int32_t amount) {
    count = amount;
    GetObject().SetActive(amount > 0);
    // At 0 or below the text keeps its last number, out of sight because the cell is inactive.
    if (amount > 0) {
        if (engine::Text* text = tmp_Text.Get()) {
            text->SetText(std::to_string(count));
        }
    }
}

}  // namespace Quellar::Scripts
