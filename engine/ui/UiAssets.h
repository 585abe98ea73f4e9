// The UI's asset kinds (fonts, sprites, sprite sheets) and the fields UI components refer to them with.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/data/Asset.h"
#include "engine/assets/AssetField.h"
#include "engine/base/Object.h"
#include "engine/render/RenderAssets.h"
#include "engine/render/SharedAsset.h"
#include "engine/render/SpriteSheet.h"
#include "engine/render/Texture.h"
#include "engine/ui/Font.h"

namespace engine {

/// A font file under the content root (".ttf", ".otf"): the face a `Text` draws with. Shared: every
/// text drawing with the face keeps it alive.
class FontAsset final : public SharedAsset<Font> {
public:
    using SharedAsset::SharedAsset;
    const std::shared_ptr<Font>& GetFont() const { return Get(); }
};

/// A sprite field: the address of a sprite (a PNG) or of a sprite sheet, whose sprite is picked by the
/// name in a second field of the same component. Binding copies the sprite into the component's sprite.
class UiSpriteField final : public AssetField {
public:
    UiSpriteField(std::optional<Sprite>& target, const std::string& spriteName)
        : m_target(&target), m_spriteName(&spriteName) {}

    /// Binds a `SpriteAsset` (the name empty or the sprite's own) or a `SpriteSheetAsset` holding a
    /// sprite of that name (which may be left out when the sheet has one sprite only). False, and nothing
    /// changes, for anything else.
    bool Bind(Asset& asset);
    static const std::string& TargetTypeName();

private:
    std::optional<Sprite>* m_target;
    const std::string* m_spriteName;
};

/// A font field: the address of a font file. Binding puts the face into the component's font.
using UiFontField = SharedAssetField<FontAsset>;

/// A sprite sheet field: the address of a sprite sheet. Binding puts its sprite list into the component.
class UiSpriteSheetField final : public AssetField {
public:
    explicit UiSpriteSheetField(std::shared_ptr<const std::vector<Sprite>>& target) : m_target(&target) {}

    /// Binds a `SpriteSheetAsset`; false, and nothing changes, for anything else.
    bool Bind(Asset& asset);
    static const std::string& TargetTypeName();

private:
    std::shared_ptr<const std::vector<Sprite>>* m_target;
};

}  // namespace engine
