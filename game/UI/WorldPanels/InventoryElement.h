// An icon-and-count cell of the inventory screen.
#pragma once

#include <cstdint>

#include "engine/base/Object.h"
#include "engine/core/Component.h"
#include "engine/data/AssetRef.h"
#include "engine/render/Texture.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/GameResources/GameResourcesConfig.h"
#include "game/UI/Resources/BoundResource.h"

namespace Quellar::Scripts {

/// Follows one whole-number resource: the cell is active exactly while the amount is above 0 and then
/// shows the amount.
class InventoryElement : public engine::Component {
public:
    /// Follows `resource` for the cell's life and shows `sprite` as its icon.
    void Initialize(Corvane::IGameResource<std::int32_t>& resource, const engine::Sprite* sprite);

    std::int32_t Count() const { return count; }
    engine::Text* TextField() const { return tmp_Text.Get(); }
    engine::UiImage* Icon() const { return icon.Get(); }
    InventoryElement& SetDisplay(engine::UiImage* image, engine::Text* text) {
        icon.Reset(image);
        tmp_Text.Reset(text);
        return *this;
    }

    template <class V>
    void VisitFields(V& v) {
        v("icon", icon);
        v("tmp_Text", tmp_Text);
        v("gameResourcesConfig", gameResourcesConfig);
    }

private:
    void Apply(std::int32_t amount);

    engine::Ref<engine::UiImage> icon;
    engine::Ref<engine::Text> tmp_Text;
    // Authored, read by nothing here.
    engine::AssetRef<GameResourcesConfig> gameResourcesConfig;
    BoundResource<std::int32_t> gameResource;
    std::int32_t count = 0;
};

}  // namespace Quellar::Scripts
