// A UI graphic that lays out and draws text, with rich-text tags and inline sprites.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/data/FieldReader.h"
#include "engine/render/Texture.h"
#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiAssets.h"

namespace engine {

/// Draws `Text()` inside its rect with its font, size, alignment, wrapping and overflow. Rich-text tags
/// (see `ParseRichText`) pick the bold face, colours, sizes and inline sprites from the sprite sheet.
///
/// Sizes are canvas units; glyphs are rasterised at that many pixels. Neighbouring glyphs of one face and
/// size are kerned by the face's kerning table, in measuring and in drawing alike (not across a line
/// break, a change of face or size, or a sprite). A `<color>` tag replaces the
/// text's colour but keeps multiplying by its alpha, so fading the text fades tagged runs too. Inline
/// sprites stand on the line's descender and are as tall as the font's ascender-to-descender height,
/// keeping their aspect; they are drawn untinted apart from the alpha.
class Text : public Graphic, public ILayoutElement {
public:
    /// What happens to lines that do not fit the rect's height.
    enum class Overflow { Overflow, Truncate, Ellipsis };

    /// One laid-out quad, in the rect's local space (for tests and for effects that need glyph places).
    struct Quad {
        glm::vec2 Min{0.0f};
        glm::vec2 Max{0.0f};
        /// Pixel rectangle in `Source` (x, y from the top-left, width, height).
        glm::vec4 PixelRect{0.0f};
        const Texture* Source = nullptr;
        /// A sprite (untinted) rather than a glyph.
        bool IsSprite = false;
        std::optional<glm::vec4> TagColor;
        /// Index of the element in the parsed text.
        size_t Element = 0;
    };

    const std::string& GetText() const { return m_text; }
    Text& SetText(std::string text) {
        m_text = std::move(text);
        return *this;
    }
    /// Shared: the asset cache and every text using the font keep it alive.
    Text& SetFont(std::shared_ptr<Font> font) {
        m_font = std::move(font);
        ForgetLayout();
        return *this;
    }
    /// The face used inside `<b>`; without one the regular face is used.
    Text& SetBoldFont(std::shared_ptr<Font> font) {
        m_boldFont = std::move(font);
        ForgetLayout();
        return *this;
    }
    const std::shared_ptr<Font>& GetFont() const { return m_font; }
    float FontSize() const { return m_fontSize; }
    Text& SetFontSize(float size) {
        m_fontSize = size > 0 ? size : m_fontSize;
        return *this;
    }
    UiAlignment Alignment() const { return m_alignment; }
    Text& SetAlignment(UiAlignment alignment) {
        m_alignment = alignment;
        return *this;
    }
    /// Breaks lines at spaces (or inside a word longer than the width) to fit the rect's width.
    bool Wrapping() const { return m_wrapping; }
    Text& SetWrapping(bool wrapping) {
        m_wrapping = wrapping;
        return *this;
    }
    Overflow GetOverflow() const { return m_overflow; }
    Text& SetOverflow(Overflow overflow) {
        m_overflow = overflow;
        return *this;
    }
    bool RichTextEnabled() const { return m_richText; }
    Text& SetRichText(bool enabled) {
        m_richText = enabled;
        return *this;
    }
    /// The sprites `<sprite index=N>` refers to. Shared: many texts show one sheet.
    Text& SetSpriteSheet(std::shared_ptr<const std::vector<Sprite>> sheet) {
        m_spriteSheet = std::move(sheet);
        ForgetLayout();
        return *this;
    }
    const std::shared_ptr<const std::vector<Sprite>>& SpriteSheet() const { return m_spriteSheet; }

    /// Width of the longest line without wrapping.
    float PreferredWidth() const override;
    /// Height of the text wrapped to the rect's current width.
    float PreferredHeight() const override;

    /// The quads of the current text laid out in the current rect (cached until something changes).
    const std::vector<Quad>& LayOut() const;
    /// Number of lines after wrapping and overflow.
    size_t LineCount() const;

    /// Authored fields: fonts by the address of their files, the sheet by the address of a sprite sheet.
    template <class V>
    void VisitFields(V& v) {
        Graphic::VisitFields(v);
        v("m_text", m_text);
        v("m_font", m_fontField);
        v("m_boldFont", m_boldFontField);
        v("m_fontSize", m_fontSize);
        v("m_alignment", m_alignment);
        v("m_wrapping", m_wrapping);
        v("m_overflow", m_overflow);
        v("m_richText", m_richText);
        v("m_spriteSheet", m_spriteSheetField);
    }
    /// Refuses a font size that is not positive (`SetFontSize` ignores one).
    void OnFieldsRead(ReadContext& context) {
        if (!(m_fontSize > 0)) {
            PointerStep step(context, "m_fontSize");
            context.Fail("expected a positive font size, got " + Json(m_fontSize).dump());
        }
    }

protected:
    void PopulateMesh(UiMesh& mesh) const override;

private:
    struct Key {
        std::string Text;
        const Font* Regular = nullptr;
        const Font* Bold = nullptr;
        const void* Sheet = nullptr;
        float Size = 0;
        glm::vec2 RectMin{0.0f};
        glm::vec2 RectSize{0.0f};
        UiAlignment Alignment = UiAlignment::UpperLeft;
        Overflow Over = Overflow::Overflow;
        bool Wrap = false;
        bool Rich = false;
        bool operator==(const Key&) const = default;
    };
    struct Result {
        std::vector<Quad> Quads;
        size_t Lines = 0;
        float Width = 0;
        float Height = 0;
    };
    Result Compute(const Key& key) const;
    /// The result for `key` from a two-entry cache (the laid-out text and its unwrapped measure).
    const Result& Cached(const Key& key) const;
    Key CurrentKey() const;
    /// Drops the cached layouts. The cache knows fonts and sheets by address, and quads point into their
    /// textures, so setting one (even the same sheet, changed in place) lays out afresh.
    void ForgetLayout() {
        m_cache[0].Valid = false;
        m_cache[1].Valid = false;
    }

    std::string m_text;
    std::shared_ptr<Font> m_font;
    std::shared_ptr<Font> m_boldFont;
    std::shared_ptr<const std::vector<Sprite>> m_spriteSheet;
    float m_fontSize = 36.0f;
    UiAlignment m_alignment = UiAlignment::UpperLeft;
    Overflow m_overflow = Overflow::Overflow;
    bool m_wrapping = true;
    bool m_richText = true;
    struct CacheSlot {
        Key CacheKey;
        Result Value;
        bool Valid = false;
    };
    mutable CacheSlot m_cache[2];
    mutable int m_lastSlot = 0;
    mutable bool m_reportedMissingSprite = false;
    // Authored: binding these fills the font, bold font and sprite sheet above.
    UiFontField m_fontField{m_font};
    UiFontField m_boldFontField{m_boldFont};
    UiSpriteSheetField m_spriteSheetField{m_spriteSheet};
};
QUELLAR_ENUM_NAMES(Text::Overflow, Overflow, Truncate, Ellipsis)

}  // namespace engine
