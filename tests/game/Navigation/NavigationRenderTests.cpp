// A rendered check of the arrows around the saucer: the arrows draw and their distances are readable.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/assets/Instantiate.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderAssets.h"
#include "game/Navigation/NavigationFixture.h"
#include "support/RenderedCheck.h"

namespace Quellar::Scripts::navigationtests {
namespace {

// A pixel counts when red, green and blue are each within the tolerance; alpha is ignored. For
// {63, 224, 122} and 24 that accepts red 39 to 87, green 200 to 248 and blue 98 to 146.
int CountPixels(const engine::Image& image, const glm::ivec3& color, int tolerance) {
    int count = 0;
    // Adding to i instead of subtracting from size() keeps the unsigned arithmetic from wrapping
    // on an empty image, and leaves out an incomplete last pixel.
    for (std::size_t i = 0; i + 3 < image.rgba.size(); i += 4) {
        // The bytes are widened to signed ints, so a channel darker than the wanted colour gives a
        // negative gap for abs to turn round.
        const glm::ivec3 pixel(image.rgba[i], image.rgba[i + 1], image.rgba[i + 2]);
        const glm::ivec3 gap = glm::abs(pixel - color);
        count += (gap.x <= tolerance && gap.y <= tolerance && gap.z <= tolerance) ? 1 : 0;
    }
    return count;
}

TEST_F(NavigationFixture, ArrowsAroundTheSaucerDrawWithTheirDistancesReadable) {
    const engine::testing::RenderedCheckWindow window;
    // Without a window to render into, the check is skipped with the reason instead of failing.
    if (!window) {
        GTEST_SKIP() << window.Unavailable();
    }
    {
        engine::testing::RenderedFrames rendered(window);
        engine::Instantiate(Template("templates/test_world"), m_services, m_scene);
        auto& model = m_scene.CreateObject("Model", &m_player->GetObject());
        model.AddComponent<engine::MeshRenderer>()
            .SetMesh(m_assets->Load<engine::MeshAsset>("models/saucer").GetMesh())
            .SetSharedMaterial(m_assets->Load<engine::MaterialAsset>("materials/white").GetMaterial());
        MoveSaucer({0.0f, 3.0f, 0.0f});
        MakeArrows();
        // Seen from the saucer at x 0, z 0 the three places lie 24, about 17.8 and about 13.9
        // units away, far enough for their arrows to show. The two containers share ID 1 and stay
        // below the limit of three per ID.
        m_navigation->RegisterTarget(MakePlace("Rocket", {0.0f, 0.0f, 24.0f}), NavigationTarget::Rocket);
        m_navigation->RegisterTarget(MakePlace("East", {17.5f, 0.0f, 3.0f}),
                                     NavigationTarget::DestroyableContainer, 1);
        m_navigation->RegisterTarget(MakePlace("West", {-12.0f, 0.0f, -7.0f}),
                                     NavigationTarget::DestroyableContainer, 1);
        rendered.Run(m_scene, 40);

        const std::optional<engine::Image> frame = rendered.Renderer().CaptureLastFrame();
        // Fatal, because the image is dereferenced in the next lines.
        ASSERT_TRUE(frame.has_value());
        EXPECT_GT(CountPixels(*frame, {63, 224, 122}, 24), 200);   // the arrows' green
        EXPECT_GT(CountPixels(*frame, {255, 255, 255}, 10), 300);  // the distance texts' white
        for (NavigationArrow* arrow : m_arrows->AllArrows()) {
            EXPECT_TRUE(arrow->ArrowState());
            EXPECT_FALSE(arrow->DistanceText()->GetText().empty());
        }
        // The picture is written after the checks, so a fatal failure above leaves none. The path
        // is printed when the file does not exist.
        const std::filesystem::path path = engine::testing::WriteCheckScreenshot(
            rendered.Renderer(), "navigation_arrows.png", "navigation arrows");
        EXPECT_TRUE(std::filesystem::exists(path)) << path;
    }
}

}  // namespace
}  // namespace Quellar::Scripts::navigationtests
