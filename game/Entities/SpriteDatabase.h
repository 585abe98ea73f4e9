// The authored table of the sprites that currencies, entities, levels and tasks are shown with.
#pragma once

#include <map>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetRef.h"
#include "engine/render/Texture.h"
#include "engine/ui/UiAssets.h"

namespace Quellar::Scripts {

/// One sprite: a sheet (the one texts show inline sprites from) and the index of the sprite within it,
/// which is both the picture an image shows and the `<sprite index=N>` of a text.
struct SpriteInfo {
    engine::AssetRef<engine::SpriteSheetAsset> SpriteAsset;
    int SpriteAssetIndex = 0;

    /// The picture: the sheet's sprite at `SpriteAssetIndex`, or null (no sheet, or an index outside it).
    const engine::Sprite* GetImage() const;

    template <class V>
    void VisitFields(V& v) {
        v("SpriteAsset", SpriteAsset);
        v("SpriteAssetIndex", SpriteAssetIndex);
    }
};

/// Sprites by an int key. A key that is not in the table is logged and answered with the authored
/// placeholder (`m_placeholder`, a question mark in the bundled content; empty when not authored), so a
/// panel shows something instead of failing.
class SpriteDatabase : public engine::ConfigAsset {
public:
    /// The entry of `id`, or the placeholder (with a warning line).
    const SpriteInfo& GetSprite(int id) const;
    /// The entry of `id`, or null.
    const SpriteInfo* TryGetSprite(int id) const;
    const SpriteInfo& Placeholder() const { return m_placeholder; }
    const std::map<int, SpriteInfo>& Sprites() const { return m_sprites; }

    SpriteDatabase& SetSprite(int id, SpriteInfo info) {
        m_sprites[id] = std::move(info);
        return *this;
    }

    template <class V>
    void VisitFields(V& v) {
        v("m_sprites", m_sprites);
        v("m_placeholder", m_placeholder);
    }

private:
    std::map<int, SpriteInfo> m_sprites;
    SpriteInfo m_placeholder;
};

}  // namespace Quellar::Scripts
