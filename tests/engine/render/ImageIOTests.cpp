// PNG reading and writing, sprites and sprite sheets.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/render/ImageIO.h"
#include "engine/render/SpriteSheet.h"

namespace engine {
namespace {

// Covers the way from pixels to PNG files and textures, and from there to sprites cut out of them.
// Temporary files carry the process id, so test runs side by side do not overwrite each other's.
// Failures are tested through the text of the exception, since that is what tells a user which
// file or rectangle is wrong. Gradient images supply pixels that reveal swapped rows or columns.
std::filesystem::path TempPath(const char* name) {
    return std::filesystem::temp_directory_path() /
           (std::string("quellar_render_") + std::to_string(::getpid()) + "_" + name);
}

/// W x H pixels whose red is the column and green the row, so every pixel says where it came from.
Image Gradient(int w, int h) {
    // Pixel (3, 2) holds 3, 2, 7, 255. Sides of up to 256 keep every pixel distinct; beyond that
    // the bytes wrap round.
    Image image{w, h, {}};
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            image.rgba.insert(image.rgba.end(),
                              {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 7, 255});
        }
    }
    return image;
}

// Runs the call and returns the message of what it throws. When nothing is thrown, the text
// returned contains none of the fragments the tests search for, so a missing error fails the check
// too. Exceptions not derived from std::exception pass through.
template <class F>
std::string ErrorOf(F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "(no error)";
}

TEST(ImageIO, PngRoundTripKeepsEveryPixelWithRowsFromTheTop) {
    const auto path = TempPath("roundtrip.png");
    const Image image = Gradient(5, 3);
    WritePng(image, path.string());
    const Image back = LoadImage(path.string());
    EXPECT_EQ(back.width, 5);
    EXPECT_EQ(back.height, 3);
    EXPECT_EQ(back.rgba, image.rgba);
    // No rectangle is given, so the sprite covers the whole image, and its texture is named after
    // the path.
    const Sprite sprite = LoadSprite(path.string(), 50.0f);
    EXPECT_EQ(sprite.rect, glm::vec4(0, 0, 5, 3));
    EXPECT_EQ(sprite.pixelsPerUnit, 50.0f);
    EXPECT_EQ(sprite.texture->Name(), path.string());
    std::filesystem::remove(path);
}

TEST(ImageIO, ErrorsNameTheFileAndTheReason) {
    const auto missing = TempPath("missing.png");
    EXPECT_NE(
        ErrorOf([&] { LoadImage(missing.string()); }).find("cannot open image '" + missing.string() + "'"),
        std::string::npos);

    const auto junk = TempPath("junk.png");
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // load below reads it.
    std::ofstream(junk) << "not a picture";
    const std::string junkError = ErrorOf([&] { LoadTexture(junk.string()); });
    EXPECT_NE(junkError.find("cannot read image '" + junk.string() + "'"), std::string::npos) << junkError;
    std::filesystem::remove(junk);

    // A 2 x 2 image needs 2 x 2 x 4 = 16 bytes but has 3, which the message must say.
    const Image wrongSize{2, 2, {1, 2, 3}};
    EXPECT_NE(ErrorOf([&] { WritePng(wrongSize, TempPath("bad.png").string()); }).find("expected 16"),
              std::string::npos);
    EXPECT_NE(
        ErrorOf([&] { WritePng(Gradient(1, 1), "/nonexistent-folder/x.png"); }).find("cannot write PNG"),
        std::string::npos);
}

TEST(SpriteSheet, GridCutsRowsFromTheTopLeftAndDropsPartialCells) {
    auto texture = std::make_shared<Texture>(Gradient(10, 7), "icons.png");
    const SpriteSheet sheet = CutSpriteGrid(texture, 4, 3, "icon_");
    ASSERT_EQ(sheet.sprites.size(), 4u);  // 2 columns x 2 rows; the 2- and 1-pixel edges are left out
    EXPECT_EQ(sheet.sprites[1].rect, glm::vec4(4, 0, 4, 3));
    // Cells are numbered along the row first: index 2 is the start of the second row, at y = 3.
    // The names carry the same number.
    EXPECT_EQ(sheet.sprites[2].rect, glm::vec4(0, 3, 4, 3));
    EXPECT_EQ(sheet.sprites[3].name, "icon_3");
    // Find returns a pointer to the sheet's own element and not to a copy, so it must not outlive
    // the sheet.
    EXPECT_EQ(sheet.Find("icon_2"), &sheet.sprites[2]);
    EXPECT_EQ(sheet.Find("icon_9"), nullptr);
    // The last argument limits the number of cells. Asking for fewer than fit is allowed, while
    // asking for more, as below, is an error and not a shorter sheet.
    EXPECT_EQ(CutSpriteGrid(texture, 4, 3, {}, 3).sprites.size(), 3u);

    EXPECT_NE(ErrorOf([&] { CutSpriteGrid(texture, 4, 3, {}, 5); }).find("5 cells asked for, 4 fit"),
              std::string::npos);
    EXPECT_NE(ErrorOf([&] { CutSpriteGrid(texture, 0, 3); }).find("must be positive"), std::string::npos);
    // A cell 11 wide fits zero times into 10 pixels. That is reported and does not pass as an
    // empty sheet.
    EXPECT_NE(ErrorOf([&] { CutSpriteGrid(texture, 11, 3); }).find("larger than the 10x7 texture"),
              std::string::npos);
}

TEST(SpriteSheet, RectanglesAreCheckedAgainstTheTexture) {
    auto texture = std::make_shared<Texture>(Gradient(8, 8), "ui.png");
    const SpriteSheet sheet = CutSpriteRects(
        texture, {{"panel", {0, 0, 8, 4}, {2, 1, 2, 1}, {0, 0}}, {"dot", {6, 6, 2, 2}, {}, {}}});
    ASSERT_EQ(sheet.sprites.size(), 2u);
    EXPECT_EQ(sheet.sprites[0].border, glm::vec4(2, 1, 2, 1));
    EXPECT_EQ(sheet.sprites[0].pivot, glm::vec2(0, 0));
    EXPECT_EQ(sheet.sprites[1].texture, texture);

    EXPECT_NE(ErrorOf([&] {
                  // Starts at x = 4 and is 5 wide, so it ends at 9, one pixel past the 8 of the
                  // texture.
                  CutSpriteRects(texture, {{"big", {4, 4, 5, 1}, {}, {}}});
              }).find("sprite rectangle 0 ('big') of 'ui.png'"),
              std::string::npos);
    EXPECT_NE(ErrorOf([&] {
                  // The rectangle fits, but its left and right borders take 3 + 3 = 6 of only 4
                  // pixels.
                  CutSpriteRects(texture, {{"b", {0, 0, 4, 4}, {3, 0, 3, 0}, {}}});
              }).find("borders do not fit"),
              std::string::npos);
}

TEST(Sprite, UvRectGivesTheCornersInImageCoordinates) {
    Sprite sprite;
    sprite.texture = std::make_shared<Texture>(Gradient(10, 20));
    sprite.rect = {2, 5, 4, 10};  // from the top-left
    // The result is left, bottom, right, top. As v counts down from the first image row, the
    // bottom value is larger than the top one: (5 + 10) / 20 = 0.75 against 5 / 20 = 0.25.
    const glm::vec4 uv = SpriteUvRect(sprite);
    EXPECT_FLOAT_EQ(uv.x, 0.2f);   // left edge
    EXPECT_FLOAT_EQ(uv.y, 0.75f);  // bottom edge, row 15 of 20
    EXPECT_FLOAT_EQ(uv.z, 0.6f);   // right edge
    EXPECT_FLOAT_EQ(uv.w, 0.25f);  // top edge, row 5
    // Without a texture there is no size to divide by, so the full range comes back in the same
    // order.
    EXPECT_EQ(SpriteUvRect(Sprite{}), glm::vec4(0, 1, 1, 0));
}

}  // namespace
}  // namespace engine
