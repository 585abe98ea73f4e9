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
    EXPECT_EQ(Characters(ParseRichText("<b>x</b>", false)), U"<b>x</b>");
}

TEST(UiRichText, NestedStylesApplyInnermostFirstAndCloseInOrder) {
    const auto e = ParseRichText(
        "<color=green>a<color=#FF000080>b</color>c</color><b>d<size=20>e</size></b>f"
        "<size=50%>g");
    ASSERT_EQ(e.size(), 7u);
    EXPECT_EQ(e[0].Color, glm::vec4(0, 1, 0, 1));
    EXPECT_NEAR(e[1].Color->x, 1.0f, 1e-6f);
    EXPECT_NEAR(e[1].Color->w, 128.0f / 255.0f, 1e-6f);
    EXPECT_EQ(e[2].Color, glm::vec4(0, 1, 0, 1));
    EXPECT_TRUE(e[3].Bold);
    EXPECT_FALSE(e[3].Color.has_value());
    EXPECT_TRUE(e[4].Bold);
    EXPECT_EQ(e[4].Size, 20.0f);
    EXPECT_FALSE(e[5].Bold);
    EXPECT_FALSE(e[5].Size.has_value());
    EXPECT_EQ(e[6].SizeScale, 0.5f);

    const auto sprite = ParseRichText("<color=#00FF00>Get<sprite index=\"7\">");
    ASSERT_EQ(sprite.back().Type, Kind::Sprite);
    EXPECT_EQ(sprite.back().SpriteIndex, 7);
    EXPECT_EQ(ParseRichTextColor("#336699"), glm::vec4(0.2f, 0.4f, 0.6f, 1.0f));
    EXPECT_FALSE(ParseRichTextColor("#12345").has_value());
}

class UiTextTest : public testing::UiFixture {
protected:
    void SetUp() override {
        if (!Font::Default()) {
            GTEST_SKIP() << "DejaVu Sans is not installed";
        }
    }
    Text& AddText(const std::string& content, glm::vec2 size) {
        RectTransform& rect = AddAt("Text", {500, 500}, size);
        rect.SetPivot({0.5f, 0.5f});  // local rect centred on the origin
        auto& text = rect.GetObject().AddComponent<Text>();
        text.SetFont(Font::Default()).SetBoldFont(Font::Default(true)).SetFontSize(40).SetText(content);
        return text;
    }
    static glm::vec2 Min(const std::vector<Text::Quad>& quads) {
        glm::vec2 m(1e9f);
        for (const auto& q : quads) {
            m = glm::min(m, q.Min);
        }
        return m;
    }
    static glm::vec2 Max(const std::vector<Text::Quad>& quads) {
        glm::vec2 m(-1e9f);
        for (const auto& q : quads) {
            m = glm::max(m, q.Max);
        }
        return m;
    }
};

TEST_F(UiTextTest, WrapsAtSpacesToFitTheWidth) {
    Text& text = AddText("one two three four five", {1000, 400});
    EXPECT_EQ(text.LineCount(), 1u);
    const float oneLine = text.PreferredHeight();
    text.GetRectTransform().SetSizeDelta({180, 400});
    EXPECT_GE(text.LineCount(), 3u);
    EXPECT_LE(Max(text.LayOut()).x, 90.0f + 0.5f);  // the rect is centred on its pivot: x from -90 to 90
    EXPECT_NEAR(text.PreferredHeight(), oneLine * static_cast<float>(text.LineCount()), 0.5f);
    EXPECT_GT(text.PreferredWidth(), 180.0f);

    text.SetWrapping(false);
    EXPECT_EQ(text.LineCount(), 1u);
    text.SetText("hard\nbreak");
    EXPECT_EQ(text.LineCount(), 2u);
}

TEST_F(UiTextTest, AlignmentPlacesTheBlockInTheRect) {
    Text& text = AddText("Hi", {400, 200});
    text.SetAlignment(UiAlignment::UpperLeft);
    const glm::vec2 upperLeft = Min(text.LayOut());
    EXPECT_NEAR(upperLeft.x, -200, 5.0f);
    EXPECT_GT(upperLeft.y, 40.0f);

    text.SetAlignment(UiAlignment::MiddleCenter);
    const auto& centred = text.LayOut();
    EXPECT_NEAR((Min(centred).x + Max(centred).x) * 0.5f, 0.0f, 3.0f);

    text.SetAlignment(UiAlignment::LowerRight);
    EXPECT_NEAR(Max(text.LayOut()).x, 200, 5.0f);
    EXPECT_LT(Min(text.LayOut()).y, -80.0f);
}

TEST_F(UiTextTest, OverflowModesDropLinesThatDoNotFit) {
    Text& text = AddText("alpha beta gamma delta epsilon zeta", {150, 100});
    const size_t all = text.LineCount();
    ASSERT_GE(all, 3u);
    text.SetOverflow(Text::Overflow::Truncate);
    EXPECT_EQ(text.LineCount(), 2u);  // two lines of a 40-unit font fit in 100
    EXPECT_GE(Min(text.LayOut()).y, -50.0f);

    text.SetOverflow(Text::Overflow::Ellipsis);
    EXPECT_EQ(text.LineCount(), 2u);
    EXPECT_LE(Max(text.LayOut()).x, 75.0f + 0.5f);
}

TEST_F(UiTextTest, BoldAndColourTagsPickTheFaceAndTheVertexColour) {
    Text& text = AddText("a<b>b</b><color=#00FF00>c</color>", {400, 100});
    text.SetColor({1, 1, 1, 0.5f});
    const auto& quads = text.LayOut();
    ASSERT_EQ(quads.size(), 3u);
    EXPECT_EQ(quads[0].Source, Font::Default()->Atlas().get());
    EXPECT_EQ(quads[1].Source, Font::Default(true)->Atlas().get());
    const UiDrawList& list = canvas.BuildDrawList();
    ASSERT_EQ(list.vertices.size(), 12u);
    EXPECT_EQ(list.vertices[0].color, glm::vec4(1, 1, 1, 0.5f));
    EXPECT_EQ(list.vertices[8].color, glm::vec4(0, 1, 0, 0.5f));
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
    EXPECT_NEAR(size.x, size.y * 2, 1e-3f);
    const Font::Metrics metrics = Font::Default()->GetMetrics(40);
    EXPECT_NEAR(size.y, metrics.Ascender - metrics.Descender, 1e-3f);
    // After "Get 5" and before " now": glyphs on both sides.
    EXPECT_GT(sprite - quads.begin(), 3);
    EXPECT_LT(sprite - quads.begin(), static_cast<long>(quads.size()) - 1);

    const UiDrawList& list = canvas.BuildDrawList();
    const auto batch = std::find_if(list.batches.begin(), list.batches.end(),
                                    [&](const UiDrawBatch& b) { return b.texture == texture.get(); });
    ASSERT_NE(batch, list.batches.end());
    EXPECT_EQ(batch->indexCount, 6u);
    EXPECT_EQ(list.vertices[list.indices[batch->firstIndex]].color, glm::vec4(1, 1, 1, 0.5f));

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
    ASSERT_EQ(text.LayOut().size(), 1u);

    // The sheet is rebuilt in place and its old texture let go, then handed to the text again.
    auto fresh = texture("new");
    (*sheet)[0] = Sprite{"new", fresh, {0, 0, 8, 8}, {}, {0.5f, 0.5f}, 100.0f};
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
    EXPECT_LT(quads[0].Max.x - quads[0].Min.x, 40.0f);
    EXPECT_GT(text.PreferredWidth(), 15000.0f);  // the W still takes its width on the line
    EXPECT_FALSE(log.Contains("atlas is full"));

    const float capped = text.SetText("<size=1e9>W").PreferredWidth();
    EXPECT_NEAR(capped, text.SetText("<size=16384>W").PreferredWidth(), 1.0f);
    EXPECT_GT(capped, 15000.0f);
}

TEST_F(UiTextTest, ContentSizeFitterTakesThePreferredTextSize) {
    Text& text = AddText("Fit me", {10, 10});
    auto& fitter = text.GetObject().AddComponent<ContentSizeFitter>();
    fitter.SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize)
        .SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    canvas.UpdateLayout();
    EXPECT_NEAR(text.GetRectTransform().Size().x, text.PreferredWidth(), 1e-3f);
    EXPECT_GT(text.GetRectTransform().Size().x, 80.0f);
    EXPECT_NEAR(text.GetRectTransform().Size().y, Font::Default()->GetMetrics(40).LineHeight, 1.0f);
}

TEST(UiFont, MissingFileIsAClearError) {
    try {
        Font::Load("/nonexistent/font.ttf");
        FAIL() << "expected an error";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("/nonexistent/font.ttf"), std::string::npos);
    }
}

}  // namespace
}  // namespace engine
