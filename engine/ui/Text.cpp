/*
 * Turns a string with optional rich text tags into positioned glyph and sprite quads inside the
 * rect, and writes them to the mesh. Compute makes one item per parsed element, groups the items
 * into lines, cuts lines that overflow, then aligns and places what is left. The drawing and
 * measuring methods each build a Key and go through Cached, so Compute runs only for a key that
 * neither cache slot holds. The graphic's own colour is applied in PopulateMesh, not in the
 * layout.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiMesh.h"

namespace engine {
namespace {

// One placed-to-be item: a glyph, a sprite, or a forced break.
struct Item {
    // A break ends its line and belongs to neither side; its null face also stops kerning across
    // it.
    bool Break = false;
    // A line may be broken here, and at the end of a line the item is left out of the width.
    bool Space = false;
    float Advance = 0;
    // Added to the advance of the item before when both stand on one line: the face's kerning of the pair.
    float KernBefore = 0;
    // The face, pixel size and character of a glyph (null face for sprites), to kern it with its neighbours.
    Font* Face = nullptr;
    int Pixels = 0;
    char32_t Codepoint = 0;
    float Ascent = 0;
    float Descent = 0;  // positive, below the baseline
    float LineHeight = 0;
    // False for a glyph without a bitmap or a sprite that can't be drawn; such an item makes no
    // quad but still moves the pen by its advance.
    bool Visible = false;
    glm::vec2 Offset{0.0f};  // lower-left of the quad relative to the pen on the baseline
    glm::vec2 Size{0.0f};
    Text::Quad Quad;
};

// A run of items from Begin up to but not including End. Width leaves out trailing spaces, so
// centred and right-aligned text lines up by its last visible item.
struct Line {
    size_t Begin = 0;
    size_t End = 0;
    float Width = 0;
    float Ascent = 0;
    float Descent = 0;
    float Height = 0;
};

// The whole pixel size glyphs of `size` canvas units are rasterised at; any float gives one in range.
int PixelSize(float size) {
    // The comparison is false for negative sizes and for not-a-number, which therefore give 1.
    // Capping before the rounding keeps an infinite size out of lround.
    return size >= 1.0f
               ? static_cast<int>(std::lround(std::min(size, static_cast<float>(Font::MaxPixelSize))))
               : 1;
}

// The kerning between two glyphs set side by side in one face at one size; 0 across faces, sizes, sprites.
float KerningBetween(const Item& left, const Item& right) {
    // A sprite on either side ends here as well: its face is null, which can't equal the face of a
    // glyph.
    if (left.Face == nullptr || left.Face != right.Face || left.Pixels != right.Pixels) {
        return 0.0f;
    }
    return left.Face->Kerning(left.Codepoint, right.Codepoint, left.Pixels);
}

// The width `items[k]` takes on a line that starts at `begin`: its advance, kerned to the item before.
float AdvanceOnLine(const std::vector<Item>& items, size_t k, size_t begin) {
    // The first item of a line ignores its kerning, because the item before it stands on another
    // line.
    return items[k].Advance + (k > begin ? items[k].KernBefore : 0.0f);
}

}  // namespace

// Collects the inputs the layout depends on. A setting that Compute comes to read must be added
// here too, or Cached would return a layout made with the old setting.
Text::Key Text::CurrentKey() const {
    Key key;
    key.Text = m_text;
    key.Regular = m_font.get();
    key.Bold = m_boldFont.get();
    key.Sheet = m_spriteSheet.get();
    key.Size = m_fontSize;
    const UiRect rect = GetRectTransform().Rect();
    key.RectMin = rect.Position;
    key.RectSize = rect.Size;
    key.Alignment = m_alignment;
    key.Over = m_overflow;
    key.Wrap = m_wrapping;
    key.Rich = m_richText;
    return key;
}

// Two slots let the drawing layout and one measurement alternate without being computed again. A
// miss overwrites the slot that was not used last. The returned reference points into a slot, so
// it holds only until that slot is filled again.
const Text::Result& Text::Cached(const Key& key) const {
    for (int i = 0; i < 2; ++i) {
        if (m_cache[i].Valid && m_cache[i].CacheKey == key) {
            m_lastSlot = i;
            return m_cache[i].Value;
        }
    }
    const int slot = 1 - m_lastSlot;
    m_cache[slot].Value = Compute(key);
    m_cache[slot].CacheKey = key;
    m_cache[slot].Valid = true;
    m_lastSlot = slot;
    return m_cache[slot].Value;
}

Text::Result Text::Compute(const Key& key) const {
    Result result;
    // Without a regular font there are no quads, no lines and a size of 0, even if a bold font or
    // a sprite sheet is set.
    if (!m_font) {
        return result;
    }
    const std::vector<RichTextElement> elements = ParseRichText(key.Text, key.Rich);
    const Font::Metrics baseMetrics = m_font->GetMetrics(PixelSize(key.Size));

    auto makeGlyph = [&](const RichTextElement& e, char32_t codepoint, size_t index) {
        Item item;
        // A size given by the element wins over a scale; with a base size of 20, a scale of 1.5
        // gives 30.
        const float size = e.Size ? *e.Size : key.Size * (e.SizeScale ? *e.SizeScale : 1.0f);
        const int pixels = PixelSize(size);
        Font& font = (e.Bold && m_boldFont) ? *m_boldFont : *m_font;
        const Font::Metrics metrics = font.GetMetrics(pixels);
        item.Ascent = metrics.Ascender;
        // The font's descender is negative below the baseline, so it is negated for the line
        // metrics.
        item.Descent = -metrics.Descender;
        item.LineHeight = metrics.LineHeight;
        item.Quad.Element = index;
        item.Quad.TagColor = e.Color;
        if (e.Type == RichTextElement::Kind::Sprite) {
            const std::vector<Sprite>* sheet = m_spriteSheet.get();
            if (!sheet || e.SpriteIndex < 0 || static_cast<size_t>(e.SpriteIndex) >= sheet->size()) {
                // The flag keeps the warning from being repeated at each new layout.
                if (!m_reportedMissingSprite) {
                    m_reportedMissingSprite = true;
                    WriteLog(LogChannel::Warning, "Text on '" + GetObject().Name() + "': no sprite " +
                                                      std::to_string(e.SpriteIndex) + " in its sprite sheet");
                }
                // A missing sprite takes no width, but its font metrics still count towards the
                // line's height.
                return item;
            }
            const Sprite& sprite = (*sheet)[static_cast<size_t>(e.SpriteIndex)];
            const float height = metrics.Ascender - metrics.Descender;
            // Sprites fill the height from descender to ascender and keep their proportions: a 64
            // by 32 sprite at height 20 is 40 wide. A rect without height gives a square.
            const float width = sprite.rect.w > 0 ? height * sprite.rect.z / sprite.rect.w : height;
            item.Advance = width;
            item.Offset = {0.0f, metrics.Descender};
            item.Size = {width, height};
            item.Visible = sprite.texture != nullptr;
            item.Quad.IsSprite = true;
            item.Quad.Source = sprite.texture.get();
            item.Quad.PixelRect = sprite.rect;
            return item;
        }
        const Font::Glyph glyph = font.GetGlyph(codepoint, pixels);
        item.Advance = glyph.Advance;
        item.Space = codepoint == U' ' || codepoint == U'\t';
        if (codepoint == U'\t') {
            item.Advance = font.GetGlyph(U' ', pixels).Advance * 4;
        }
        item.Face = &font;
        item.Pixels = pixels;
        item.Codepoint = codepoint;
        // Bearing.y is the glyph's top above the baseline, so a bearing of 15 and a height of 20
        // put its lower edge at -5.
        item.Offset = {glyph.Bearing.x, glyph.Bearing.y - glyph.Size.y};
        item.Size = glyph.Size;
        item.Visible = glyph.HasBitmap;
        item.Quad.Source = font.Atlas().get();
        item.Quad.PixelRect = glyph.AtlasRect;
        return item;
    };

    std::vector<Item> items;
    items.reserve(elements.size());
    for (size_t i = 0; i < elements.size(); ++i) {
        const RichTextElement& e = elements[i];
        if (e.Type == RichTextElement::Kind::LineBreak) {
            Item item;
            item.Break = true;
            items.push_back(item);
        } else {
            items.push_back(makeGlyph(e, e.Codepoint, i));
            // Kerning is worked out once per neighbouring pair; whether it applies is decided
            // later, when the start of the line is known.
            if (items.size() > 1) {
                items.back().KernBefore = KerningBetween(items[items.size() - 2], items.back());
            }
        }
    }

    // Greedy line breaking at spaces; a word longer than the line breaks where it must.
    const float maxWidth = key.Wrap ? key.RectSize.x : std::numeric_limits<float>::infinity();
    std::vector<Line> lines;
    // Measures the items from begin up to end and appends them as a line. Trailing spaces add no
    // width but still count for ascent, descent and height.
    auto closeLine = [&](size_t begin, size_t end) {
        Line line{begin, end, 0, 0, 0, 0};
        size_t visibleEnd = end;
        while (visibleEnd > begin && items[visibleEnd - 1].Space) {
            --visibleEnd;
        }
        for (size_t k = begin; k < end; ++k) {
            if (k < visibleEnd) {
                line.Width += AdvanceOnLine(items, k, begin);
            }
            line.Ascent = std::max(line.Ascent, items[k].Ascent);
            line.Descent = std::max(line.Descent, items[k].Descent);
            line.Height = std::max(line.Height, items[k].LineHeight);
        }
        // An empty line, such as one between two breaks, takes the base font's metrics so that it
        // keeps its height.
        if (begin == end) {
            line.Ascent = baseMetrics.Ascender;
            line.Descent = -baseMetrics.Descender;
            line.Height = baseMetrics.LineHeight;
        }
        line.Height = std::max(line.Height, line.Ascent + line.Descent);
        lines.push_back(line);
    };
    size_t start = 0;
    float x = 0;
    constexpr size_t NoSpace = std::numeric_limits<size_t>::max();
    size_t lastSpace = NoSpace;
    for (size_t i = 0; i < items.size(); ++i) {
        const Item& item = items[i];
        if (item.Break) {
            closeLine(start, i);
            start = i + 1;
            x = 0;
            lastSpace = NoSpace;
            continue;
        }
        // A space never starts a new line; it may hang past the edge. The small tolerance absorbs
        // float rounding, and i > start puts at least one item on a line however narrow the rect
        // is.
        if (!item.Space && x + AdvanceOnLine(items, i, start) > maxWidth + 0.001f && i > start) {
            // The space at the break goes to neither line. With items 10 wide and a limit of 40,
            // "ab cd" overflows at d: the first line is "ab" and the next starts at c.
            if (lastSpace != NoSpace && lastSpace >= start) {
                closeLine(start, lastSpace);
                start = lastSpace + 1;
            } else {
                closeLine(start, i);
                start = i;
            }
            x = 0;
            // Items already passed since the new start are measured again, now with the first one
            // unkerned.
            for (size_t k = start; k < i; ++k) {
                x += AdvanceOnLine(items, k, start);
            }
            lastSpace = NoSpace;
        }
        if (item.Space) {
            lastSpace = i;
        }
        x += AdvanceOnLine(items, i, start);
    }
    // Closes the last line, also when it is empty: no items give one line, and a final break gives
    // an extra one.
    closeLine(start, items.size());

    // Lines that do not fit the height.
    if (key.Over != Overflow::Overflow) {
        float height = 0;
        size_t kept = 0;
        for (const Line& line : lines) {
            // The first line is kept even if it is taller than the rect. With a height of 50 and
            // lines of 20, two are kept, as a third would need 60.
            if (kept > 0 && height + line.Height > key.RectSize.y + 0.001f) {
                break;
            }
            height += line.Height;
            ++kept;
        }
        if (kept < lines.size()) {
            lines.resize(kept);
            if (key.Over == Overflow::Ellipsis && !lines.empty()) {
                Line& last = lines.back();
                // The ellipsis takes the style of the last character it follows.
                const size_t styleFrom = last.End > last.Begin ? items[last.End - 1].Quad.Element : 0;
                RichTextElement style = elements.empty() ? RichTextElement{} : elements[styleFrom];
                // The last item may be a sprite, so the type is forced to get a glyph for the
                // dots.
                style.Type = RichTextElement::Kind::Character;
                Item dots = makeGlyph(style, U'\u2026', styleFrom);
                size_t end = last.End;
                float width = 0;
                for (size_t k = last.Begin; k < end; ++k) {
                    width += AdvanceOnLine(items, k, last.Begin);
                }
                auto kernedDots = [&] {
                    return dots.Advance + (end > last.Begin ? KerningBetween(items[end - 1], dots) : 0.0f);
                };
                // Drops items until the dots fit and don't follow a space; the dots may end up
                // alone. With ten items of 10, dots of 12 and a width of 100, two are dropped,
                // since 90 + 12 is too wide and 80 + 12 fits. Kerning is taken afresh for each new
                // neighbour.
                while (end > last.Begin && (width + kernedDots() > key.RectSize.x || items[end - 1].Space)) {
                    --end;
                    width -= AdvanceOnLine(items, end, last.Begin);
                }
                dots.KernBefore = end > last.Begin ? KerningBetween(items[end - 1], dots) : 0.0f;
                // Inserting moves only the items from end onwards. Earlier lines lie before that
                // point and later lines are already gone, so no other range needs changing.
                items.insert(items.begin() + static_cast<std::ptrdiff_t>(end), dots);
                last.End = end + 1;
                last.Width = width + AdvanceOnLine(items, end, last.Begin);
            }
        }
    }

    float total = 0;
    for (const Line& line : lines) {
        total += line.Height;
        result.Width = std::max(result.Width, line.Width);
    }
    result.Height = total;
    result.Lines = lines.size();

    const float alignX = AlignmentOnAxis(key.Alignment, UiAxis::Horizontal);
    const float alignY = AlignmentOnAxis(key.Alignment, UiAxis::Vertical);
    // The y axis points up and lines are placed from the top down. For a rect from 0 to 100 and 40
    // of text, alignY 0 starts at 100, 0.5 at 70 and 1 at 40.
    float top = key.RectMin.y + key.RectSize.y - (key.RectSize.y - total) * alignY;
    for (const Line& line : lines) {
        // Height beyond ascent and descent is split evenly above and below: 24 with 15 and 5 puts
        // the baseline 17 under the top.
        const float baseline = top - line.Ascent - (line.Height - line.Ascent - line.Descent) * 0.5f;
        float pen = key.RectMin.x + (key.RectSize.x - line.Width) * alignX;
        for (size_t k = line.Begin; k < line.End; ++k) {
            const Item& item = items[k];
            // Follows the same rule as AdvanceOnLine, so the placed line is as wide as the
            // measured one.
            if (k > line.Begin) {
                pen += item.KernBefore;
            }
            if (item.Visible) {
                Quad quad = item.Quad;
                quad.Min = glm::vec2(pen, baseline) + item.Offset;
                quad.Max = quad.Min + item.Size;
                result.Quads.push_back(quad);
            }
            pen += item.Advance;
        }
        top -= line.Height;
    }
    return result;
}

const std::vector<Text::Quad>& Text::LayOut() const {
    return Cached(CurrentKey()).Quads;
}

size_t Text::LineCount() const {
    return Cached(CurrentKey()).Lines;
}

float Text::PreferredWidth() const {
    Key key = CurrentKey();
    // Measures the widest line with forced breaks only. Fixed values for the rect and alignment
    // keep the key equal when the rect moves or is resized, so the cached width is found again.
    key.Wrap = false;
    key.Over = Overflow::Overflow;
    key.RectSize = glm::vec2(0.0f);
    key.RectMin = glm::vec2(0.0f);
    key.Alignment = UiAlignment::UpperLeft;
    return Cached(key).Width;
}

float Text::PreferredHeight() const {
    Key key = CurrentKey();
    // Wraps at the current rect width but cuts no lines, so the height covers the whole text.
    key.Over = Overflow::Overflow;
    return Cached(key).Height;
}

void Text::PopulateMesh(UiMesh& mesh) const {
    const glm::vec4 base = VertexColor();
    for (const Quad& quad : LayOut()) {
        // Skips quads without a usable texture, whose size is the divisor below.
        if (!quad.Source || quad.Source->Width() <= 0 || quad.Source->Height() <= 0) {
            continue;
        }
        const glm::vec2 size(static_cast<float>(quad.Source->Width()),
                             static_cast<float>(quad.Source->Height()));
        const glm::vec4& p = quad.PixelRect;
        // Pixel rows count down from the top, so the quad's lower edge takes the larger row. In a
        // 256 by 256 texture, the rect 32, 64, 16, 16 gives uvMin 0.125, 0.3125 and uvMax 0.1875,
        // 0.25.
        const glm::vec2 uvMin(p.x / size.x, (p.y + p.w) / size.y);
        const glm::vec2 uvMax((p.x + p.z) / size.x, p.y / size.y);
        glm::vec4 color = base;
        // Sprites keep their own colours and take only the alpha, so they fade with the text. A
        // colour tag replaces the base colour but has its alpha multiplied by the base's.
        if (quad.IsSprite) {
            color = glm::vec4(1.0f, 1.0f, 1.0f, base.w);
        } else if (quad.TagColor) {
            color = glm::vec4(glm::vec3(*quad.TagColor), quad.TagColor->w * base.w);
        }
        mesh.SetTexture(quad.Source, GetMaterial().get());
        mesh.AddRect(quad.Min, quad.Max, uvMin, uvMax, color);
    }
}

}  // namespace engine
