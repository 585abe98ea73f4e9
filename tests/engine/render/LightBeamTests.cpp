// The beam cone: its gradient and its shape.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/LightBeam.h"

namespace engine {
namespace {

TEST(ColorKeys, EvaluateBlendsBetweenKeysAndHoldsTheEnds) {
    const glm::vec4 red(1, 0, 0, 1);
    const glm::vec4 clear(0, 0, 1, 0);
    const std::vector<ColorKey> keys = {{0.8f, clear}, {0.2f, red}};  // any order
    struct Case {
        float time;
        glm::vec4 color;
    };
    const Case cases[] = {
        {-1.0f, red}, {0.2f, red}, {0.5f, glm::mix(red, clear, 0.5f)}, {0.8f, clear}, {2.0f, clear},
    };
    for (const Case& c : cases) {
        const glm::vec4 got = EvaluateColorKeys(keys, c.time);
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(got[i], c.color[i], 1e-5f) << "time " << c.time;
        }
    }
    EXPECT_EQ(EvaluateColorKeys({}, 0.5f), glm::vec4(1.0f));
    EXPECT_EQ(EvaluateColorKeys({{0.3f, red}}, 0.9f), red);
}

TEST(LightBeam, ConeOpensAlongForwardWithTheGradientAlongItsLength) {
    ScopedLogCapture log;
    Scene scene;
    auto& beam = scene.CreateObject("beam").AddComponent<LightBeam>();
    const glm::vec4 bright(1, 1, 0.5f, 0.8f);
    const glm::vec4 faded(0.2f, 0.5f, 1, 0);
    beam.SetGradient({{0, bright}, {1, faded}}).SetSpotAngle(60.0f).SetFallOffEnd(4.0f);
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

}  // namespace
}  // namespace engine
