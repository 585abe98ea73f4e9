/*
 * Loads a face with FreeType and turns its glyphs into coverage in one growing atlas, on demand.
 * GetGlyph looks in its cache first; on a miss it selects the size, loads and renders the
 * character, asks Place for a spot and copies the pixels in. Metrics, kerning and glyphs share one
 * face that holds a single current size, so each selects its size before reading from it. Results
 * are cached even when they are blank, which keeps a failing glyph from being tried again.
 */
#include "engine/ui/Font.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <vector>

#include <ft2build.h>
#include FT_FREETYPE_H

#define STBRP_STATIC
#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include "engine/assets/AssetDatabase.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

constexpr int AtlasWidth = 1024;
constexpr int InitialAtlasHeight = 512;
constexpr int MaxAtlasHeight = 4096;
constexpr int GlyphPadding = 1;

}  // namespace

// Releases the face before the library, because FT_Done_FreeType also destroys the faces it still
// owns. The null checks matter when Load throws halfway: the font is then destroyed with only some
// handles set.
struct Font::FaceHandles {
    FT_Library Library = nullptr;
    FT_Face Face = nullptr;
    ~FaceHandles() {
        if (Face) {
            FT_Done_Face(Face);
        }
        if (Library) {
            FT_Done_FreeType(Library);
        }
    }
};

// Glyph rectangles in the atlas, packed by stb_rect_pack (skyline, bottom-left) over the tallest the
// atlas may grow to. Each rectangle takes its glyph plus the padding to its right and below; the target is
// narrowed by the padding so that every glyph has it on all four sides.
struct Font::Packer {
    stbrp_context Context{};
    std::vector<stbrp_node> Nodes;
    Packer() : Nodes(static_cast<size_t>(AtlasWidth)) {
        // With at least as many nodes as the target is wide (1024 for 1023), stb_rect_pack need
        // not round widths up. The context keeps pointers into Nodes and into itself, so a Packer
        // must stay where it was built.
        stbrp_init_target(&Context, AtlasWidth - GlyphPadding, MaxAtlasHeight - GlyphPadding, Nodes.data(),
                          static_cast<int>(Nodes.size()));
    }
};

Font::Font(std::string path)
    : m_path(std::move(path)), m_face(std::make_unique<FaceHandles>()), m_packer(std::make_unique<Packer>()) {
    Image image;
    image.width = AtlasWidth;
    image.height = InitialAtlasHeight;
    // Starts fully transparent, then the loop makes the colour white. Glyphs later write only the
    // alpha byte, so the colour must already be in place.
    image.rgba.assign(static_cast<size_t>(AtlasWidth * InitialAtlasHeight * 4), 0);
    for (size_t i = 0; i < image.rgba.size(); i += 4) {
        image.rgba[i] = image.rgba[i + 1] = image.rgba[i + 2] = 255;
    }
    m_atlas = std::make_shared<Texture>(std::move(image), "font atlas " + m_path);
}

// Defined here because FaceHandles and Packer are incomplete types in the header, and unique_ptr
// needs them complete to delete them.
Font::~Font() = default;

std::shared_ptr<Font> Font::Load(const std::string& path) {
    // Not make_shared: the constructor is private.
    std::shared_ptr<Font> font(new Font(path));
    if (FT_Init_FreeType(&font->m_face->Library) != 0) {
        throw std::runtime_error("Font '" + path + "': FreeType could not start");
    }
    if (FT_New_Face(font->m_face->Library, path.c_str(), 0, &font->m_face->Face) != 0) {
        throw std::runtime_error("Font '" + path + "' could not be read as a font file");
    }
    return font;
}

std::shared_ptr<Font> Font::Default(bool bold) {
    static std::map<bool, std::shared_ptr<Font>> loaded;
    auto it = loaded.find(bold);
    if (it != loaded.end()) {
        return it->second;
    }
    const std::string path =
        (AssetDatabase::DefaultRoot() / "fonts" / (bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf")).string();
    std::shared_ptr<Font> font;
    try {
        font = Load(path);
    } catch (const std::exception& e) {
        WriteLog(LogChannel::Warning, e.what());
    }
    // A failed load is stored as null too, so the warning comes once per face and later calls
    // return null without trying the file again.
    loaded[bold] = font;
    return font;
}

void Font::SelectSize(int pixelSize) {
    // The stored size starts at 0 and callers clamp to at least 1, so the first call always
    // reaches FreeType.
    if (m_selectedSize != pixelSize) {
        FT_Set_Pixel_Sizes(m_face->Face, 0, static_cast<FT_UInt>(pixelSize));
        m_selectedSize = pixelSize;
    }
}

Font::Metrics Font::GetMetrics(int pixelSize) {
    pixelSize = std::clamp(pixelSize, 1, MaxPixelSize);
    SelectSize(pixelSize);
    // FreeType gives these in 26.6 fixed point, 64 units to a pixel: an ascender of 832 is 13
    // pixels.
    const FT_Size_Metrics& m = m_face->Face->size->metrics;
    return Metrics{static_cast<float>(m.ascender) / 64.0f, static_cast<float>(m.descender) / 64.0f,
                   static_cast<float>(m.height) / 64.0f};
}

float Font::Kerning(char32_t left, char32_t right, int pixelSize) {
    FT_Face face = m_face->Face;
    if (!FT_HAS_KERNING(face)) {
        return 0.0f;
    }
    pixelSize = std::clamp(pixelSize, 1, MaxPixelSize);
    // Code points take 21 bits and sizes 15: the three fit one key. Layout asks for the same pairs
    // again and again, and the face's look-up costs far more than the map's.
    const std::uint64_t key = (static_cast<std::uint64_t>(pixelSize) << 42) |
                              (static_cast<std::uint64_t>(left & 0x1FFFFF) << 21) | (right & 0x1FFFFF);
    const auto found = m_kerning.find(key);
    if (found != m_kerning.end()) {
        return found->second;
    }
    // Kerning is scaled to the face's current size, so that is set first. A failed look-up leaves
    // 0, which is cached like any other value.
    SelectSize(pixelSize);
    FT_Vector kerning{0, 0};
    float value = 0.0f;
    if (FT_Get_Kerning(face, FT_Get_Char_Index(face, left), FT_Get_Char_Index(face, right),
                       FT_KERNING_DEFAULT, &kerning) == 0) {
        value = static_cast<float>(kerning.x) / 64.0f;
    }
    m_kerning.emplace(key, value);
    return value;
}

// Reserves room for a bitmap and returns its top-left pixel in `at`, inside the padding. False
// means the packer found no room, and `at` is left alone.
bool Font::Place(int width, int height, glm::ivec2& at) {
    stbrp_rect rect{};
    rect.w = width + GlyphPadding;
    rect.h = height + GlyphPadding;
    if (stbrp_pack_rects(&m_packer->Context, &rect, 1) == 0 || !rect.was_packed) {
        return false;
    }
    at = {rect.x + GlyphPadding, rect.y + GlyphPadding};
    // Grow downwards: rows keep their pixel places, so placed glyphs stay valid.
    Texture& atlas = *m_atlas;
    // A glyph 40 high at y 500 needs 541 rows, so a 512-row atlas doubles to 1024. The loop ends
    // because the packer's height limit keeps y + height + padding within MaxAtlasHeight.
    while (at.y + height + GlyphPadding > atlas.Height()) {
        Image& image = atlas.EditImage();
        const int newHeight = std::min(image.height * 2, MaxAtlasHeight);
        // The width is fixed, so appending rows moves no existing pixel. The new rows get the same
        // transparent white as the first ones.
        image.rgba.resize(static_cast<size_t>(AtlasWidth * newHeight * 4), 0);
        for (size_t i = static_cast<size_t>(AtlasWidth * image.height * 4); i < image.rgba.size(); i += 4) {
            image.rgba[i] = image.rgba[i + 1] = image.rgba[i + 2] = 255;
        }
        image.height = newHeight;
    }
    return true;
}

const Font::Glyph& Font::GetGlyph(char32_t codepoint, int pixelSize) {
    pixelSize = std::clamp(pixelSize, 1, MaxPixelSize);
    // Size in the upper 32 bits, code point in the lower, so one character at two sizes is two
    // entries.
    const std::uint64_t key = (static_cast<std::uint64_t>(pixelSize) << 32) | codepoint;
    auto found = m_glyphs.find(key);
    if (found != m_glyphs.end()) {
        return found->second;
    }
    Glyph glyph;
    SelectSize(pixelSize);
    FT_Face face = m_face->Face;
    // If the load fails, the glyph keeps its defaults, with zero advance and no bitmap, and is
    // cached that way.
    if (FT_Load_Char(face, codepoint, FT_LOAD_DEFAULT) == 0) {
        const FT_GlyphSlot slot = face->glyph;
        glyph.Advance = static_cast<float>(slot->advance.x) / 64.0f;
        // A glyph too big for the atlas could never be drawn: it is measured, not rasterised, so that a
        // huge size costs no huge bitmap (nor claims that the atlas is full).
        const FT_Glyph_Metrics& outline = slot->metrics;
        // In 26.6 units: 1024 - 2 = 1022 pixels, the widest glyph the packer's 1023-pixel target
        // takes once padding is added. The same limit is applied to the height.
        const FT_Pos limit = static_cast<FT_Pos>(AtlasWidth - 2 * GlyphPadding) * 64;
        if (outline.width > limit || outline.height > limit) {
            glyph.Bearing = {static_cast<float>(outline.horiBearingX) / 64.0f,
                             static_cast<float>(outline.horiBearingY) / 64.0f};
            glyph.Size = {static_cast<float>(outline.width) / 64.0f,
                          static_cast<float>(outline.height) / 64.0f};
            return m_glyphs.emplace(key, glyph).first->second;
        }
        // A glyph that cannot be rendered still keeps its advance, so text after it stays in
        // position.
        if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) {
            return m_glyphs.emplace(key, glyph).first->second;
        }
        const FT_Bitmap& bitmap = slot->bitmap;
        glyph.Bearing = {static_cast<float>(slot->bitmap_left), static_cast<float>(slot->bitmap_top)};
        glyph.Size = {static_cast<float>(bitmap.width), static_cast<float>(bitmap.rows)};
        const int w = static_cast<int>(bitmap.width);
        const int h = static_cast<int>(bitmap.rows);
        glm::ivec2 at(0);
        // An empty bitmap, such as a space, skips both branches: it keeps its advance and raises
        // no warning about a full atlas.
        if (w > 0 && h > 0 && Place(w, h, at)) {
            Image& image = m_atlas->EditImage();
            for (int y = 0; y < h; ++y) {
                // Rows are stepped by pitch, not width, since FreeType may pad each row.
                const unsigned char* row = bitmap.buffer + y * bitmap.pitch;
                for (int x = 0; x < w; ++x) {
                    // The + 3 picks the alpha byte: atlas pixel (10, 2) is byte (2 * 1024 + 10) *
                    // 4 + 3 = 8235.
                    image.rgba[static_cast<size_t>(((at.y + y) * AtlasWidth + at.x + x) * 4 + 3)] = row[x];
                }
            }
            glyph.AtlasRect = {static_cast<float>(at.x), static_cast<float>(at.y), static_cast<float>(w),
                               static_cast<float>(h)};
            glyph.HasBitmap = true;
        } else if (w > 0 && h > 0 && !m_fullReported) {
            m_fullReported = true;
            WriteLog(LogChannel::Warning,
                     "Font '" + m_path + "': glyph atlas is full; further glyphs are blank");
        }
    }
    // Callers may hold the returned reference while more glyphs are added: unordered_map keeps its
    // elements in place when it rehashes, and entries are not erased.
    return m_glyphs.emplace(key, glyph).first->second;
}

}  // namespace engine
