// Camera maths: world to viewport and screen, back again, and rays.
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace engine {
namespace {

// Checks camera projection against hand-worked points, then against its own inverse, and finally
// through rays, settings and the choice of the main camera. Viewport and screen points carry the
// distance ahead of the camera in z, which is what makes the way back to world space possible.
// Comparisons are made per component with a tolerance, because the matrices work in floats. The
// maths tests share a fixture that builds a new scene and camera for each test, so settings do not
// leak between them.
void ExpectNear(const glm::vec3& a, const glm::vec3& b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

class CameraMaths : public ::testing::Test {
protected:
    Scene m_scene;
    // Must stay below the scene: members are initialised in declaration order, and this reference
    // is taken from an object the scene creates.
    Camera& m_camera = m_scene.CreateObject("camera").AddComponent<Camera>();
};

TEST_F(CameraMaths, ProjectsKnownPointsOfAnUnturnedCamera) {
    // With a 90 degree vertical field the half-height equals the distance. At z = 5 the view is 20
    // wide and 10 high, so (-5, -2.5) lands at 0.5 - 5/20 = 0.25 and 0.5 - 2.5/10 = 0.25.
    m_camera.SetFieldOfView(90.0f).SetPixelSize({400, 200});  // aspect 2: half-width = 2 x distance
    struct Case {
        glm::vec3 world;
        glm::vec3 viewport;
    };
    const Case cases[] = {
        {{0, 0, 5}, {0.5f, 0.5f, 5}},   // straight ahead
        {{0, 5, 5}, {0.5f, 1.0f, 5}},   // top edge at 45 degrees up
        {{10, 0, 5}, {1.0f, 0.5f, 5}},  // right edge
        {{-5, -2.5f, 5}, {0.25f, 0.25f, 5}},
    };
    for (const Case& c : cases) {
        ExpectNear(m_camera.WorldToViewportPoint(c.world), c.viewport);
        // Screen points are viewport points scaled by the pixel size with z left alone: (0.25,
        // 0.25, 5) becomes (100, 50, 5).
        ExpectNear(m_camera.WorldToScreenPoint(c.world), c.viewport * glm::vec3(400, 200, 1));
    }
    EXPECT_LT(m_camera.WorldToViewportPoint({0, 0, -3}).z, 0.0f);  // behind
}

TEST_F(CameraMaths, ViewportToWorldInvertsWorldToViewportForATurnedCamera) {
    Transform& t = m_camera.GetTransform();
    t.SetPosition({3, 10, -4});
    t.SetEulerAngles({50, 30, 10});
    m_camera.SetFieldOfView(40.0f).SetPixelSize({540, 960});
    const glm::vec3 points[] = {{0.5f, 0.5f, 1}, {0.1f, 0.9f, 20}, {1.0f, 0.0f, 7.5f}, {0.3f, 0.6f, 300}};
    for (const glm::vec3& p : points) {
        const glm::vec3 world = m_camera.ViewportToWorldPoint(p);
        // Float error grows with depth, so the tolerance does too: 0.001 up to a depth of 10,
        // 0.002 at 20 and 0.03 at 300.
        ExpectNear(m_camera.WorldToViewportPoint(world), p, 1e-3f * std::max(1.0f, p.z / 10.0f));
        const glm::vec3 screen = p * glm::vec3(540, 960, 1);
        ExpectNear(m_camera.ScreenToWorldPoint(screen), world, 1e-3f * std::max(1.0f, p.z / 10.0f));
    }
}

TEST_F(CameraMaths, RaysStartOnTheNearPlaneAndPassThroughThePoint) {
    Transform& t = m_camera.GetTransform();
    t.SetPosition({0, 20, -10});
    t.LookAt({0, 0, 0});
    const glm::vec3 target(4, 0, 3);
    const glm::vec3 screen = m_camera.WorldToScreenPoint(target);
    const Ray ray = m_camera.ScreenPointToRay({screen.x, screen.y});
    EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
    // The near plane is a fixed distance along the forward axis, not along the ray, so the offset
    // is projected onto forward before it is compared.
    EXPECT_NEAR(glm::dot(ray.origin - t.Position(), t.Forward()), m_camera.NearClip(), 1e-3f);
    // As the direction has unit length, this dot product is the distance to the point of the ray
    // closest to the target. That point equals the target only if the ray really goes through it.
    const float along = glm::dot(target - ray.origin, ray.direction);
    ExpectNear(ray.GetPoint(along), target, 1e-3f);
    // The centre ray is the camera's forward.
    ExpectNear(m_camera.ViewportPointToRay({0.5f, 0.5f}).direction, t.Forward(), 1e-5f);
}

TEST_F(CameraMaths, RefusesBadSettingsAndClampsPixelSize) {
    EXPECT_THROW(m_camera.SetFieldOfView(0.0f), std::invalid_argument);
    EXPECT_THROW(m_camera.SetClipPlanes(0.0f, 10.0f), std::invalid_argument);
    EXPECT_THROW(m_camera.SetClipPlanes(5.0f, 5.0f), std::invalid_argument);
    m_camera.SetPixelSize({0, -3});
    // Each component is raised to at least 1, which keeps the aspect ratio away from a division by
    // zero.
    EXPECT_EQ(m_camera.PixelSize(), glm::vec2(1, 1));
    m_camera.SetCullingMask(1u << 5);
    EXPECT_TRUE(m_camera.SeesLayer(5));
    EXPECT_FALSE(m_camera.SeesLayer(0));
    // Shifting a 32-bit value by 32 is undefined in C++, so an index one past the last bit needs
    // an answer that does not come from a shift.
    EXPECT_FALSE(m_camera.SeesLayer(32));
}

TEST(Camera, MainIsTheEnabledCameraOfLowestDepthFirstInSceneOrder) {
    Scene scene;
    EXPECT_EQ(Camera::Main(scene), nullptr);
    Camera& a = scene.CreateObject("a").AddComponent<Camera>();
    Camera& b = scene.CreateObject("b").AddComponent<Camera>();
    Camera& c = scene.CreateObject("parent").CreateChild("c").AddComponent<Camera>();
    // The three depths are still equal here, so scene order decides.
    EXPECT_EQ(Camera::Main(scene), &a);
    a.SetDepth(1.0f);
    EXPECT_EQ(Camera::Main(scene), &b);
    b.SetEnabled(false);
    EXPECT_EQ(Camera::Main(scene), &c);
    // The camera itself stays enabled, but an inactive parent rules it out. That leaves the first
    // camera, although its depth of 1 is the highest.
    scene.Find("parent")->SetActive(false);
    EXPECT_EQ(Camera::Main(scene), &a);
}

}  // namespace
}  // namespace engine
