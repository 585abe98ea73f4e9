// The binding of the drawing's asset fields.
#include "engine/render/RenderAssets.h"

#include "engine/base/TypeName.h"
#include "engine/ui/UiAssets.h"

namespace engine {

bool MeshAssetField::Bind(Asset& asset) {
    auto* mesh = dynamic_cast<MeshAsset*>(&asset);
    if (!mesh) {
        return false;
    }
    *m_target = mesh->GetMesh();
    m_asset.Reset(&asset);
    return true;
}

const std::string& MeshAssetField::TargetTypeName() {
    return TypeNameOf<MeshAsset>().Short;
}

bool MaterialAssetField::Bind(Asset& asset) {
    auto* material = dynamic_cast<MaterialAsset*>(&asset);
    if (!material) {
        return false;
    }
    m_apply(material->GetMaterial());
    m_asset.Reset(&asset);
    return true;
}

const std::string& MaterialAssetField::TargetTypeName() {
    return TypeNameOf<MaterialAsset>().Short;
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
