// Registration of the UI components and the loaders of fonts, sprites and sprite sheets.
#include "engine/ui/UiRegistration.h"

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/data/AssetRef.h"
#include "engine/data/Fields.h"
#include "engine/render/ImageIO.h"
#include "engine/render/SpriteSheet.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Font.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/ShineEffect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SoftShadow.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiAssets.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiParticleAttractor.h"
#include "engine/ui/UiParticleHost.h"
#include "engine/ui/UiParticleSystem.h"
#include "engine/ui/UiRotator.h"

namespace engine {
namespace {

// The fields of a "spritesheet" file (the names in these records are the file's keys).

/// One sprite of the rectangle form.
struct SheetSprite {
    // A sheet sprite needs a name that is not empty and not used earlier in the list; `CheckRects`
    // refuses anything else.
    std::string name;
    // Holds x, y, width and height in pixels from the top-left corner. The zero default has no
    // size, so a sprite left at it fails the check in `CheckRects`.
    glm::vec4 rect{0.0f};
    // The order is left, bottom, right, top, so x and z share the sprite's width while y and w
    // share its height.
    glm::vec4 border{0.0f};
    glm::vec2 pivot{0.5f, 0.5f};

    template <class V>
    void VisitFields(V& v) {
        v("name", name);
        v("rect", rect);
        v("border", border);
        v("pivot", pivot);
    }
};

/// The grid form: cells of one size, row by row from the top-left corner.
struct SheetGrid {
    glm::ivec2 cellSize{0};
    // -1 stands for as many cells as the image holds. Zero and numbers below -1 are refused by
    // `CutGrid`.
    int count = -1;
    std::string prefix;
    // Replaces the names produced by the cut, by cell index. The list may be shorter than the
    // number of cells, in which case the remaining cells keep the names from the cut.
    std::vector<std::string> names;

    template <class V>
    void VisitFields(V& v) {
        v("cellSize", cellSize);
        v("count", count);
        v("prefix", prefix);
        v("names", names);
    }
};

// The root of a sheet file. `sprites` and `grid` are optional so that `LoadSpriteSheet` can tell
// an absent key from an empty one: it accepts a file with exactly one of the two, and an empty
// `sprites` list counts as present.
struct SheetFile {
    AssetRef<SpriteAsset> image;
    float pixelsPerUnit = 100.0f;
    std::optional<std::vector<SheetSprite>> sprites;
    std::optional<SheetGrid> grid;

    template <class V>
    void VisitFields(V& v) {
        v("image", image);
        v("pixelsPerUnit", pixelsPerUnit);
        v("sprites", sprites);
        v("grid", grid);
    }
};

/// The last segment of an address ("sprites/coin" gives "coin").
std::string LastSegment(const std::string& address) {
    // An address without a slash is its own last segment and comes back whole.
    const size_t slash = address.rfind('/');
    return slash == std::string::npos ? address : address.substr(slash + 1);
}

std::string Numbers(const glm::vec4& v) {
    return Json::array({v.x, v.y, v.z, v.w}).dump();
}

// A runtime error from the font library's side is turned into a `ContentError` naming the file,
// with an empty JSON location since a font has none. Exceptions of other types pass through
// unchanged.
std::unique_ptr<Asset> LoadFont(AssetLoadContext& loading) {
    try {
        return std::make_unique<FontAsset>(Font::Load(loading.File));
    } catch (const std::runtime_error&) {
        throw ContentError(loading.File, "",
                           "expected a font file (TrueType or OpenType) that FreeType can read");
    }
}

std::unique_ptr<Asset> LoadPngSprite(AssetLoadContext& loading) {
    try {
        Sprite sprite = LoadSprite(loading.File);
        // The name is set after loading, so it comes from the asset's address whatever name
        // `LoadSprite` gave.
        sprite.name = LastSegment(loading.Address);
        return std::make_unique<SpriteAsset>(std::move(sprite));
    } catch (const ImageError& error) {
        throw ContentError(loading.File, "", std::string("expected a PNG image: ") + error.what());
    }
}

/// Checks the rectangles of the list form against the image, each fault at its own JSON location.
void CheckRects(const std::vector<SheetSprite>& sprites, const Texture& texture, ReadContext& context) {
    // Steps add up for as long as they are in scope, so a bad rectangle in the third sprite is
    // located under "sprites", 2, "rect". Keep each step in the narrowest block that matches its
    // fault.
    PointerStep list(context, "sprites");
    const float width = static_cast<float>(texture.Width());
    const float height = static_cast<float>(texture.Height());
    for (size_t i = 0; i < sprites.size(); ++i) {
        PointerStep index(context, i);
        const SheetSprite& sprite = sprites[i];
        if (sprite.name.empty()) {
            context.Fail("expected \"name\": every sprite of a sheet is named");
        }
        // Compares with earlier entries alone, so the later of two equal names is the one
        // reported. For the names a, b, a the fault is at index 2 and the message points to sprite
        // 0.
        for (size_t j = 0; j < i; ++j) {
            if (sprites[j].name == sprite.name) {
                PointerStep name(context, "name");
                context.Fail("the name '" + sprite.name + "' is already taken by sprite " +
                             std::to_string(j));
            }
        }
        const glm::vec4& r = sprite.rect;
        // Written as a negated conjunction so that a NaN, for which every comparison is false, is
        // refused too. Touching the edge is allowed: in an image 64 wide, x 48 with width 16
        // passes (64 <= 64) and x 49 fails.
        if (!(r.z > 0 && r.w > 0 && r.x >= 0 && r.y >= 0 && r.x + r.z <= width && r.y + r.w <= height)) {
            PointerStep rect(context, "rect");
            context.Fail("expected [x, y, width, height] (pixels from the top-left) inside the " +
                         std::to_string(texture.Width()) + " x " + std::to_string(texture.Height()) +
                         " image, with a positive size, got " + Numbers(r));
        }
        const glm::vec4& b = sprite.border;
        // Opposite borders may meet but not overlap. On a sprite 16 wide, left 8 and right 8 pass,
        // while left 8 and right 9 add up to 17 and fail. It relies on the rectangle having been
        // checked above.
        if (!(b.x >= 0 && b.y >= 0 && b.z >= 0 && b.w >= 0 && b.x + b.z <= r.z && b.y + b.w <= r.w)) {
            PointerStep border(context, "border");
            context.Fail("expected [left, bottom, right, top] borders of 0 or more that fit the " +
                         Json(r.z).dump() + " x " + Json(r.w).dump() + " sprite, got " + Numbers(b));
        }
    }
}

// Validates the grid from the cell size outwards, cuts it, then applies the explicit names. Each
// check depends on the one before: the cell size gives the number of cells that fit, which bounds
// the count, which bounds the names.
SpriteSheet CutGrid(const SheetGrid& grid, const std::shared_ptr<Texture>& texture, float pixelsPerUnit,
                    ReadContext& context) {
    PointerStep step(context, "grid");
    // Must come before the division below, which a cell size of zero would break.
    if (grid.cellSize.x <= 0 || grid.cellSize.y <= 0 || grid.cellSize.x > texture->Width() ||
        grid.cellSize.y > texture->Height()) {
        PointerStep cell(context, "cellSize");
        context.Fail("expected a positive cell size no larger than the " + std::to_string(texture->Width()) +
                     " x " + std::to_string(texture->Height()) + " image, got [" +
                     std::to_string(grid.cellSize.x) + ", " + std::to_string(grid.cellSize.y) + "]");
    }
    // Integer division drops partial cells at the edges: a 100 x 64 image with 32 x 32 cells gives
    // 3 * 2 = 6.
    const int fits = (texture->Width() / grid.cellSize.x) * (texture->Height() / grid.cellSize.y);
    if (grid.count < -1 || grid.count == 0 || grid.count > fits) {
        PointerStep count(context, "count");
        context.Fail("expected a count from 1 to " + std::to_string(fits) +
                     " (the cells that fit the image), got " + std::to_string(grid.count));
    }
    const int cells = grid.count < 0 ? fits : grid.count;
    // Also keeps the index into `sheet.sprites` in range when the names are applied below.
    if (grid.names.size() > static_cast<size_t>(cells)) {
        PointerStep names(context, "names");
        context.Fail("expected at most " + std::to_string(cells) + " names (one per cell), got " +
                     std::to_string(grid.names.size()));
    }
    SpriteSheet sheet;
    try {
        sheet = CutSpriteGrid(texture, grid.cellSize.x, grid.cellSize.y, grid.prefix, cells, pixelsPerUnit);
    } catch (const std::invalid_argument& error) {
        // `step` is still in scope here, so what the cutter refuses is reported at "grid".
        context.Fail(error.what());
    }
    PointerStep names(context, "names");
    for (size_t i = 0; i < grid.names.size(); ++i) {
        PointerStep index(context, i);
        if (grid.names[i].empty()) {
            context.Fail("expected a name, got an empty string");
        }
        for (size_t j = 0; j < i; ++j) {
            if (grid.names[j] == grid.names[i]) {
                context.Fail("the name '" + grid.names[i] + "' is already taken by cell " +
                             std::to_string(j));
            }
        }
        // Overwrites the name given by the cut for this cell. With 6 cells and 2 names, cells 0
        // and 1 are renamed and cells 2 to 5 are left as they were.
        sheet.sprites[i].name = grid.names[i];
    }
    return sheet;
}

// Reads the JSON document, checks what can be checked without the image, binds the image
// reference, and then cuts the texture by rectangles or by grid. The code after each `Fail` relies
// on it not returning.
std::unique_ptr<Asset> LoadSpriteSheet(AssetLoadContext& loading) {
    ReadContext context = loading.MakeReadContext();
    std::vector<PendingAssetReference> references;
    // References met while reading are collected in this local list, to be bound later in one go,
    // so the list has to outlive the `ReadValue` call.
    context.AssetReferences = &references;
    SheetFile file;
    ReadValue(*loading.Document, file, context);
    if (file.image.Address().empty()) {
        context.Fail("expected \"image\": the address of the sheet's PNG image");
    }
    // The negated form refuses NaN as well as zero and negative values.
    if (!(file.pixelsPerUnit > 0)) {
        PointerStep step(context, "pixelsPerUnit");
        context.Fail("expected a positive number of pixels per unit, got " + Json(file.pixelsPerUnit).dump());
    }
    // Equal flags mean that both forms are present or both are missing. Past this block exactly
    // one is set, which is what makes the plain `else` below enough to dereference `grid`.
    if (file.sprites.has_value() == file.grid.has_value()) {
        if (file.grid) {
            PointerStep step(context, "grid");
            context.Fail("expected either \"sprites\" or \"grid\", not both");
        }
        context.Fail("expected \"sprites\" (a list of named rectangles) or \"grid\" (cells of one size)");
    }
    // Has to run before `file.image` is dereferenced on the next line. The checks above come
    // first, so a malformed sheet is refused before its image is bound.
    loading.BindAssetReferences(references);
    const std::shared_ptr<Texture>& texture = file.image->GetSprite().texture;

    SpriteSheet sheet;
    if (file.sprites) {
        // Runs before the cut so that a fault is reported at the exact sprite and key. Whatever
        // `CutSpriteRects` itself refuses can be located no closer than the whole list.
        CheckRects(*file.sprites, *texture, context);
        std::vector<SpriteRect> rects;
        for (const SheetSprite& sprite : *file.sprites) {
            rects.push_back(SpriteRect{sprite.name, sprite.rect, sprite.border, sprite.pivot});
        }
        try {
            sheet = CutSpriteRects(texture, rects, file.pixelsPerUnit);
        } catch (const std::invalid_argument& error) {
            PointerStep step(context, "sprites");
            context.Fail(error.what());
        }
    } else {
        sheet = CutGrid(*file.grid, texture, file.pixelsPerUnit, context);
    }
    return std::make_unique<SpriteSheetAsset>(std::move(sheet));
}

}  // namespace

// Registration is by concrete type, so the horizontal and vertical layout groups each have their
// own line although they share a header.
void RegisterUiTypes(TypeRegistry& types) {
    types.Register<RectTransform>();
    types.Register<Canvas>();
    types.Register<CanvasGroup>();
    types.Register<RectMask>();
    types.Register<LayoutElement>();
    types.Register<HorizontalLayoutGroup>();
    types.Register<VerticalLayoutGroup>();
    types.Register<GridLayoutGroup>();
    types.Register<ContentSizeFitter>();
    types.Register<UiImage>();
    types.Register<Text>();
    types.Register<Button>();
    types.Register<Toggle>();
    types.Register<Slider>();
    types.Register<ScrollRect>();
    types.Register<SoftShadow>();
    types.Register<ShineEffect>();
    types.Register<UiRotator>();
    types.Register<UiParticleSystem>();
    types.Register<UiParticleAttractor>();
    types.Register<UiParticleHost>();
}

// The extension loaders work from the file itself, whereas the "spritesheet" loader works from the
// parsed JSON document in its load context.
void RegisterUiLoaders(AssetDatabase& assets) {
    assets.RegisterExtension(".ttf", LoadFont);
    assets.RegisterExtension(".otf", LoadFont);
    assets.RegisterExtension(".png", LoadPngSprite);
    assets.RegisterJsonKind("spritesheet", LoadSpriteSheet);
}

}  // namespace engine
