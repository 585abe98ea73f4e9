// The beam cone: its shape and its colours along its length.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/LightBeam.h"

namespace engine {
namespace {

TEST(LightBeam, ConeOpensAlongForwardWithTheGradientAlongItsLength) {
    ScopedLogCapture log;
    Scene scene;
    auto& beam = scene.CreateObject("beam").AddComponent<LightBeam>();
    const glm::vec4 bright(1, 1, 0.5f, 0.8f);
    const glm::vec4 faded(0.2f, 0.5f, 1, 0);
    beam.SetGradient(Gradient({{bright, 0}, {faded, 1}}, {{bright.w, 0}, {faded.w, 1}}))
        .SetSpotAngle(60.0f)
        .SetFallOffEnd(4.0f);
    const Mesh& mesh = beam.GetMesh();
    EXPECT_EQ(mesh.Problem(), "");
    const float endRadius = 4.0f * std::tan(glm::radians(30.0f));
    for (const MeshVertex& v : mesh.Vertices()) {
        const float t = v.position.z / 4.0f;
        ASSERT_GE(t, -1e-6f);
        ASSERT_LE(t, 1.0f + 1e-6f);
        EXPECT_NEAR(glm::length(glm::vec2(v.position.x, v.position.y)), endRadius * t, 1e-4f);
        const glm::vec4 expected = glm::mix(bright, faded, t);
        for (int i = 0; i < 4; ++i) {
            ASSERT_NEAR(v.color[i], expected[i], 1e-4f);
        }
    }
    EXPECT_NEAR(mesh.ComputeBounds().max.z, 4.0f, 1e-5f);

    const std::uint64_t version = mesh.Version();
    beam.SetSpotAngle(60.0f);  // unchanged: no rebuild
    EXPECT_EQ(beam.GetMesh().Version(), version);
    beam.SetSpotAngle(0.0f);  // closed: every vertex on the axis
    EXPECT_GT(beam.GetMesh().Version(), version);
    EXPECT_NEAR(beam.GetMesh().ComputeBounds().Size().x, 0.0f, 1e-6f);
}

TEST(LightBeam, AFixedGradientStepsAtItsKeys) {
    ScopedLogCapture log;
    Scene scene;
    auto& beam = scene.CreateObject("beam").AddComponent<LightBeam>();
    const glm::vec4 red(1, 0, 0, 1);
    const glm::vec4 blue(0, 0, 1, 1);
    beam.SetGradient(Gradient({{red, 0.3f}, {blue, 1}}, {}, GradientMode::Fixed));
    // Up to the first key's time the colour is red; a ring just past it is blue already, so the
    // colours are not blended across a long stretch of the cone.
    bool sharpStep = false;
    for (const MeshVertex& v : beam.GetMesh().Vertices()) {
        const float t = v.position.z / beam.FallOffEnd();
        EXPECT_EQ(v.color, t <= 0.3f + 1e-6f ? red : blue) << "at " << t;
        sharpStep = sharpStep || (t > 0.3f + 1e-6f && t < 0.302f);
    }
    EXPECT_TRUE(sharpStep);
}

}  // namespace
}  // namespace engine
