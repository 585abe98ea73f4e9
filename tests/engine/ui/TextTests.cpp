// Rich-text parsing, text layout (wrapping, alignment, overflow) and inline sprites.
#include <gtest/gtest.h>

#include <memory>

#include "UiTestUtil.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

using Kind = RichTextElement::Kind;

// Flattens a parse to one character per element so that it can be compared as a string: a sprite
// becomes '#', and whatever is neither character nor sprite becomes a newline. Styles are dropped,
// so a test of colour, size or weight has to look at the elements themselves.
std::u32string Characters(const std::vector<RichTextElement>& elements) {
    std::u32string out;
    for (const RichTextElement& e : elements) {
        out += e.Type == Kind::Character ? e.Codepoint : e.Type == Kind::Sprite ? U'#' : U'\n';
    }
    return out;
}

TEST(UiRichText, TagsSetStylesAndMalformedTagsStayLiteral) {
    struct Case {
        const char* Input;
        std::u32string Characters;
    };
    // A tag that is unknown or has an unusable value comes out as the text it was typed as. A
    // closing tag is still swallowed after a refused opener: "<color=mauve>x</color>" gives
    // "<color=mauve>x". Input is read as UTF-8, so the two bytes c3 a9 become one character, and
    // the stray byte ff becomes U+FFFD without ending the parse.
    const Case cases[] = {
        {"plain", U"plain"},
        {"<b>bold</b> x", U"bold x"},
        {"Get 5<sprite index=\"3\">", U"Get 5#"},
        {"Get 5<sprite index=3>!", U"Get 5#!"},
        {"<sprite=2>", U"#"},
        {"a<unknown>b", U"a<unknown>b"},
        {"<color=#GG0000>x", U"<color=#GG0000>x"},
        {"<color=mauve>x</color>", U"<color=mauve>x"},
        {"<sprite index=\"x\">", U"<sprite index=\"x\">"},
        {"<size=inf>x", U"<size=inf>x"},
        {"<size=nan%>x", U"<size=nan%>x"},
        {"1 < 2 > 0", U"1 < 2 > 0"},
        {"unclosed <b", U"unclosed <b"},
        {"two\nlines", U"two\nlines"},
        {"caf\xc3\xa9 \xe2\x80\xa6", U"caf\u00e9 \u2026"},
        {"bad \xff byte", U"bad \ufffd byte"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Input);
        EXPECT_EQ(Characters(ParseRichText(c.Input)), c.Characters);
    }
    // With the second argument false, tags are not interpreted at all, so even a well-formed one
    // comes out character by character.
    EXPECT_EQ(Characters(ParseRichText("<b>x</b>", false)), U"<b>x</b>");
}

TEST(UiRichText, NestedStylesApplyInnermostFirstAndCloseInOrder) {
    // Tags add no elements here, so the seven letters a to g are elements 0 to 6. The last size
    // tag is left open and holds until the end of the text.
    const auto e = ParseRichText(
        "<color=green>a<color=#FF000080>b</color>c</color><b>d<size=20>e</size></b>f"
        "<size=50%>g");
    ASSERT_EQ(e.size(), 7u);
    EXPECT_EQ(e[0].Color, glm::vec4(0, 1, 0, 1));
    EXPECT_NEAR(e[1].Color->x, 1.0f, 1e-6f);
    // The last two of eight hex digits are the alpha: 80 is 128, and 128 / 255 is about 0.502.
    EXPECT_NEAR(e[1].Color->w, 128.0f / 255.0f, 1e-6f);
    // Closing the inner colour brings back the enclosing green instead of clearing the colour, so
    // open tags of one kind have to be kept as a stack.
    EXPECT_EQ(e[2].Color, glm::vec4(0, 1, 0, 1));
    EXPECT_TRUE(e[3].Bold);
    // An empty optional means that no open tag sets the value, which leaves the choice to the text
    // component.
    EXPECT_FALSE(e[3].Color.has_value());
    EXPECT_TRUE(e[4].Bold);
    EXPECT_EQ(e[4].Size, 20.0f);
    EXPECT_FALSE(e[5].Bold);
    EXPECT_FALSE(e[5].Size.has_value());
    // A percentage lands in SizeScale as a fraction (50% is 0.5), while a plain number such as 20
    // lands in Size, so the two forms can be told apart after parsing.
    EXPECT_EQ(e[6].SizeScale, 0.5f);

    const auto sprite = ParseRichText("<color=#00FF00>Get<sprite index=\"7\">");
    ASSERT_EQ(sprite.back().Type, Kind::Sprite);
    EXPECT_EQ(sprite.back().SpriteIndex, 7);
    // Each pair of digits is divided by 255: 33 is 51, giving 0.2, 66 is 102, giving 0.4, and 99
    // is 153, giving 0.6. Six digits leave the alpha at 1.
    EXPECT_EQ(ParseRichTextColor("#336699"), glm::vec4(0.2f, 0.4f, 0.6f, 1.0f));
    // Five digits cannot be split into whole channels, so the result is empty and not a partly
    // read colour.
    EXPECT_FALSE(ParseRichTextColor("#12345").has_value());
}

// Texts at 40 units in the bundled DejaVu Sans; expected places come from the face's own glyph metrics.
class UiTextTest : public testing::UiFixture {
protected:
    // A fatal failure here keeps GoogleTest from running the test body, so the tests can use both
    // faces without checking them again.
    void SetUp() override {
        regular = Font::Default();
        bold = Font::Default(true);
        ASSERT_NE(regular, nullptr) << "the bundled font content/fonts/DejaVuSans.ttf did not load";
        ASSERT_NE(bold, nullptr) << "the bundled font content/fonts/DejaVuSans-Bold.ttf did not load";
    }
    // Makes a text whose local coordinates run from minus half to plus half of `size`: a width of
    // 400 spans x from -200 to 200, which is where the edge values in the tests come from. The
    // alignment is left at its default, and several tests count on that being the upper left.
    Text& AddText(const std::string& content, glm::vec2 size) {
        RectTransform& rect = AddAt("Text", {500, 500}, size);
        rect.SetPivot({0.5f, 0.5f});  // local rect centred on the origin
        auto& text = rect.GetObject().AddComponent<Text>();
        text.SetFont(regular).SetBoldFont(bold).SetFontSize(40).SetText(content);
        return text;
    }
    // Looks in the regular face only; the expected metrics of a bold glyph have to be asked of
    // `bold`.
    const Font::Glyph& Glyph(char32_t c, int pixels = 40) { return regular->GetGlyph(c, pixels); }
    /// The pen advance of `s` set in the regular face at 40 pixels, each pair kerned.
    float Width(std::u32string_view s) {
        float width = 0;
        for (size_t i = 0; i < s.size(); ++i) {
            // The first character has no left neighbour and so takes no kerning. "To" is the
            // advance of T, plus the advance of o, plus the pair's -7.
            width += Glyph(s[i]).Advance + (i > 0 ? regular->Kerning(s[i - 1], s[i], 40) : 0.0f);
        }
        return width;
    }
    /// The quad of the parsed element `element`.
    static const Text::Quad& QuadOf(const std::vector<Text::Quad>& quads, size_t element) {
        // Searches by element because spaces take an element but get no quad, so the two
        // numberings drift apart. In "one two three" the t of "three" is element 8 but only the
        // seventh quad.
        const auto found = std::find_if(quads.begin(), quads.end(),
                                        [&](const Text::Quad& q) { return q.Element == element; });
        EXPECT_NE(found, quads.end()) << "no quad for element " << element;
        // A miss is recorded as a failure above, and the first quad then stands in so that a
        // reference can still be returned. The list must therefore hold at least one quad.
        return found != quads.end() ? *found : quads.front();
    }
    /// The height of one line of the regular face at 40 pixels.
    float LineHeight() {
        const Font::Metrics m = regular->GetMetrics(40);
        // The descender counts downwards from the baseline as a negative number, so subtracting it
        // adds the depth. The larger value wins, which keeps a line from being shorter than its
        // own glyphs.
        return std::max(m.LineHeight, m.Ascender - m.Descender);
    }
    static glm::vec2 Min(const std::vector<Text::Quad>& quads) {
        glm::vec2 m(1e9f);
        for (const auto& q : quads) {
            m = glm::min(m, q.Min);
        }
        return m;
    }
    // Works per axis, so the corner returned may take its x from one quad and its y from another.
    // An empty list gives back the starting value of -1e9.
    static glm::vec2 Max(const std::vector<Text::Quad>& quads) {
        glm::vec2 m(-1e9f);
        for (const auto& q : quads) {
            m = glm::max(m, q.Max);
        }
        return m;
    }

    // AddText hands these same objects to each text, and Glyph, Width and LineHeight query the
    // regular one, so layout and expectation read the same metrics.
    std::shared_ptr<Font> regular;
    std::shared_ptr<Font> bold;
};

TEST_F(UiTextTest, WrapsAtSpacesToFitTheWidth) {
    Text& text = AddText("one two three four five", {1000, 400});
    EXPECT_EQ(text.LineCount(), 1u);
    EXPECT_FLOAT_EQ(text.PreferredHeight(), LineHeight());
    EXPECT_FLOAT_EQ(text.PreferredWidth(), Width(U"one two three four five"));

    // 180 wide: "one two" fits, "three four" does not, "four five" does.
    ASSERT_LE(Width(U"one two"), 180.0f);
    // These checks guard the premise of the test: if the face's widths changed, it would stop here
    // instead of failing later with a puzzling line count.
    ASSERT_GT(Width(U"one two three"), 180.0f);
    ASSERT_GT(Width(U"three four"), 180.0f);
    ASSERT_LE(Width(U"four five"), 180.0f);
    text.GetRectTransform().SetSizeDelta({180, 400});
    EXPECT_EQ(text.LineCount(), 3u);
    const auto& quads = text.LayOut();
    // Each line starts at the rect's left edge (x = -90), one line height below the one before.
    const struct {
        // Counted in characters of the whole string, spaces included: "one two " is 8 long, so
        // "three" starts at 8, and "three " adds 6, so "four" starts at 14.
        size_t Element;
        char32_t Character;
        int Line;
    } starts[] = {{0, U'o', 0}, {8, U't', 1}, {14, U'f', 2}};
    for (const auto& start : starts) {
        SCOPED_TRACE(start.Element);
        const Text::Quad& quad = QuadOf(quads, start.Element);
        EXPECT_FLOAT_EQ(quad.Min.x, -90.0f + Glyph(start.Character).Bearing.x);
        // A quad's top is its baseline plus the glyph's vertical bearing. Taking each bearing off
        // leaves the distance between the two baselines, which is negative for lower lines because
        // y points up.
        EXPECT_FLOAT_EQ(
            quad.Max.y - QuadOf(quads, 0).Max.y + Glyph(U'o').Bearing.y - Glyph(start.Character).Bearing.y,
            -LineHeight() * static_cast<float>(start.Line));
    }
    EXPECT_LE(Max(quads).x, 90.0f);
    EXPECT_FLOAT_EQ(text.PreferredHeight(), LineHeight() * 3);
    EXPECT_FLOAT_EQ(text.PreferredWidth(), Width(U"one two three four five"));  // measured unwrapped

    // Without wrapping only a newline in the text starts a new line. The same component is reused,
    // so each setter also has to make the earlier layout out of date.
    text.SetWrapping(false);
    EXPECT_EQ(text.LineCount(), 1u);
    text.SetText("hard\nbreak");
    EXPECT_EQ(text.LineCount(), 2u);
}

TEST_F(UiTextTest, AlignmentPlacesTheBlockInTheRect) {
    Text& text = AddText("Hi", {400, 200});
    const Font::Metrics m = regular->GetMetrics(40);
    const float width = Width(U"Hi");
    // How far the pen has moved when it reaches the i, counted from the start of the line; it is
    // the same for each alignment.
    const float iPen = Glyph(U'H').Advance + regular->Kerning(U'H', U'i', 40);
    // The line's baseline: its ascender below the top, centred in the line's height.
    const float gap = (LineHeight() - m.Ascender + m.Descender) * 0.5f;
    // The rect spans x from -200 to 200 and y from -100 to 100. The block is one line high, so its
    // top is at 100 when aligned to the top, at half a line height when centred, and at -100 plus
    // a line height at the bottom. The baseline lies `gap` plus the ascender below that top.
    const struct {
        UiAlignment Alignment;
        float PenX;      // where the pen starts
        float Baseline;  // y of the baseline
    } cases[] = {
        {UiAlignment::UpperLeft, -200.0f, 100.0f - m.Ascender - gap},
        {UiAlignment::MiddleCenter, -width * 0.5f, LineHeight() * 0.5f - m.Ascender - gap},
        {UiAlignment::LowerRight, 200.0f - width, -100.0f + LineHeight() - m.Ascender - gap},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Alignment));
        text.SetAlignment(c.Alignment);
        const auto& quads = text.LayOut();
        ASSERT_EQ(quads.size(), 2u);
        EXPECT_FLOAT_EQ(quads[0].Min.x, c.PenX + Glyph(U'H').Bearing.x);
        EXPECT_FLOAT_EQ(quads[0].Max.y, c.Baseline + Glyph(U'H').Bearing.y);
        EXPECT_FLOAT_EQ(quads[1].Min.x, c.PenX + iPen + Glyph(U'i').Bearing.x);
        EXPECT_FLOAT_EQ(quads[1].Max.y, c.Baseline + Glyph(U'i').Bearing.y);
    }
}

TEST_F(UiTextTest, PairsTheFaceKernsAreSetCloserInMeasureAndOnScreen) {
    // DejaVu Sans has a kerning table and pulls "To" together; "Hi" it leaves alone.
    const float kern = regular->Kerning(U'T', U'o', 40);
    // An exact figure for the bundled face at 40 pixels; putting another font file in its place
    // would call for a new number here.
    EXPECT_FLOAT_EQ(kern, -7.0f);
    EXPECT_FLOAT_EQ(regular->Kerning(U'H', U'i', 40), 0.0f);
    EXPECT_LT(bold->Kerning(U'T', U'o', 40), 0.0f);

    Text& text = AddText("To", {400, 100});
    text.SetWrapping(false);
    const float apart = Glyph(U'T').Advance + Glyph(U'o').Advance;
    EXPECT_FLOAT_EQ(text.PreferredWidth(), apart + kern);
    const auto& quads = text.LayOut();
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_FLOAT_EQ(quads[0].Min.x, -200.0f + Glyph(U'T').Bearing.x);
    // The pair's kerning moves the pen before the o is placed, so the o stands 7 units further
    // left than the advance of T alone would put it.
    EXPECT_FLOAT_EQ(quads[1].Min.x, -200.0f + Glyph(U'T').Advance + kern + Glyph(U'o').Bearing.x);

    // Centred, the kerned width is what is centred.
    text.SetAlignment(UiAlignment::MiddleCenter);
    EXPECT_FLOAT_EQ(text.LayOut()[0].Min.x, -(apart + kern) * 0.5f + Glyph(U'T').Bearing.x);

    // No kerning across faces, sizes or lines.
    text.SetAlignment(UiAlignment::UpperLeft);
    // The expected sum has no kerning term: the T comes from the regular face and the o from the
    // bold one, and a kerning pair belongs to a single face.
    EXPECT_FLOAT_EQ(text.SetText("T<b>o</b>").PreferredWidth(),
                    Glyph(U'T').Advance + bold->GetGlyph(U'o', 40).Advance);
    EXPECT_FLOAT_EQ(text.SetText("T<size=20>o</size>").PreferredWidth(),
                    Glyph(U'T').Advance + Glyph(U'o', 20).Advance);
    text.SetText("T\no");
    ASSERT_EQ(text.LayOut().size(), 2u);
    // The o opens the second line, so its pen is exactly at the left edge, not 7 units before it.
    EXPECT_FLOAT_EQ(text.LayOut()[1].Min.x, -200.0f + Glyph(U'o').Bearing.x);

    // Kerning decides where a line breaks: "To" fits a width that the two glyphs unkerned would not.
    text.SetText("To").SetWrapping(true);
    // One unit less than the unkerned width is still 6 more than the kerned one, so the pair fits.
    text.GetRectTransform().SetSizeDelta({apart - 1.0f, 100});
    EXPECT_EQ(text.LineCount(), 1u);
    // Now the rect is one unit narrower than the kerned pair. There is no space to break at, so
    // the line breaks inside the word.
    text.GetRectTransform().SetSizeDelta({apart + kern - 1.0f, 100});
    EXPECT_EQ(text.LineCount(), 2u);
}

TEST_F(UiTextTest, OverflowModesDropLinesThatDoNotFit) {
    Text& text = AddText("alpha beta gamma delta epsilon zeta", {150, 100});
    // Counted in the default overflow mode, in which lines that run past the bottom of the rect
    // are kept; it is the yardstick for the modes below.
    const size_t all = text.LineCount();
    ASSERT_GE(all, 3u);
    // Copied, because the text is laid out again in other modes below and this result has to
    // outlive that.
    const std::vector<Text::Quad> whole = text.LayOut();
    // The premise of the test: a height of 100 holds two lines and not three, so both overflow
    // modes must stop at two.
    ASSERT_LE(2 * LineHeight(), 100.0f);
    ASSERT_GT(3 * LineHeight(), 100.0f);

    text.SetOverflow(Text::Overflow::Truncate);
    EXPECT_EQ(text.LineCount(), 2u);
    EXPECT_FLOAT_EQ(text.PreferredHeight(), LineHeight() * static_cast<float>(all));  // measured whole
    // The first two lines stay where they were; the rest is gone.
    const std::vector<Text::Quad> truncated = text.LayOut();
    ASSERT_LT(truncated.size(), whole.size());
    ASSERT_GT(truncated.size(), 0u);
    for (size_t i = 0; i < truncated.size(); ++i) {
        // Exact equality is fair because the block is aligned to the top: dropping lines from the
        // end does not move the ones that stay.
        EXPECT_EQ(truncated[i].Min, whole[i].Min) << "quad " << i;
        EXPECT_EQ(truncated[i].Element, whole[i].Element) << "quad " << i;
    }

    text.SetOverflow(Text::Overflow::Ellipsis);
    EXPECT_EQ(text.LineCount(), 2u);
    const auto& quads = text.LayOut();
    ASSERT_GE(quads.size(), 2u);
    // PixelRect is the glyph's place in the atlas, so comparing it shows which glyph the quad
    // draws.
    EXPECT_EQ(quads.back().PixelRect, Glyph(U'\u2026').AtlasRect);  // the second line ends in the ellipsis
    // The right edge of the rect, half of its width of 150. The ellipsis has to fit within the
    // line, so letters may have to give way to it.
    EXPECT_LE(quads.back().Max.x, 75.0f);
    // At most one quad is added: either the ellipsis follows the whole second line, or it takes
    // the place of letters removed from its end.
    EXPECT_LE(quads.size(), truncated.size() + 1);
    // Leaves out the last quad, which is the ellipsis and need not match a glyph of the truncated
    // text.
    for (size_t i = 0; i + 1 < quads.size(); ++i) {
        EXPECT_EQ(quads[i].Min, truncated[i].Min) << "quad " << i;
    }
}

TEST_F(UiTextTest, BoldAndColourTagsPickTheFaceAndTheVertexColour) {
    Text& text = AddText("a<b>b</b><color=#00FF00>c</color>", {400, 100});
    text.SetColor({1, 1, 1, 0.5f});
    const auto& quads = text.LayOut();
    ASSERT_EQ(quads.size(), 3u);
    EXPECT_EQ(quads[0].Source, regular->Atlas().get());
    EXPECT_EQ(quads[1].Source, bold->Atlas().get());
    const UiDrawList& list = canvas.BuildDrawList();
    // Four vertices for each of the three glyphs, so vertex 8 is the first one of the c.
    ASSERT_EQ(list.vertices.size(), 12u);
    EXPECT_EQ(list.vertices[0].color, glm::vec4(1, 1, 1, 0.5f));
    // The tag chooses the green, but the text's own alpha of 0.5 still applies, so fading a text
    // also fades its coloured parts.
    EXPECT_EQ(list.vertices[8].color, glm::vec4(0, 1, 0, 0.5f));
    // The a and the c share an atlas but cannot share a batch, since the bold b is drawn between
    // them and draw order is kept.
    EXPECT_EQ(list.batches.size(), 3u);  // regular atlas, bold atlas, regular atlas
}

TEST_F(UiTextTest, InlineSpritesComeFromTheSheetAndSitOnTheLine) {
    Image pixels;
    pixels.width = 64;
    pixels.height = 32;
    pixels.rgba.assign(64 * 32 * 4, 255);
    auto texture = std::make_shared<Texture>(std::move(pixels), "icons");
    auto sheet = std::make_shared<std::vector<Sprite>>();
    sheet->push_back(Sprite{"coin", texture, {0, 0, 32, 32}, {}, {0.5f, 0.5f}, 100.0f});
    sheet->push_back(Sprite{"gem", texture, {32, 0, 32, 16}, {}, {0.5f, 0.5f}, 100.0f});

    Text& text = AddText("Get 5<sprite index=\"1\"> now", {800, 100});
    text.SetSpriteSheet(sheet).SetColor({1, 0, 0, 0.5f});
    const auto& quads = text.LayOut();
    const auto sprite =
        std::find_if(quads.begin(), quads.end(), [](const Text::Quad& q) { return q.IsSprite; });
    ASSERT_NE(sprite, quads.end());
    EXPECT_EQ(sprite->Source, texture.get());
    EXPECT_EQ(sprite->PixelRect, glm::vec4(32, 0, 32, 16));
    const glm::vec2 size = sprite->Max - sprite->Min;
    // The gem is cut 32 by 16 from the image, and its shape is kept on the line: twice as wide as
    // it is high.
    EXPECT_NEAR(size.x, size.y * 2, 1e-3f);
    const Font::Metrics metrics = regular->GetMetrics(40);
    // A sprite is scaled to the face's ascender-to-descender height, so its size follows the font
    // and not its own pixels.
    EXPECT_NEAR(size.y, metrics.Ascender - metrics.Descender, 1e-3f);
    // After the four glyphs of "Get 5", where the pen stands, and before the three of " now".
    EXPECT_EQ(sprite - quads.begin(), 4);
    EXPECT_EQ(quads.size(), 8u);
    EXPECT_FLOAT_EQ(sprite->Min.x, -400.0f + Width(U"Get 5"));
    // The space has no quad, so the next one after the sprite is the n, placed one space advance
    // further on.
    EXPECT_FLOAT_EQ(sprite[1].Min.x, sprite->Max.x + Glyph(U' ').Advance + Glyph(U'n').Bearing.x);

    const UiDrawList& list = canvas.BuildDrawList();
    const auto batch = std::find_if(list.batches.begin(), list.batches.end(),
                                    [&](const UiDrawBatch& b) { return b.texture == texture.get(); });
    ASSERT_NE(batch, list.batches.end());
    EXPECT_EQ(batch->indexCount, 6u);
    // The sprite ignores the red of the text and keeps its own colours, but it takes over the
    // alpha of 0.5 so that it fades with the text.
    EXPECT_EQ(list.vertices[list.indices[batch->firstIndex]].color, glm::vec4(1, 1, 1, 0.5f));

    // The sheet holds sprites 0 and 1. An index beyond them draws nothing and leaves a message in
    // the log.
    text.SetText("<sprite index=9>");
    EXPECT_TRUE(text.LayOut().empty());
    EXPECT_TRUE(log.Contains("no sprite 9"));
}

TEST_F(UiTextTest, SettingTheSheetAgainLaysOutWithItsNewSprites) {
    auto texture = [](const char* name) {
        Image pixels;
        pixels.width = 8;
        pixels.height = 8;
        pixels.rgba.assign(8 * 8 * 4, 255);
        return std::make_shared<Texture>(std::move(pixels), name);
    };
    auto sheet = std::make_shared<std::vector<Sprite>>();
    sheet->push_back(Sprite{"old", texture("old"), {0, 0, 8, 8}, {}, {0.5f, 0.5f}, 100.0f});
    Text& text = AddText("<sprite=0>", {400, 100});
    text.SetSpriteSheet(sheet);
    // This first layout matters: it makes the text hold results built from the old texture, which
    // the second call below has to replace.
    ASSERT_EQ(text.LayOut().size(), 1u);

    // The sheet is rebuilt in place and its old texture let go, then handed to the text again.
    auto fresh = texture("new");
    (*sheet)[0] = Sprite{"new", fresh, {0, 0, 8, 8}, {}, {0.5f, 0.5f}, 100.0f};
    // The pointer is the same as before and only what it points to has changed. A setter that
    // skipped equal pointers would keep quads whose Source is the texture just released.
    text.SetSpriteSheet(sheet);
    ASSERT_EQ(text.LayOut().size(), 1u);
    EXPECT_EQ(text.LayOut()[0].Source, fresh.get());
    const UiDrawList& list = canvas.BuildDrawList();
    ASSERT_EQ(list.batches.size(), 1u);
    EXPECT_EQ(list.batches[0].texture, fresh.get());
}

TEST_F(UiTextTest, HugeTagSizesAreMeasuredWithoutRasterisingGlyphsTooBigToDraw) {
    Text& text = AddText("<size=20000>W</size>a", {400, 100});
    text.SetWrapping(false);
    const auto& quads = text.LayOut();
    ASSERT_EQ(quads.size(), 1u);  // the giant W cannot be drawn; the small a can
    EXPECT_EQ(quads[0].Max - quads[0].Min, Glyph(U'a').Size);
    // The W (at the largest size, 16384) still takes its width on the line.
    const float giant = Glyph(U'W', Font::MaxPixelSize).Advance;
    // Shows that the advance was measured at the huge size, though no bitmap was made for it.
    EXPECT_GT(giant, 15000.0f);
    EXPECT_FLOAT_EQ(text.PreferredWidth(), giant + Glyph(U'a').Advance);
    EXPECT_FLOAT_EQ(quads[0].Min.x, -200.0f + giant + Glyph(U'a').Bearing.x);
    // The giant glyph must not even be tried in the atlas, where it could use up the room other
    // glyphs need.
    EXPECT_FALSE(log.Contains("atlas is full"));

    // Anything above the largest size is held to it, so 1e9 measures the same as the 20000 above.
    EXPECT_FLOAT_EQ(text.SetText("<size=1e9>W").PreferredWidth(), giant);
}

TEST_F(UiTextTest, ContentSizeFitterTakesThePreferredTextSize) {
    Text& text = AddText("Fit me", {10, 10});
    auto& fitter = text.GetObject().AddComponent<ContentSizeFitter>();
    fitter.SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize)
        .SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    canvas.UpdateLayout();
    EXPECT_FLOAT_EQ(text.GetRectTransform().Size().x, Width(U"Fit me"));
    // At the starting width of 10 the text would wrap, so a height of one line shows that the
    // fitted width was already in force when the height was measured.
    EXPECT_FLOAT_EQ(text.GetRectTransform().Size().y, LineHeight());
}

TEST(UiFont, GlyphsArePackedApartAndTheAtlasGrowsToHoldThem) {
    // Loaded separately, not taken from Font::Default, so that glyphs cached by other tests do not
    // fill the atlas before its starting height is read.
    const auto font = Font::Load(QUELLAR_SOURCE_DIR "/content/fonts/DejaVuSans.ttf");
    const int startHeight = font->Atlas()->Height();
    std::vector<glm::vec4> rects;
    // Seven sizes from 20 to 200 with 58 characters each make 406 glyphs, enough to force the
    // atlas to grow.
    for (int pixels = 20; pixels <= 200; pixels += 30) {
        for (char32_t c = U'A'; c <= U'z'; ++c) {
            const Font::Glyph& glyph = font->GetGlyph(c, pixels);
            ASSERT_TRUE(glyph.HasBitmap) << "size " << pixels << ", character " << static_cast<int>(c);
            EXPECT_EQ(glm::vec2(glyph.AtlasRect.z, glyph.AtlasRect.w), glyph.Size);
            rects.push_back(glyph.AtlasRect);
        }
    }
    // Read after the last glyph was requested, so that the size and pixels are those of the fully
    // grown atlas.
    const Image& atlas = font->Atlas()->GetImage();
    EXPECT_GT(atlas.height, startHeight);
    std::vector<bool> covered(static_cast<size_t>(atlas.width * atlas.height), false);
    for (size_t i = 0; i < rects.size(); ++i) {
        const glm::vec4& r = rects[i];
        // Inside the atlas with a pixel of padding on every side, and a pixel apart from every other glyph.
        ASSERT_GE(r.x, 1.0f);
        ASSERT_GE(r.y, 1.0f);
        ASSERT_LE(r.x + r.z + 1.0f, static_cast<float>(atlas.width));
        ASSERT_LE(r.y + r.w + 1.0f, static_cast<float>(atlas.height));
        // Comparing with earlier rectangles only is enough to check each pair once.
        for (size_t j = 0; j < i; ++j) {
            const glm::vec4& o = rects[j];
            // A gap along one axis is enough. A glyph at x = 1 that is 10 wide covers 1 to 10, so
            // a neighbour beside it may start at 12, leaving column 11 empty.
            const bool apart =
                r.x >= o.x + o.z + 1 || o.x >= r.x + r.z + 1 || r.y >= o.y + o.w + 1 || o.y >= r.y + r.w + 1;
            ASSERT_TRUE(apart) << "glyphs " << i << " and " << j << " touch";
        }
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.w); ++y) {
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.z); ++x) {
                covered[static_cast<size_t>(y * atlas.width + x)] = true;
            }
        }
    }
    // Coverage is only ever written inside a glyph's rectangle, and each glyph has some.
    size_t stray = 0;
    for (size_t p = 0; p < covered.size(); ++p) {
        // The fourth byte of a pixel is its alpha. Any coverage outside the marked rectangles
        // means that a glyph was copied to the wrong place or spilled over its edge.
        stray += !covered[p] && atlas.rgba[p * 4 + 3] != 0 ? 1 : 0;
    }
    EXPECT_EQ(stray, 0u);
    // The z at 200 pixels, placed after all the others. Finding ink in it shows that glyphs added
    // late still reach the image.
    const glm::vec4& last = rects.back();
    int inked = 0;
    for (int y = static_cast<int>(last.y); y < static_cast<int>(last.y + last.w); ++y) {
        for (int x = static_cast<int>(last.x); x < static_cast<int>(last.x + last.z); ++x) {
            inked += atlas.rgba[static_cast<size_t>(y * atlas.width + x) * 4 + 3] != 0 ? 1 : 0;
        }
    }
    EXPECT_GT(inked, 0);
}

TEST(UiFont, MissingFileIsAClearError) {
    try {
        Font::Load("/nonexistent/font.ttf");
        // FAIL records the failure and returns from the test; with default settings it does not
        // throw, so the handler below cannot swallow it.
        FAIL() << "expected an error";
    } catch (const std::runtime_error& e) {
        // The message has to name the path, so that whoever reads it knows which file was asked
        // for.
        EXPECT_NE(std::string(e.what()).find("/nonexistent/font.ttf"), std::string::npos);
    }
}

}  // namespace
}  // namespace engine
