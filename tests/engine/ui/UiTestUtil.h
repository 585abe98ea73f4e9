// Helpers shared by the UI tests: a scene with a canvas, UI objects, and geometry checks.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine::testing {

inline void ExpectVec2Near(const glm::vec2& actual, const glm::vec2& expected, float eps = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, eps);
    EXPECT_NEAR(actual.y, expected.y, eps);
}

/// The lower-left corner and size of a rect transform in world (= canvas) units.
inline UiRect WorldRect(const RectTransform& rect) {
    const auto corners = rect.WorldCorners();
    return UiRect{glm::vec2(corners[0]), glm::vec2(corners[2]) - glm::vec2(corners[0])};
}

/// A scene with one canvas at the reference resolution (1080 x 1920 canvas units, origin lower-left).
class UiFixture : public ::testing::Test {
protected:
    RectTransform& Add(const std::string& name, RectTransform* parent = nullptr) {
        return RectTransform::CreateChild(parent ? parent->GetObject() : canvas.GetObject(), name);
    }
    /// A child placed by its lower-left corner and size in its parent's rectangle (anchored lower-left).
    RectTransform& AddAt(const std::string& name, const glm::vec2& lowerLeft, const glm::vec2& size,
                         RectTransform* parent = nullptr) {
        RectTransform& rect = Add(name, parent);
        rect.SetAnchors({0, 0}, {0, 0}).SetPivot({0, 0}).SetSizeDelta(size).SetAnchoredPosition(lowerLeft);
        return rect;
    }

    ScopedLogCapture log;
    Scene scene;
    Canvas& canvas = Canvas::Create(scene, "Canvas");
};

}  // namespace engine::testing
