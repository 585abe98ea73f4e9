// UI authored in content: a panel template with sprites, fonts and layout, the UI file kinds, and bad UI
// files.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ContentFolder.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "engine/data/TypeRegistry.h"
#include "engine/di/Container.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiAssets.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiParticleAttractor.h"
#include "engine/ui/UiParticleHost.h"
#include "engine/ui/UiParticleSystem.h"
#include "engine/ui/UiRegistration.h"

namespace engine {
namespace {

using testing::ContentFolder;

// Built from the source directory given at compile time, so the tests do not depend on the folder
// they are started from.
const std::filesystem::path BundledContent = std::filesystem::path(QUELLAR_SOURCE_DIR) / "content";

/// One quad of a draw list (two triangles over four vertices) with what it is drawn with.
struct DrawnQuad {
    // Compared by address to tell which atlas or image a quad uses; the quad does not own it.
    const Texture* Source = nullptr;
    glm::vec2 Min{0.0f};
    glm::vec2 Max{0.0f};
    glm::vec2 UvMin{0.0f};
    glm::vec2 UvMax{0.0f};
    glm::vec4 Color{0.0f};
};

/// The quads of a draw list in draw order; every graphic in these tests draws whole quads.
std::vector<DrawnQuad> QuadsOf(const UiDrawList& list) {
    std::vector<DrawnQuad> quads;
    for (const UiDrawBatch& batch : list.batches) {
        // Six indices make one quad. The bound is checked for the whole group, so an incomplete
        // tail would be left out and never read past the batch.
        for (std::uint32_t i = 0; i + 6 <= batch.indexCount; i += 6) {
            DrawnQuad quad;
            quad.Source = batch.texture;
            // Starting from opposite extremes lets the first vertex replace both corners, so no
            // special case is needed for it.
            quad.Min = quad.UvMin = glm::vec2(1e9f);
            quad.Max = quad.UvMax = glm::vec2(-1e9f);
            for (std::uint32_t k = 0; k < 6; ++k) {
                // A batch covers a range of the shared index array, and each index in turn picks a
                // vertex. Two corners are met twice, which does no harm to a minimum or maximum.
                const UiVertex& v = list.vertices[list.indices[batch.firstIndex + i + k]];
                quad.Min = glm::min(quad.Min, v.position);
                quad.Max = glm::max(quad.Max, v.position);
                quad.UvMin = glm::min(quad.UvMin, v.uv);
                quad.UvMax = glm::max(quad.UvMax, v.uv);
                // The last vertex read decides, so the colour stands for the quad only when its
                // corners all have the same one.
                quad.Color = v.color;
            }
            quads.push_back(quad);
        }
    }
    return quads;
}

// Allows a thousandth of a unit on each axis for rounding in the layout. `what` names the corner
// in the failure message, and the test carries on after a mismatch.
void ExpectNear(const glm::vec2& actual, const glm::vec2& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

// An 800 x 600 canvas: a half-transparent background over all of it, an icon cut from a sheet in the
// upper-left corner, a price line with a bold run and an inline coin, and a row of two buttons laid out
// by a horizontal group at the bottom right.
constexpr const char* ShopPanel = R"({
    "$kind": "template",
    "name": "Shop",
    "transform": {"$type": "RectTransform"},
    "components": [{"$type": "Canvas", "m_referenceResolution": [800, 600], "m_sortOrder": 2}],
    "children": [
        {"name": "Background",
         "transform": {"$type": "RectTransform", "m_anchorMin": [0, 0], "m_anchorMax": [1, 1], "m_sizeDelta": [0, 0]},
         "components": [{"$type": "UiImage", "m_sprite": "sprites/panel", "m_color": [1, 1, 1, 0.5],
                         "m_raycastTarget": false}]},
        {"name": "Icon",
         "transform": {"$type": "RectTransform", "m_anchorMin": [0, 1], "m_anchorMax": [0, 1], "m_pivot": [0, 1],
                       "m_anchoredPosition": [10, -10], "m_sizeDelta": [64, 64]},
         "components": [{"$type": "UiImage", "m_sprite": "sprites/icons_sheet", "m_spriteName": "gem"}]},
        {"name": "Price",
         "transform": {"$type": "RectTransform", "m_anchorMin": [0, 0], "m_anchorMax": [0, 0], "m_pivot": [0, 0],
                       "m_anchoredPosition": [20, 20], "m_sizeDelta": [400, 60]},
         "components": [{"$type": "Text", "m_text": "Cost <b>5</b> <sprite index=0>", "m_font": "fonts/DejaVuSans",
                         "m_boldFont": "fonts/DejaVuSans-Bold", "m_fontSize": 40, "m_alignment": "MiddleLeft",
                         "m_wrapping": false, "m_color": [0.2, 0.1, 0, 1], "m_spriteSheet": "sprites/icons_sheet"}]},
        {"name": "Buttons",
         "transform": {"$type": "RectTransform", "m_anchorMin": [1, 0], "m_anchorMax": [1, 0], "m_pivot": [1, 0],
                       "m_anchoredPosition": [-20, 20], "m_sizeDelta": [300, 100]},
         "components": [{"$type": "HorizontalLayoutGroup", "m_spacing": 20, "m_childAlignment": "MiddleCenter",
                         "m_padding": {"Left": 10, "Right": 10, "Top": 10, "Bottom": 10}}],
         "children": [
            {"name": "Buy", "transform": {"$type": "RectTransform"},
             "components": [{"$type": "UiImage", "m_color": [0, 1, 0, 1]},
                            {"$type": "Button", "m_targetGraphics": ["Buttons/Buy"],
                             "m_colors": {"Pressed": [0.5, 0.5, 0.5, 1], "FadeSeconds": 0}}]},
            {"name": "Close", "transform": {"$type": "RectTransform"},
             "components": [{"$type": "UiImage", "m_color": [1, 0, 0, 1]}, {"$type": "Button"}]}
         ]}
    ]
})";

class UiContentTest : public ::testing::Test {
protected:
    // Runs before each test body, so templates can name UI components in "$type" and the database
    // can read fonts, images and sheets. A load made without these registrations could not resolve
    // them.
    UiContentTest() {
        RegisterUiTypes(m_types);
        RegisterUiLoaders(m_assets);
    }

    /// Copies a file of the bundled content into the test's folder, under the same path.
    void CopyBundled(const std::string& relative) {
        const std::filesystem::path target = m_content.Root() / relative;
        // copy_file does not create missing folders, so the parents of the target have to exist
        // first.
        std::filesystem::create_directories(target.parent_path());
        std::filesystem::copy_file(BundledContent / relative, target,
                                   std::filesystem::copy_options::overwrite_existing);
    }
    // Everything the shop panel refers to, along with the image that the sprite sheet is cut from.
    void CopyBundledUi() {
        for (const char* file : {"fonts/DejaVuSans.ttf", "fonts/DejaVuSans-Bold.ttf", "sprites/icons.png",
                                 "sprites/icons_sheet.json", "sprites/panel.png"}) {
            CopyBundled(file);
        }
    }

    ScopedLogCapture m_log;  // before the scene, as the scene tests do
    // A folder for this test alone; files are written or copied into it before the database is
    // asked for them.
    ContentFolder m_content;
    TypeRegistry m_types;
    // Declared after the folder and the type registry because its initialiser uses both, and
    // members are built in the order of their declaration.
    AssetDatabase m_assets{m_content.Root(), &m_types};
    // Declared after the database and therefore destroyed before it, so the objects in the scene
    // go before the assets they were built from.
    Scene m_scene;
    Container m_container;
};

TEST_F(UiContentTest, APanelTemplateBuildsLaysOutAndDrawsTheQuadsItDescribes) {
    CopyBundledUi();
    m_content.Write("ui/shop.json", ShopPanel);
    const auto& panel = m_assets.Load<ObjectTemplate>("ui/shop");
    SceneObject& root = Instantiate(panel, m_container, m_scene);
    Canvas* canvas = root.GetComponent<Canvas>();
    ASSERT_NE(canvas, nullptr);
    // The same size as the authored reference resolution, so the canvas is not scaled and the
    // numbers in the template can be compared directly with the drawn positions.
    canvas->SetScreenSize({800, 600});
    EXPECT_EQ(canvas->SortOrder(), 2);
    ExpectNear(canvas->CanvasSize(), {800, 600}, "canvas size");

    // These loads have to give the same assets that the template's references resolved to, because
    // the checks below compare texture pointers and not contents.
    const auto& panelSprite = m_assets.Load<SpriteAsset>("sprites/panel");
    const auto& sheet = m_assets.Load<SpriteSheetAsset>("sprites/icons_sheet");
    const auto& regular = m_assets.Load<FontAsset>("fonts/DejaVuSans");
    const auto& bold = m_assets.Load<FontAsset>("fonts/DejaVuSans-Bold");
    const Texture* icons = sheet.GetTexture().get();

    const std::vector<DrawnQuad> quads = QuadsOf(canvas->BuildDrawList());
    // Background, icon, the text's quads ("Cost", "5" and the coin; spaces draw nothing), two buttons.
    ASSERT_EQ(quads.size(), 2u + 6u + 2u);

    // Quads come in the order in which the children are authored, which is why the background is
    // first and the buttons are last.
    EXPECT_EQ(quads[0].Source, panelSprite.GetSprite().texture.get());
    ExpectNear(quads[0].Min, {0, 0}, "background min");
    // The anchors span the whole parent and the size delta is zero, so the rect takes on the full
    // size of the canvas.
    ExpectNear(quads[0].Max, {800, 600}, "background max");
    EXPECT_EQ(quads[0].Color, glm::vec4(1, 1, 1, 0.5f));

    EXPECT_EQ(quads[1].Source, icons);
    // Anchor and pivot are both the upper-left corner, at (0, 600). Moving by (10, -10) puts the
    // top at 590, and a height of 64 puts the bottom at 526.
    ExpectNear(quads[1].Min, {10, 526}, "icon min");
    ExpectNear(quads[1].Max, {74, 590}, "icon max");
    ExpectNear(quads[1].UvMin, {0.5f, 0.0f}, "gem uv min");  // the right half of the 64 x 32 image
    ExpectNear(quads[1].UvMax, {1.0f, 1.0f}, "gem uv max");

    int regularGlyphs = 0;
    int boldGlyphs = 0;
    int sprites = 0;
    // The six quads of the price line: four letters, the bold digit and the coin. They are sorted
    // by texture below, so their order among themselves is not checked.
    for (size_t i = 2; i < 8; ++i) {
        const DrawnQuad& quad = quads[i];
        EXPECT_GE(quad.Min.x, 20.0f);
        // The text rect starts at 20 and is 400 wide, so its right edge is at 420.
        EXPECT_LE(quad.Max.x, 420.0f);
        if (quad.Source == regular.GetFont()->Atlas().get()) {
            ++regularGlyphs;
            EXPECT_EQ(quad.Color, glm::vec4(0.2f, 0.1f, 0.0f, 1.0f));
        } else if (quad.Source == bold.GetFont()->Atlas().get()) {
            ++boldGlyphs;
        } else if (quad.Source == icons) {
            ++sprites;
            ExpectNear(quad.UvMin, {0.0f, 0.0f}, "coin uv min");  // the left half
            ExpectNear(quad.UvMax, {0.5f, 1.0f}, "coin uv max");
        }
    }
    // The counts also catch a quad with an unexpected texture: it would match no branch above and
    // leave one of the totals short.
    EXPECT_EQ(regularGlyphs, 4);
    EXPECT_EQ(boldGlyphs, 1);
    EXPECT_EQ(sprites, 1);

    // The group is 300 x 100 at the lower right with 10 of padding: two cells of 130 x 80, 20 apart.
    ExpectNear(quads[8].Min, {490, 30}, "buy min");
    // The group's right edge is 800 - 20 = 780, so it spans x from 480 to 780 and y from 20 to
    // 120. Padding leaves 490 to 770 and 30 to 110. Taking the spacing of 20 from the 280 leaves
    // 260, or 130 for each button.
    ExpectNear(quads[8].Max, {620, 110}, "buy max");
    EXPECT_EQ(quads[8].Color, glm::vec4(0, 1, 0, 1));
    ExpectNear(quads[9].Min, {640, 30}, "close min");
    ExpectNear(quads[9].Max, {770, 110}, "close max");

    // The authored target graphic and colours drive the button; the unpressed one tints its own image.
    SceneObject* buy = root.Find("Buttons/Buy");
    auto* buyButton = buy->GetComponent<Button>();
    // Fatal, because the next line reads the first entry.
    ASSERT_EQ(buyButton->TargetGraphics().size(), 1u);
    // The authored path "Buttons/Buy" must lead to the image in this very instance, hence the
    // comparison by address.
    EXPECT_EQ(buyButton->TargetGraphics()[0], buy->GetComponent<UiImage>());
    EXPECT_EQ(buyButton->Colors().Pressed, glm::vec4(0.5f, 0.5f, 0.5f, 1.0f));
    buyButton->OnPointerDown(PointerEvent{});
    // The tint is applied as the scene steps, not inside the pointer call. With a fade of 0
    // seconds one short step is enough to reach the full pressed colour.
    m_scene.Step(0.016);
    EXPECT_EQ(buy->GetComponent<UiImage>()->Tint(), glm::vec4(0.5f, 0.5f, 0.5f, 1.0f));
    // The background does not take hits, so the button under the point does.
    EXPECT_EQ(canvas->Raycast({500, 50}), buy->GetComponent<UiImage>());
}

TEST_F(UiContentTest, EveryInstanceOfATemplateGetsItsSpritesAndFonts) {
    CopyBundledUi();
    m_content.Write("ui/shop.json", ShopPanel);
    const auto& panel = m_assets.Load<ObjectTemplate>("ui/shop");
    SceneObject& first = Instantiate(panel, m_container, m_scene);
    SceneObject& second = Instantiate(panel, m_container, m_scene);
    // Both instances are checked because the asset references have to be resolved for each of
    // them; a template that gave its references away to the first would leave the second without
    // sprites or fonts.
    for (SceneObject* root : {&first, &second}) {
        const UiImage* icon = root->Find("Icon")->GetComponent<UiImage>();
        // Fatal, because the lines below read the sprite out of the optional.
        ASSERT_TRUE(icon->GetSprite().has_value());
        EXPECT_EQ(icon->GetSprite()->name, "gem");
        // The sheet holds two sprites, so this rectangle shows that the authored name chose the
        // right half and not simply the first entry.
        EXPECT_EQ(icon->GetSprite()->rect, glm::vec4(32, 0, 32, 32));
        const Text* price = root->Find("Price")->GetComponent<Text>();
        EXPECT_NE(price->GetFont(), nullptr);
        ASSERT_NE(price->SpriteSheet(), nullptr);
        EXPECT_EQ(price->SpriteSheet()->size(), 2u);
        EXPECT_EQ(price->Alignment(), UiAlignment::MiddleLeft);
    }
}

TEST_F(UiContentTest, AGridSheetNamesItsCellsInOrder) {
    CopyBundled("sprites/icons.png");
    m_content.Write("sprites/grid.json",
                    R"({"$kind": "spritesheet", "image": "sprites/icons", "pixelsPerUnit": 50,
                                            "grid": {"cellSize": [32, 32], "names": ["coin"], "prefix": "icon"}})");
    const auto& sheet = m_assets.Load<SpriteSheetAsset>("sprites/grid");
    // The image is 64 x 32 and the cells are 32 x 32, which gives one row of two.
    ASSERT_EQ(sheet.Sprites()->size(), 2u);
    EXPECT_EQ((*sheet.Sprites())[0].name, "coin");
    EXPECT_EQ((*sheet.Sprites())[1].name, "icon1");  // unnamed cells keep "<prefix><index>"
    // The first cell starts at x = 0, so the second starts one cell width further, at 32.
    EXPECT_EQ((*sheet.Sprites())[1].rect, glm::vec4(32, 0, 32, 32));
    EXPECT_EQ((*sheet.Sprites())[1].pixelsPerUnit, 50.0f);
    // Find returns a pointer to the entry in the sheet's own list, not to a copy.
    EXPECT_EQ(sheet.Find("icon1"), &(*sheet.Sprites())[1]);
    // A sheet and a plain sprite made from the same image address share one texture, so the pixels
    // are not held twice and both can be drawn in one batch.
    EXPECT_EQ(sheet.GetTexture(), m_assets.Load<SpriteAsset>("sprites/icons").GetSprite().texture);
}

TEST_F(UiContentTest, AuthoredParticleHostTakesInItsSystemsAndAttractor) {
    m_content.Write("ui/burst.json", R"({
        "$kind": "template", "name": "Burst", "transform": {"$type": "RectTransform"},
        "components": [{"$type": "Canvas"}],
        "children": [
            {"name": "Coins", "transform": {"$type": "RectTransform"},
             "components": [{"$type": "UiParticleSystem", "m_emitCount": 3, "m_startSize": 20},
                            {"$type": "UiParticleHost", "m_systems": ["Coins"], "m_attractor": "Target",
                             "m_instantMode": true}]},
            {"name": "Target", "transform": {"$type": "RectTransform"},
             "components": [{"$type": "UiParticleAttractor", "m_duration": 0.25}]}
        ]})");
    // The host refers to its own object and to a sibling authored after it, so its references can
    // only be resolved once the whole tree has been built.
    SceneObject& root = Instantiate(m_assets.Load<ObjectTemplate>("ui/burst"), m_container, m_scene);
    auto* host = root.Find("Coins")->GetComponent<UiParticleHost>();
    int arrived = 0;
    // Subscribed before Play, so that an arrival during Play itself would be counted too.
    auto subscription = host->Attractor()->ArrivedEvent().Subscribe([&] { ++arrived; });
    host->Play();
    // The step is far shorter than the attractor's 0.25 seconds. Arrivals this early come from the
    // instant mode, which does not wait for the flight.
    m_scene.Step(0.016);
    // With the attractor taken in, every particle arrives rather than dying of age.
    EXPECT_EQ(arrived, 3);
    // No particle may be left in flight, or the host would go on waiting after its burst was over.
    EXPECT_EQ(host->Outstanding(), 0);
}

TEST_F(UiContentTest, TheBundledFontsAndSpritesLoad) {
    // Reads the shipped content folder directly instead of copies. The type registry is shared
    // with the fixture, but loaders belong to a database, so they are registered again for this
    // one.
    AssetDatabase bundled(BundledContent, &m_types);
    RegisterUiLoaders(bundled);
    for (const char* address : {"fonts/DejaVuSans", "fonts/DejaVuSans-Bold"}) {
        Font& font = *bundled.Load<FontAsset>(address).GetFont();
        // Asking for a bitmap goes further than loading: it shows that the face can be drawn and
        // not just opened.
        EXPECT_TRUE(font.GetGlyph(U'A', 24).HasBitmap) << address;
    }
    const auto& sheet = bundled.Load<SpriteSheetAsset>("sprites/icons_sheet");
    ASSERT_EQ(sheet.Sprites()->size(), 2u);
    EXPECT_NE(sheet.Find("coin"), nullptr);
    EXPECT_NE(sheet.Find("gem"), nullptr);
    const Sprite& panel = bundled.Load<SpriteAsset>("sprites/panel").GetSprite();
    // A sprite loaded straight from an image takes its name from the last part of the address, and
    // its rectangle is the whole image.
    EXPECT_EQ(panel.name, "panel");
    EXPECT_EQ(panel.rect, glm::vec4(0, 0, 32, 32));
}

/// A UI template with one object holding `component` (a JSON object).
std::string OneComponent(const std::string& component) {
    // Puts the component at /children/0/components/0, the place that the expected locations in the
    // table point to. The text is inserted as it is, so it must be valid JSON; otherwise the file
    // would be refused for its syntax and not for the fault under test.
    return R"({"$kind": "template", "transform": {"$type": "RectTransform"}, "components": [{"$type": "Canvas"}],
               "children": [{"name": "Thing", "transform": {"$type": "RectTransform"}, "components": [)" +
           component + "]}]}";
}

TEST_F(UiContentTest, MalformedUiContentIsRefusedWithItsFileAndLocation) {
    struct Case {
        const char* Name;
        // Path and text of each file to write for the case, on top of the good files copied for
        // all of them.
        std::vector<std::pair<std::string, std::string>> Files;
        // The address to load, which has no extension and so differs from the file name expected
        // in the error.
        const char* Load;
        const char* File;  // the refused file, under the root
        // Where in the file the fault lies, as a path of keys and list positions; it has to match
        // exactly.
        const char* Pointer;
        // Only a part of the expected message, so the wording around it may change without
        // breaking the case.
        const char* Message;
    };
    const std::string thing = "/children/0/components/0";
    // The numbers are picked to miss by a clear amount. A rectangle at x = 40 that is 32 wide ends
    // at 72 in an image 64 wide, borders of 5 and 5 exceed a width of 8, and three names meet a
    // grid of two cells. A broken font is reported at the field that refers to it when a template
    // is loaded, but at the font file when it is loaded by itself.
    const std::vector<Case> cases = {
        {"unknown alignment name",
         {{"ui/bad.json", OneComponent(R"({"$type": "Text", "m_alignment": "Middle"})")}},
         "ui/bad",
         "ui/bad.json",
         "/children/0/components/0/m_alignment",
         "expected one of UpperLeft, UpperCenter"},
        {"sprite address that does not exist",
         {{"ui/bad.json", OneComponent(R"({"$type": "UiImage", "m_sprite": "sprites/nope"})")}},
         "ui/bad",
         "ui/bad.json",
         "/children/0/components/0/m_sprite",
         "no asset at address 'sprites/nope'"},
        {"sprite name a sheet does not hold",
         {{"ui/bad.json",
           OneComponent(
               R"({"$type": "UiImage", "m_sprite": "sprites/icons_sheet", "m_spriteName": "ruby"})")}},
         "ui/bad",
         "ui/bad.json",
         "/children/0/components/0/m_sprite",
         "reference to asset 'sprites/icons_sheet' (a SpriteAsset, or a SpriteSheetAsset with a sprite "
         "named"},
        {"font file that is not a font",
         {{"fonts/broken.ttf", "this is not a font"},
          {"ui/bad.json", OneComponent(R"({"$type": "Text", "m_font": "fonts/broken"})")}},
         "ui/bad",
         "ui/bad.json",
         "/children/0/components/0/m_font",
         "expected a font file"},
        {"font file loaded by itself",
         {{"fonts/broken.ttf", ""}},
         "fonts/broken",
         "fonts/broken.ttf",
         "",
         "expected a font file (TrueType or OpenType)"},
        {"font where a sheet belongs",
         {{"ui/bad.json", OneComponent(R"({"$type": "Text", "m_spriteSheet": "fonts/DejaVuSans"})")}},
         "ui/bad",
         "ui/bad.json",
         "/children/0/components/0/m_spriteSheet",
         "(a SpriteSheetAsset) does not resolve"},
        {"font size that is not positive",
         {{"ui/bad.json", OneComponent(R"({"$type": "Text", "m_fontSize": 0})")}},
         "ui/bad",
         "ui/bad.json",
         "/children/0/components/0/m_fontSize",
         "expected a positive font size"},
        {"canvas without a positive resolution",
         {{"ui/bad.json", R"({"$kind": "template", "transform": {"$type": "RectTransform"},
                             "components": [{"$type": "Canvas", "m_referenceResolution": [0, 600]}]})"}},
         "ui/bad",
         "ui/bad.json",
         "/components/0/m_referenceResolution",
         "expected a positive width and height"},
        {"PNG that is not an image",
         {{"sprites/junk.png", "junk"}},
         "sprites/junk",
         "sprites/junk.png",
         "",
         "expected a PNG image"},
        {"sheet whose image does not exist",
         {{"sprites/sheet.json",
           R"({"$kind": "spritesheet", "image": "sprites/gone", "grid": {"cellSize": [8, 8]}})"}},
         "sprites/sheet",
         "sprites/sheet.json",
         "/image",
         "no asset at address 'sprites/gone'"},
        {"sheet rectangle outside its image",
         {{"sprites/sheet.json",
           R"({"$kind": "spritesheet", "image": "sprites/icons", "sprites": [{"name": "a", "rect": [40, 0, 32, 32]}]})"}},
         "sprites/sheet",
         "sprites/sheet.json",
         "/sprites/0/rect",
         "inside the 64 x 32 image"},
        {"sheet with a sprite name twice",
         {{"sprites/sheet.json", R"({"$kind": "spritesheet", "image": "sprites/icons", "sprites": [
               {"name": "a", "rect": [0, 0, 8, 8]}, {"name": "a", "rect": [8, 0, 8, 8]}]})"}},
         "sprites/sheet",
         "sprites/sheet.json",
         "/sprites/1/name",
         "already taken by sprite 0"},
        {"sheet with borders wider than a sprite",
         {{"sprites/sheet.json", R"({"$kind": "spritesheet", "image": "sprites/icons", "sprites": [
               {"name": "a", "rect": [0, 0, 8, 8], "border": [5, 0, 5, 0]}]})"}},
         "sprites/sheet",
         "sprites/sheet.json",
         "/sprites/0/border",
         "borders of 0 or more that fit"},
        {"sheet with more grid names than cells",
         {{"sprites/sheet.json", R"({"$kind": "spritesheet", "image": "sprites/icons",
                                     "grid": {"cellSize": [32, 32], "names": ["a", "b", "c"]}})"}},
         "sprites/sheet",
         "sprites/sheet.json",
         "/grid/names",
         "expected at most 2 names"},
        {"sheet with neither rectangles nor grid",
         {{"sprites/sheet.json", R"({"$kind": "spritesheet", "image": "sprites/icons"})"}},
         "sprites/sheet",
         "sprites/sheet.json",
         "",
         "expected \"sprites\" (a list of named rectangles) or \"grid\""},
        {"sheet with an unknown key",
         {{"sprites/sheet.json", R"({"$kind": "spritesheet", "image": "sprites/icons", "cells": 2})"}},
         "sprites/sheet",
         "sprites/sheet.json",
         "/cells",
         "unknown field 'cells'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // A new folder for each case, because several cases write the same path and a file left
        // over from one could decide the outcome of the next.
        ContentFolder content;
        // Good files that the cases may refer to, so that a refusal comes from the fault being
        // tested and not from a missing neighbour.
        for (const char* file : {"fonts/DejaVuSans.ttf", "sprites/icons.png", "sprites/icons_sheet.json"}) {
            std::filesystem::create_directories((content.Root() / file).parent_path());
            std::filesystem::copy_file(BundledContent / file, content.Root() / file);
        }
        for (const auto& [path, text] : c.Files) {
            content.Write(path, text);
        }
        // A new database as well, so that nothing loaded for an earlier case can answer for this
        // one; the registered types do not change and can be shared.
        AssetDatabase assets(content.Root(), &m_types);
        RegisterUiLoaders(assets);
        try {
            assets.Load(c.Load);
            // Records the failure without leaving the test, unlike FAIL, so the remaining cases
            // still run.
            ADD_FAILURE() << "loaded";
        } catch (const ContentError& error) {
            // For a bad reference this is the file that contains the reference, which is the one
            // an author has to open and correct.
            EXPECT_EQ(error.File(), content.Path(c.File)) << error.what();
            EXPECT_EQ(error.Pointer(), c.Pointer) << error.what();
            EXPECT_NE(error.Message().find(c.Message), std::string::npos) << error.what();
        }
        // A refused load must leave nothing behind under its address, or a later lookup would hand
        // out a half-built asset.
        EXPECT_EQ(assets.Find(c.Load), nullptr);
    }
}

}  // namespace
}  // namespace engine
