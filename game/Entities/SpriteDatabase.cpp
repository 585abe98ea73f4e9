// The sprite table.
#include "game/Entities/SpriteDatabase.h"

#include <string>

#include "engine/base/Log.h"

namespace Quellar::Scripts {

// Finds a picture in two steps: the database turns a key into an entry, and the entry turns its
// sheet and index into a sprite. An unknown key falls back to the placeholder, but `GetImage` can
// still return null for it, so callers must test the picture.
const engine::Sprite* SpriteInfo::GetImage() const {
    const engine::SpriteSheetAsset* sheet = SpriteAsset.Get();
    // The sheet and its list are tested before the size is read. With 4 sprites, indices 0 to 3
    // pass and 4 gives null.
    if (!sheet || !sheet->Sprites() || SpriteAssetIndex < 0 ||
        static_cast<std::size_t>(SpriteAssetIndex) >= sheet->Sprites()->size()) {
        return nullptr;
    }
    return &(*sheet->Sprites())[static_cast<std::size_t>(SpriteAssetIndex)];
}

const SpriteInfo* SpriteDatabase::TryGetSprite(int id) const {
    const auto it = m_sprites.find(id);
    return it == m_sprites.end() ? nullptr : &it->second;
}

const SpriteInfo& SpriteDatabase::GetSprite(int id) const {
    if (const SpriteInfo* info = TryGetSprite(id)) {
        return *info;
    }
    engine::WriteLog(engine::LogChannel::Warning, "[Quellar::Scripts::SpriteDatabase] No sprite " +
                                                      std::to_string(id) + ": showing the placeholder");
    return m_placeholder;
}

}  // namespace Quellar::Scripts
