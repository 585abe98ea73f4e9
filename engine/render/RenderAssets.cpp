// The binding of the drawing's asset fields.
#include "engine/render/RenderAssets.h"

#include "engine/base/TypeName.h"
#include "engine/ui/UiAssets.h"

namespace engine {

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
