// The perspective camera: what the world looks like from a scene object, and the maths between
// world, viewport and screen.
#pragma once

#include <cstdint>
#include <string>

#include <fmt/format.h>
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/base/EnumNames.h"
#include "engine/data/FieldReader.h"
#include "engine/render/RenderLists.h"

namespace engine {

class Scene;

/// A half-line in world space; `direction` has length 1.
struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};
    glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

enum class CameraClear {
    /// Fills colour with the background colour and clears depth.
    SolidColor,
    /// Keeps the colour of cameras drawn before, clears depth (an overlay camera).
    DepthOnly,
    /// Clears nothing.
    Nothing,
};
QUELLAR_ENUM_NAMES(CameraClear, SolidColor, DepthOnly, Nothing)

/// Looks along its object's forward (+Z) with +Y up. Viewport points run from (0, 0) at the
/// bottom-left to (1, 1) at the top-right of the frame; screen points are pixels from the
/// bottom-left; the z of either is the distance in world units in front of the camera, along its
/// forward. The renderer sets the pixel size to the frame's each frame; until then it is 540 x 960.
class Camera : public Component {
public:
    /// Vertical field of view in degrees.
    float FieldOfView() const { return m_fieldOfView; }
    Camera& SetFieldOfView(float degrees);
    /// Distance of the near clipping plane, world units.
    float NearClip() const { return m_near; }
    /// Distance of the far clipping plane, world units.
    float FarClip() const { return m_far; }
    /// Both in world units; refuses (throws) near <= 0 or far <= near.
    Camera& SetClipPlanes(float nearClip, float farClip);

    CameraClear ClearMode() const { return m_clear; }
    Camera& SetClearMode(CameraClear clear);
    glm::vec4 BackgroundColor() const { return m_background; }
    Camera& SetBackgroundColor(const glm::vec4& color);

    /// Bit n set: objects on layer n are drawn. All layers unless set.
    std::uint32_t CullingMask() const { return m_cullingMask; }
    Camera& SetCullingMask(std::uint32_t mask);
    bool SeesLayer(int layer) const;

    /// Cameras draw from the lowest depth up; equal depths in scene order.
    float Depth() const { return m_depth; }
    Camera& SetDepth(float depth);

    /// Frame size in pixels that the screen-point functions use.
    glm::vec2 PixelSize() const { return m_pixelSize; }
    /// Sizes below one pixel are taken as one.
    Camera& SetPixelSize(const glm::vec2& pixels);
    float Aspect() const { return m_pixelSize.x / m_pixelSize.y; }

    /// World to the camera's space (OpenGL convention: the camera looks down -Z).
    glm::mat4 ViewMatrix() const;
    glm::mat4 ProjectionMatrix() const;
    glm::mat4 ViewProjectionMatrix() const { return ProjectionMatrix() * ViewMatrix(); }

    glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    /// The world point at viewport (x, y) and distance z in front of the camera.
    glm::vec3 ViewportToWorldPoint(const glm::vec3& viewport) const;
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
    /// From the near plane through the viewport point.
    Ray ViewportPointToRay(const glm::vec2& viewport) const;
    Ray ScreenPointToRay(const glm::vec2& screen) const;

    /// The enabled camera of lowest depth, the first in scene order among equals; null when none.
    static Camera* Main(const Scene& scene);

    /// Authored fields; the pixel size comes from the renderer.
    template <class V>
    void VisitFields(V& v) {
        v("m_fieldOfView", m_fieldOfView);
        v("m_nearClip", m_near);
        v("m_farClip", m_far);
        v("m_clearMode", m_clear);
        v("m_backgroundColor", m_background);
        v("m_cullingMask", m_cullingMask);
        v("m_depth", m_depth);
    }
    /// Refuses what `SetFieldOfView` and `SetClipPlanes` refuse.
    void OnFieldsRead(ReadContext& context) {
        if (!(m_fieldOfView > 0.0f && m_fieldOfView < 180.0f)) {
            PointerStep step(context, "m_fieldOfView");
            context.Fail("expected a field of view between 0 and 180 degrees, got " +
                         fmt::format("{}", m_fieldOfView));
        }
        if (!(m_near > 0.0f)) {
            PointerStep step(context, "m_nearClip");
            context.Fail("expected a near clip distance above 0, got " + fmt::format("{}", m_near));
        }
        if (!(m_far > m_near)) {
            PointerStep step(context, "m_farClip");
            context.Fail("expected a far clip distance beyond the near one (" + fmt::format("{}", m_near) +
                         "), got " + fmt::format("{}", m_far));
        }
    }

    /// Enter and leave the scene's drawing lists.
    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class RenderLists;
    RenderListSlot m_renderSlot;
    float m_fieldOfView = 60.0f;
    float m_near = 0.3f;
    float m_far = 1000.0f;
    CameraClear m_clear = CameraClear::SolidColor;
    glm::vec4 m_background{0.19f, 0.30f, 0.47f, 1.0f};
    std::uint32_t m_cullingMask = 0xFFFFFFFFu;
    float m_depth = 0.0f;
    glm::vec2 m_pixelSize{540.0f, 960.0f};
};

}  // namespace engine
