// Look-ups of sprite sheets and the binding of the UI's asset fields.
#include "engine/ui/UiAssets.h"

#include "engine/base/TypeName.h"

namespace engine {

bool UiSpriteField::Bind(Asset& asset) {
    const Sprite* sprite = nullptr;
    if (auto* single = dynamic_cast<SpriteAsset*>(&asset)) {
        if (m_spriteName->empty() || *m_spriteName == single->GetSprite().name) {
            sprite = &single->GetSprite();
        }
    } else if (auto* sheet = dynamic_cast<SpriteSheetAsset*>(&asset)) {
        if (!m_spriteName->empty()) {
            sprite = sheet->Find(*m_spriteName);
        } else if (sheet->Sprites()->size() == 1) {
            sprite = &sheet->Sprites()->front();
        }
    }
    if (!sprite) {
        return false;
    }
    *m_target = *sprite;
    m_asset.Reset(&asset);
    return true;
}

const std::string& UiSpriteField::TargetTypeName() {
    // Read in messages as "reference to asset 'x' (a <this>) does not resolve".
    static const std::string name =
        "SpriteAsset, or a SpriteSheetAsset with a sprite named as m_spriteName says";
    return name;
}

bool UiSpriteSheetField::Bind(Asset& asset) {
    auto* sheet = dynamic_cast<SpriteSheetAsset*>(&asset);
    if (!sheet) {
        return false;
    }
    *m_target = sheet->Sprites();
    m_asset.Reset(&asset);
    return true;
}

const std::string& UiSpriteSheetField::TargetTypeName() {
    return TypeNameOf<SpriteSheetAsset>().Short;
}

}  // namespace engine
