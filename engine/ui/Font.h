// A TrueType font rasterised by FreeType into one glyph atlas texture, per pixel size, on first use.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include <glm/glm.hpp>

#include "engine/render/Texture.h"

namespace engine {

/// One face loaded from a font file. Glyphs are rasterised when first asked for, at a whole pixel size,
/// into a shared atlas (white, coverage in alpha, packed by stb_rect_pack with a pixel of padding round each
/// glyph) that grows downwards as it fills. Main thread only.
class Font {
public:
    /// Placement of one glyph, in pixels at its size, y up from the baseline.
    struct Glyph {
        /// Left and top of the bitmap relative to the pen position on the baseline.
        glm::vec2 Bearing{0.0f};
        glm::vec2 Size{0.0f};
        float Advance = 0.0f;
        /// The bitmap's pixel rectangle in the atlas (x, y from the top-left, width, height).
        glm::vec4 AtlasRect{0.0f};
        bool HasBitmap = false;
    };
    struct Metrics {
        float Ascender = 0.0f;
        /// Negative: below the baseline.
        float Descender = 0.0f;
        /// Baseline to baseline.
        float LineHeight = 0.0f;
    };

    /// Pixel sizes are at least 1 and at most this; larger ones are measured as this size.
    static constexpr int MaxPixelSize = 16384;

    /// Loads a font file; throws `std::runtime_error` naming the path when it cannot be read.
    static std::shared_ptr<Font> Load(const std::string& path);
    /// DejaVu Sans (or its bold face), bundled in the content folder's `fonts/` (see
    /// `AssetDatabase::DefaultRoot`), loaded once; null (with a warning) when it cannot be read.
    static std::shared_ptr<Font> Default(bool bold = false);

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& Path() const { return m_path; }
    /// The glyph of `codepoint` at `pixelSize`; a missing character gives the face's missing-glyph box. A
    /// glyph too large for the atlas is measured but has no bitmap.
    const Glyph& GetGlyph(char32_t codepoint, int pixelSize);
    Metrics GetMetrics(int pixelSize);
    /// The face's kerning between `left` and `right` set side by side at `pixelSize`, in pixels to add to
    /// the advance of `left` (negative draws them closer); 0 when the face has no kerning table.
    float Kerning(char32_t left, char32_t right, int pixelSize);
    /// The atlas the glyph rectangles refer to. Shared: the font and the renderer's frame both use it.
    const std::shared_ptr<Texture>& Atlas() const { return m_atlas; }

private:
    struct FaceHandles;
    struct Packer;
    explicit Font(std::string path);
    void SelectSize(int pixelSize);
    bool Place(int width, int height, glm::ivec2& at);

    std::string m_path;
    std::unique_ptr<FaceHandles> m_face;
    std::shared_ptr<Texture> m_atlas;
    std::unordered_map<std::uint64_t, Glyph> m_glyphs;
    // Kerning by size and pair, as looked up.
    std::unordered_map<std::uint64_t, float> m_kerning;
    std::unique_ptr<Packer> m_packer;
    int m_selectedSize = 0;
    bool m_fullReported = false;
};

}  // namespace engine
