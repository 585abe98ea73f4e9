// The binding of the drawing's asset fields, and sprite look-up in a sheet.
#include "engine/render/RenderAssets.h"

#include "engine/base/TypeName.h"

namespace engine {

const Sprite* SpriteSheetAsset::Find(std::string_view name) const {
    for (const Sprite& sprite : *m_sprites) {
        if (sprite.name == name) {
            return &sprite;
        }
    }
    return nullptr;
}

bool SpriteAssetField::Bind(Asset& asset) {
    auto* sprite = dynamic_cast<SpriteAsset*>(&asset);
    if (!sprite) {
        return false;
    }
    *m_target = sprite->GetSprite();
    m_asset.Reset(&asset);
    return true;
}

const std::string& SpriteAssetField::TargetTypeName() {
    return TypeNameOf<SpriteAsset>().Short;
}

}  // namespace engine
