// The perspective camera.
#include "engine/render/Camera.h"

#include <stdexcept>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

// Walks the tree depth first, parent before children, carrying the best camera so far in `best`.
// An inactive object ends the walk for its whole subtree. The strict `<` keeps the camera met
// first among equals: depths 1, 0, 0 in scene order give the second one.
void FindMain(const SceneObject& object, Camera*& best) {
    if (!object.ActiveInHierarchy()) {
        return;
    }
    for (Camera* camera : object.GetComponents<Camera>()) {
        if (camera->IsActiveAndEnabled() && (!best || camera->Depth() < best->Depth())) {
            best = camera;
        }
    }
    for (const auto& child : object.Children()) {
        FindMain(*child, best);
    }
}

}  // namespace

Camera& Camera::SetFieldOfView(float degrees) {
    // Written as a negated range test so that NaN, which fails both comparisons, is refused too.
    // The throw comes before the assignment, so the old angle survives a bad call.
    if (!(degrees > 0.0f && degrees < 180.0f)) {
        throw std::invalid_argument("Camera: field of view must be between 0 and 180 degrees, got " +
                                    std::to_string(degrees));
    }
    m_fieldOfView = degrees;
    return *this;
}

Camera& Camera::SetClipPlanes(float nearClip, float farClip) {
    // Equal planes are refused as well: the projection divides by far minus near.
    if (!(nearClip > 0.0f) || !(farClip > nearClip)) {
        throw std::invalid_argument("Camera: clip planes need 0 < near < far, got near " +
                                    std::to_string(nearClip) + " and far " + std::to_string(farClip));
    }
    m_near = nearClip;
    m_far = farClip;
    return *this;
}

Camera& Camera::SetClearMode(CameraClear clear) {
    m_clear = clear;
    return *this;
}

Camera& Camera::SetBackgroundColor(const glm::vec4& color) {
    m_background = color;
    return *this;
}

Camera& Camera::SetCullingMask(std::uint32_t mask) {
    m_cullingMask = mask;
    return *this;
}

bool Camera::SeesLayer(int layer) const {
    // The range test comes first because shifting a 32-bit value by a negative count or by 32 and
    // more is undefined. Layer 3 tests bit 0x8.
    return layer >= 0 && layer < 32 && (m_cullingMask & (1u << static_cast<unsigned>(layer))) != 0;
}

Camera& Camera::SetDepth(float depth) {
    m_depth = depth;
    return *this;
}

Camera& Camera::SetPixelSize(const glm::vec2& pixels) {
    // Keeps both sides at 1 or more, so neither `Aspect` nor the screen-to-viewport divisions meet
    // a zero.
    m_pixelSize = glm::max(pixels, glm::vec2(1.0f));
    return *this;
}

glm::mat4 Camera::ViewMatrix() const {
    const Transform& t = GetTransform();
    const glm::mat4 pose = glm::translate(glm::mat4(1.0f), t.Position()) * glm::mat4_cast(t.Rotation());
    // The world looks along +Z, OpenGL's camera along -Z: mirror depth.
    return glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f)) * glm::inverse(pose);
}

glm::mat4 Camera::ProjectionMatrix() const {
    return glm::perspective(glm::radians(m_fieldOfView), Aspect(), m_near, m_far);
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
    const glm::vec4 view = ViewMatrix() * glm::vec4(world, 1.0f);
    const glm::vec4 clip = ProjectionMatrix() * view;
    // A point on the camera's own plane has no projection; keep the maths finite.
    const float w = std::abs(clip.w) < 1e-7f ? 1e-7f : clip.w;
    // Clip x and y run from -1 to 1 after the division and are mapped to 0 to 1. View space looks
    // along -Z, so `-view.z` is the distance in front; it is negative for a point behind the
    // camera, whose x and y then come out mirrored.
    return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, -view.z};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    const glm::vec3 v = WorldToViewportPoint(world);
    return {v.x * m_pixelSize.x, v.y * m_pixelSize.y, v.z};
}

glm::vec3 Camera::ViewportToWorldPoint(const glm::vec3& viewport) const {
    // Undoes the projection by similar triangles instead of inverting a matrix. With 60 degrees
    // and a 540 x 960 frame, viewport (1, 0.5) at z = 10 gives x = 0.577 * 0.5625 * 10 = 3.25 and
    // y = 0 in the camera's own axes, which are then rotated and moved into the world.
    const float tanHalf = std::tan(glm::radians(m_fieldOfView) * 0.5f);
    const float x = (viewport.x * 2.0f - 1.0f) * tanHalf * Aspect() * viewport.z;
    const float y = (viewport.y * 2.0f - 1.0f) * tanHalf * viewport.z;
    const Transform& t = GetTransform();
    return t.Position() + t.Rotation() * glm::vec3(x, y, viewport.z);
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
    return ViewportToWorldPoint({screen.x / m_pixelSize.x, screen.y / m_pixelSize.y, screen.z});
}

Ray Camera::ViewportPointToRay(const glm::vec2& viewport) const {
    const glm::vec3 nearPoint = ViewportToWorldPoint({viewport, m_near});
    const glm::vec3 farPoint = ViewportToWorldPoint({viewport, m_far});
    // The far plane lies beyond the near one, so the difference has a length and can be
    // normalised.
    return {nearPoint, glm::normalize(farPoint - nearPoint)};
}

Ray Camera::ScreenPointToRay(const glm::vec2& screen) const {
    return ViewportPointToRay(screen / m_pixelSize);
}

Camera* Camera::Main(const Scene& scene) {
    Camera* best = nullptr;
    for (const auto& root : scene.Roots()) {
        FindMain(*root, best);
    }
    return best;
}

void Camera::OnEnabled() {
    RenderLists::Enter(*this);
}

void Camera::OnDisabled() {
    RenderLists::Leave(*this);
}

}  // namespace engine
