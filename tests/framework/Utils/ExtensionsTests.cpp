// The tween and canvas helpers of the framework.
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "framework/Utils/CanvasExtensions.h"
#include "framework/Utils/TweenExtensions.h"

namespace Corvane {
namespace {

// Covers two independent helpers: a tween that follows a moving target, and conversions of
// viewport, screen and world points to canvas positions with the origin in the middle.
TEST(TweenExtensions, DOMoveTargetLandsOnATargetThatKeepsMoving) {
    engine::ScopedLogCapture log;
    engine::Scene scene;
    engine::Transform& mover = scene.CreateObject("Mover").GetTransform();
    engine::Transform& target = scene.CreateObject("Target").GetTransform();
    target.SetPosition({10, 0, 0});
    TweenExtensions::DOMoveTarget(mover, target, {0, 1, 0}, 1.0f);
    // Fifty steps of 0.02 s make up the full second of the tween. The target moves before each
    // step, so the last step already sees its final place.
    for (int i = 0; i < 50; ++i) {
        target.SetPosition(target.Position() + glm::vec3(0, 0, 0.1f));
        scene.Step(0.02);
    }
    // The target ends near (10, 0, 5), so with the offset the mover should be at about (10, 1, 5),
    // not where the target began.
    const glm::vec3 expected = target.Position() + glm::vec3(0, 1, 0);
    EXPECT_NEAR(glm::distance(mover.Position(), expected), 0.0f, 1e-4f);
}

TEST(CanvasExtensions, ViewportScreenAndWorldPointsMeasureFromTheCanvasCentre) {
    engine::ScopedLogCapture log;
    engine::Scene scene;
    engine::Canvas& canvas = engine::Canvas::Create(scene, "Canvas");
    scene.Step(0.016);
    const glm::vec2 size = canvas.CanvasSize();
    EXPECT_EQ(CanvasExtensions::ViewportToCanvasPosition(canvas, {0.5f, 0.5f, 0}), glm::vec3(0));
    // The right edge is half a width from the centre and the bottom edge half a height below it.
    EXPECT_EQ(CanvasExtensions::ViewportToCanvasPosition(canvas, {1, 0, 0}),
              glm::vec3(size.x / 2, -size.y / 2, 0));
    const glm::vec2 screen = canvas.ScreenSize();
    EXPECT_EQ(CanvasExtensions::ScreenToCanvasPosition(canvas, {screen.x, screen.y, 0}),
              glm::vec3(size.x / 2, size.y / 2, 0));
    // With a null last argument the result is the canvas centre, although the world point is not
    // the origin.
    EXPECT_EQ(CanvasExtensions::WorldToCanvasPosition(canvas, {5, 5, 5}, nullptr), glm::vec3(0));
}

}  // namespace
}  // namespace Corvane
