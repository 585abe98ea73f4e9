// What a canvas hands the renderer: order, batches, colours, clipping, image geometry and vertex hooks.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "UiTestUtil.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/IVertexModifier.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiFrame.h"
#include "engine/ui/UiMesh.h"

namespace engine {
namespace {

using testing::ExpectVec2Near;

// Builds a fully opaque white image with four bytes per pixel. The tests never look at the pixels:
// the size matters because texture coordinates are divided by it, and the pointer identifies the
// texture a batch uses.
std::shared_ptr<Texture> MakeTexture(int w, int h) {
    Image image;
    image.width = w;
    image.height = h;
    image.rgba.assign(static_cast<size_t>(w * h * 4), 255);
    return std::make_shared<Texture>(std::move(image));
}

// Area covered by the triangles of a draw list (their winding does not matter).
float Area(const UiDrawList& list) {
    float area = 0;
    // Comparing i + 2 with the size keeps the unsigned arithmetic from wrapping on an empty list,
    // which gives an area of 0, and skips an incomplete last triple.
    for (size_t i = 0; i + 2 < list.indices.size(); i += 3) {
        const glm::vec2 a = list.vertices[list.indices[i]].position;
        const glm::vec2 b = list.vertices[list.indices[i + 1]].position;
        const glm::vec2 c = list.vertices[list.indices[i + 2]].position;
        // Half the absolute cross product of two edges: (0,0), (10,0), (0,10) gives |10 * 10 - 0 *
        // 0| / 2 = 50. Overlapping triangles count twice, so an exact total also shows that a
        // shape is not drawn over itself.
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return area;
}

class UiDrawListTest : public testing::UiFixture {
protected:
    // The position counts from the lower-left corner of the parent, or of the canvas when no
    // parent is given. Siblings draw in the order they are added, so the order of calls in a test
    // is part of its setup.
    UiImage& AddImage(const std::string& name, glm::vec2 lowerLeft, glm::vec2 size, glm::vec4 color,
                      RectTransform* parent = nullptr) {
        RectTransform& rect = AddAt(name, lowerLeft, size, parent);
        auto& image = rect.GetObject().AddComponent<UiImage>();
        image.SetColor(color);
        return image;
    }
};

TEST_F(UiDrawListTest, SiblingOrderIsDrawOrderAndUntexturedRunsShareABatch) {
    UiImage& back = AddImage("Back", {0, 0}, {100, 100}, {1, 0, 0, 1});
    AddImage("Child", {10, 10}, {10, 10}, {1, 1, 0, 1}, &back.GetRectTransform());
    AddImage("Front", {50, 50}, {100, 100}, {0, 0, 1, 1});
    const UiDrawList& list = canvas.BuildDrawList();
    // Three plain quads of four vertices each. Vertices 0, 4 and 8 are therefore the first corners
    // of Back, Child and Front.
    ASSERT_EQ(list.vertices.size(), 12u);
    EXPECT_EQ(list.vertices[0].color, glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(list.vertices[4].color, glm::vec4(1, 1, 0, 1));  // children right after their parent
    EXPECT_EQ(list.vertices[8].color, glm::vec4(0, 0, 1, 1));
    ASSERT_EQ(list.batches.size(), 1u);
    // Six indices per quad, 3 * 6 = 18, all in one batch because no image has a texture or a clip.
    EXPECT_EQ(list.batches[0].indexCount, 18u);
    EXPECT_EQ(list.batches[0].texture, nullptr);
    ExpectVec2Near(list.canvasSize, {1080, 1920});
    ExpectVec2Near(list.vertices[8].position, {50, 50});

    // Back moves behind Front in the sibling list and takes its child along, so the order becomes
    // Front, Back, Child.
    back.GetObject().SetAsLastSibling();
    const UiDrawList& reordered = canvas.BuildDrawList();
    EXPECT_EQ(reordered.vertices[0].color, glm::vec4(0, 0, 1, 1));
    EXPECT_EQ(reordered.vertices[4].color, glm::vec4(1, 0, 0, 1));
}

TEST_F(UiDrawListTest, TexturesSplitBatchesAndSpriteRectsMapToTextureCoordinates) {
    auto texture = MakeTexture(200, 100);
    UiImage& a = AddImage("A", {0, 0}, {10, 10}, glm::vec4(1));
    // The sprite's rect is x 50, y 20, width 100, height 40, with y counted down from the top of
    // the image. Its bottom row is therefore at 20 + 40 = 60.
    a.SetSprite(Sprite{"a", texture, {50, 20, 100, 40}, {0, 0, 0, 0}, {0.5f, 0.5f}, 100.0f});
    AddImage("Plain", {0, 0}, {10, 10}, glm::vec4(1));
    const UiDrawList& list = canvas.BuildDrawList();
    ASSERT_EQ(list.batches.size(), 2u);
    EXPECT_EQ(list.batches[0].texture, texture.get());
    EXPECT_EQ(list.batches[1].texture, nullptr);
    // Lower-left vertex samples the sprite's bottom row: pixel (50, 60) of the 200 x 100 image.
    ExpectVec2Near(list.vertices[0].uv, {0.25f, 0.6f});
    // Vertex 2 is the upper-right corner: pixel (150, 20) gives 150 / 200 = 0.75 and 20 / 100 =
    // 0.2. The v coordinate falls as the canvas y rises.
    ExpectVec2Near(list.vertices[2].uv, {0.75f, 0.2f});
    // The preferred width comes from the sprite, not from the 10 units of the rect.
    EXPECT_FLOAT_EQ(a.PreferredWidth(), 100);
}

TEST_F(UiDrawListTest, CanvasGroupsMultiplyAlphaUnlessTheyIgnoreTheirParents) {
    RectTransform& outer = AddAt("Outer", {0, 0}, {100, 100});
    outer.GetObject().AddComponent<CanvasGroup>().SetAlpha(0.5f);
    RectTransform& inner = AddAt("Inner", {0, 0}, {100, 100}, &outer);
    auto& innerGroup = inner.GetObject().AddComponent<CanvasGroup>();
    innerGroup.SetAlpha(0.5f);
    AddImage("Leaf", {0, 0}, {10, 10}, {1, 1, 1, 0.8f}, &inner);
    // The image's own alpha is multiplied by both groups: 0.8 * 0.5 * 0.5 = 0.2.
    EXPECT_NEAR(canvas.BuildDrawList().vertices[0].color.w, 0.2f, 1e-6f);
    // The combined value includes the group on the queried object itself as well as the one above
    // it.
    EXPECT_NEAR(CanvasGroup::CombinedFor(inner.GetObject()).Alpha, 0.25f, 1e-6f);

    // The outer group now drops out of the product, while the inner one still counts: 0.8 * 0.5 =
    // 0.4.
    innerGroup.SetIgnoreParentGroups(true);
    EXPECT_NEAR(canvas.BuildDrawList().vertices[0].color.w, 0.4f, 1e-6f);

    // At zero alpha the image adds no vertices at all, rather than invisible ones.
    innerGroup.SetAlpha(0.0f);
    EXPECT_TRUE(canvas.BuildDrawList().vertices.empty());
}

TEST_F(UiDrawListTest, MasksClipTheirSubtreeAndNestedMasksIntersect) {
    RectTransform& viewport = AddAt("Viewport", {100, 100}, {200, 200});
    viewport.GetObject().AddComponent<RectMask>();
    // Inner spans 250 to 450 on the canvas, since its position is relative to Viewport at 100.
    // Viewport ends at 300, so only 250 to 300 remains, a clip of 50 x 50 at (250, 250).
    RectTransform& inner = AddAt("Inner", {150, 150}, {200, 200}, &viewport);
    inner.GetObject().AddComponent<RectMask>();
    AddImage("InViewport", {0, 0}, {10, 10}, glm::vec4(1), &viewport);
    AddImage("InInner", {0, 0}, {10, 10}, glm::vec4(1), &inner);
    AddImage("Outside", {0, 0}, {10, 10}, glm::vec4(1));
    const UiDrawList& list = canvas.BuildDrawList();
    // None of the images has a texture, so it is the differing clips alone that split the batches.
    ASSERT_EQ(list.batches.size(), 3u);
    // Inner comes before the viewport's image among the viewport's children.
    EXPECT_EQ(list.batches[0].clip, glm::vec4(250, 250, 50, 50));
    EXPECT_EQ(list.batches[1].clip, glm::vec4(100, 100, 200, 200));
    // Unclipped content carries no clip value, which is different from an empty rectangle that
    // would hide everything.
    EXPECT_FALSE(list.batches[2].clip.has_value());
}

TEST_F(UiDrawListTest, RadialFillCoversTheSweptSectorFromItsOrigin) {
    struct Case {
        const char* Name;
        UiImage::FillOrigin Origin;
        bool Clockwise;
        float Amount;
        glm::vec2 Min, Max;  // bounds of the drawn area in the 100 x 100 image
    };
    using O = UiImage::FillOrigin;
    // Bounds and area work together. The two quarters have the same area and differ only in
    // bounds; the eighth has the same bounds as the clockwise quarter but half its area, being the
    // triangle (50, 50), (50, 100), (100, 100).
    const Case cases[] = {
        {"quarter from top, clockwise", O::Top, true, 0.25f, {50, 50}, {100, 100}},
        {"quarter from top, anticlockwise", O::Top, false, 0.25f, {0, 50}, {50, 100}},
        {"eighth from top, clockwise", O::Top, true, 0.125f, {50, 50}, {100, 100}},
        {"half from bottom, clockwise", O::Bottom, true, 0.5f, {0, 0}, {50, 100}},
        {"half from right, anticlockwise", O::Right, false, 0.5f, {0, 50}, {100, 100}},
        {"three quarters from left, clockwise", O::Left, true, 0.75f, {0, 0}, {100, 100}},
        {"full", O::Bottom, true, 1.0f, {0, 0}, {100, 100}},
    };
    UiImage& image = AddImage("Radial", {0, 0}, {100, 100}, glm::vec4(1));
    image.SetType(UiImage::Type::Filled).SetFillMethod(UiImage::FillMethod::Radial360);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        image.SetFillOrigin(c.Origin).SetFillClockwise(c.Clockwise).SetFillAmount(c.Amount);
        const UiDrawList& list = canvas.BuildDrawList();
        EXPECT_NEAR(Area(list), 10000 * c.Amount, 0.5f);
        // The bounds start inside out, so the first vertex replaces both. Walking the indices
        // rather than the vertices counts only corners that some triangle uses.
        glm::vec2 min(1e9f);
        glm::vec2 max(-1e9f);
        for (uint32_t index : list.indices) {
            min = glm::min(min, list.vertices[index].position);
            max = glm::max(max, list.vertices[index].position);
            // Texture coordinates follow the position across the (whole-texture) rect.
            const UiVertex& v = list.vertices[index];
            ExpectVec2Near(v.uv, {v.position.x / 100.0f, 1.0f - v.position.y / 100.0f});
        }
        ExpectVec2Near(min, c.Min);
        ExpectVec2Near(max, c.Max);
    }
    // An empty fill leaves no triangles, and the amount below is clamped to 1 rather than wrapping
    // round to a half.
    image.SetFillAmount(0);
    EXPECT_TRUE(canvas.BuildDrawList().indices.empty());
    image.SetFillAmount(1.5f);
    EXPECT_FLOAT_EQ(image.FillAmount(), 1.0f);
}

TEST_F(UiDrawListTest, LinearFillsCropFromTheirOrigin) {
    UiImage& image = AddImage("Bar", {0, 0}, {200, 50}, glm::vec4(1));
    image.SetType(UiImage::Type::Filled).SetFillMethod(UiImage::FillMethod::Horizontal).SetFillAmount(0.25f);
    image.SetFillOrigin(UiImage::FillOrigin::Right);
    const UiDrawList& list = canvas.BuildDrawList();
    // A quarter of 200 is 50, so the bar keeps x from 150 to 200. The texture is cropped with it,
    // not squeezed: the left edge samples 150 / 200 = 0.75.
    ExpectVec2Near(list.vertices[0].position, {150, 0});
    ExpectVec2Near(list.vertices[2].position, {200, 50});
    ExpectVec2Near(list.vertices[0].uv, {0.75f, 1.0f});
    // The origin is changed along with the method, since Right belongs to a horizontal fill. The
    // strip is now 200 x 12.5.
    image.SetFillMethod(UiImage::FillMethod::Vertical).SetFillOrigin(UiImage::FillOrigin::Bottom);
    EXPECT_NEAR(Area(canvas.BuildDrawList()), 200 * 50 * 0.25f, 1e-2f);
}

TEST_F(UiDrawListTest, SlicedImagesKeepTheirBordersAndStretchTheMiddle) {
    auto texture = MakeTexture(30, 30);
    UiImage& image = AddImage("Panel", {0, 0}, {300, 100}, glm::vec4(1));
    image.SetSprite(Sprite{"panel", texture, {0, 0, 30, 30}, {10, 10, 10, 10}, {0.5f, 0.5f}, 100.0f});
    image.SetType(UiImage::Type::Sliced);
    const UiDrawList& list = canvas.BuildDrawList();
    // Nine cells with four vertices each. The cells share no vertices, so the fifth one starts at
    // 4 * 4 = 16.
    ASSERT_EQ(list.vertices.size(), 36u);
    // The centre cell (fifth) spans from 10 to 290 across and samples the sprite's middle third.
    ExpectVec2Near(list.vertices[16].position, {10, 10});
    ExpectVec2Near(list.vertices[18].position, {290, 90});
    // The lower-left corner of the middle third is pixel (10, 20) of 30, again with v counted from
    // the top.
    ExpectVec2Near(list.vertices[16].uv, {1.0f / 3, 2.0f / 3});

    image.GetRectTransform().SetSizeDelta({10, 10});  // smaller than the borders: they shrink to fit
    const UiDrawList& small = canvas.BuildDrawList();
    // Opposite borders ask for 20 units where 10 exist. An area of exactly 100 shows that the
    // shrunken cells fill the rect without overlapping.
    EXPECT_NEAR(Area(small), 100, 1e-3f);
}

// Moves every vertex of its graphic right by a fixed offset and adds a marker triangle.
class NudgeModifier : public Component, public IVertexModifier {
public:
    void ModifyMesh(UiMesh& mesh, const Graphic&) override {
        for (UiVertex& v : mesh.Vertices) {
            v.position.x += 5;
        }
        // Added after the loop, so the marker stays at the origin. Its triangle uses one vertex
        // three times and covers nothing; it only raises the vertex count from 4 to 5.
        const auto a = mesh.AddVertex({0, 0}, {0, 0}, glm::vec4(1));
        mesh.AddTriangle(a, a, a);
    }
};

TEST_F(UiDrawListTest, VertexModifiersEditTheMeshBeforeItReachesTheList) {
    UiImage& image = AddImage("Nudged", {0, 0}, {10, 10}, glm::vec4(1));
    auto& nudge = image.GetObject().AddComponent<NudgeModifier>();
    const UiDrawList& list = canvas.BuildDrawList();
    ASSERT_EQ(list.vertices.size(), 5u);
    ExpectVec2Near(list.vertices[0].position, {5, 0});
    // The next build starts from a fresh mesh without the modifier, so neither the offset nor the
    // marker remains.
    nudge.SetEnabled(false);
    EXPECT_EQ(canvas.BuildDrawList().vertices.size(), 4u);
}

class BrokenModifier : public Component, public IVertexModifier {
public:
    // Stands for an effect that fails while the canvas is building its list.
    void ModifyMesh(UiMesh&, const Graphic&) override { throw std::runtime_error("effect broke"); }
};

TEST_F(UiDrawListTest, ABrokenGraphicIsLoggedAndTheRestStillDraws) {
    UiImage& broken = AddImage("Broken", {0, 0}, {10, 10}, glm::vec4(1));
    broken.GetObject().AddComponent<BrokenModifier>();
    AddImage("Fine", {0, 0}, {10, 10}, {0, 1, 0, 1});
    const UiDrawList& list = canvas.BuildDrawList();
    // Only Fine's quad is present: the broken image contributes nothing, and its exception does
    // not leave BuildDrawList.
    ASSERT_EQ(list.vertices.size(), 4u);
    EXPECT_EQ(list.vertices[0].color, glm::vec4(0, 1, 0, 1));
    EXPECT_TRUE(log.Contains("effect broke"));
}

TEST_F(UiDrawListTest, SceneListStacksCanvasesBackToFrontInTheFirstCanvasUnits) {
    AddImage("Back", {0, 0}, {100, 100}, {1, 0, 0, 1});
    Canvas& overlay = Canvas::Create(scene, "Overlay");
    // The overlay is 540 units wide against 1080 in the first canvas, so its coordinates double
    // when they are merged into the shared list.
    overlay.SetSortOrder(2).SetReferenceResolution({540, 960});
    RectTransform& popup = RectTransform::CreateChild(overlay.GetObject(), "Popup");
    // Anchors and pivot all sit at the lower-left corner, so the anchored position is simply the
    // popup's lower-left corner.
    popup.SetAnchors({0, 0}, {0, 0}).SetPivot({0, 0}).SetSizeDelta({50, 50}).SetAnchoredPosition({10, 10});
    popup.GetObject().AddComponent<RectMask>();
    popup.GetObject().AddComponent<UiImage>().SetColor({0, 0, 1, 1});

    UiDrawList list;
    ASSERT_TRUE(BuildSceneUiDrawList(scene, {540, 960}, list));
    ExpectVec2Near(list.canvasSize, {1080, 1920});
    ASSERT_EQ(list.vertices.size(), 8u);
    EXPECT_EQ(list.vertices[4].color, glm::vec4(0, 0, 1, 1));
    ExpectVec2Near(list.vertices[4].position, {20, 20});  // the overlay's units are twice as large
    ASSERT_EQ(list.batches.size(), 2u);
    EXPECT_EQ(list.batches[1].firstIndex, 6u);
    // The clip is converted like the vertices: position 10 becomes 20 and size 50 becomes 100.
    EXPECT_EQ(list.batches[1].clip, glm::vec4(20, 20, 100, 100));
    // The overlay's indices are shifted past the four vertices of the first canvas. Without that
    // they would draw the first canvas's quad again.
    EXPECT_EQ(list.indices[6], 4u);

    // With no active canvas the call returns false and also empties the list, which still held
    // eight vertices from the build above.
    canvas.GetObject().SetActive(false);
    overlay.GetObject().SetActive(false);
    EXPECT_FALSE(BuildSceneUiDrawList(scene, {540, 960}, list));
    EXPECT_TRUE(list.vertices.empty());
}

}  // namespace
}  // namespace engine
