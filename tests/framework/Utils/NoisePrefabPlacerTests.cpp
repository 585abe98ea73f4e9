// The noise placer: deterministic, inside its box, thresholded, and replacing its earlier placement.
#include "framework/Utils/NoisePrefabPlacer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "engine/data/TypeRegistry.h"
#include "engine/di/Container.h"
#include "engine/assets/ContentFolder.h"

namespace Corvane {
namespace {

// Sets up a placer with one tree template, a 20 by 20 box and a fixed noise frequency, then checks
// where its copies end up. Tests change the placer's fields, call Place again and compare the
// positions of the objects it holds. A placement replaces the one before it, but refused settings
// must leave the earlier one untouched. The noise function is also sampled by itself for range and
// smoothness.
class PlacerFixture : public ::testing::Test {
protected:
    PlacerFixture() {
        // The asset database member already exists at this point, so the files only have to be
        // written before the Load below.
        m_content.Write("labels.json", "{}")
            .Write("templates/tree.json", R"({"$kind": "template", "name": "Tree"})");
        m_placer = &m_scene.CreateObject("Placer").AddComponent<NoisePrefabPlacer>();
        m_placer->m_prefabs.resize(1);
        m_placer->m_prefabs[0].SetAddress("templates/tree");
        // The address alone names the template; the loaded object is bound by hand because no
        // content file describes this placer.
        m_placer->m_prefabs[0].Bind(m_assets.Load<engine::ObjectTemplate>("templates/tree"));
        // A centre and a size, so the box runs from -10 to 10 along x and z.
        m_placer->m_bounds = {{0, 0, 0}, {20, 0, 20}};
        m_placer->m_noiseFrequency = 0.3f;
    }
    std::vector<glm::vec3> Positions() const {
        std::vector<glm::vec3> out;
        for (const auto& o : m_placer->Objects()) {
            out.push_back(o.Get()->GetTransform().Position());
        }
        return out;
    }

    engine::ScopedLogCapture m_log;
    engine::testing::ContentFolder m_content;
    engine::TypeRegistry m_types;
    // Uses the content folder's root and the type registry, so both must be declared above it.
    engine::AssetDatabase m_assets{m_content.Root(), &m_types};
    engine::Scene m_scene;
    engine::Container m_container;
    NoisePrefabPlacer* m_placer = nullptr;
};

TEST_F(PlacerFixture, TheSameSettingsGiveTheSamePlacementInsideTheBoxAndAHigherThresholdFewer) {
    m_placer->Place(m_container);
    const auto first = Positions();
    ASSERT_FALSE(first.empty());
    EXPECT_LT(first.size(), 400u);  // the threshold leaves some cells empty
    for (const glm::vec3& p : first) {
        EXPECT_GE(p.x, -10.0f);
        EXPECT_LE(p.x, 10.0f);
        EXPECT_GE(p.z, -10.0f);
        EXPECT_LE(p.z, 10.0f);
    }
    m_placer->Place(m_container);
    EXPECT_EQ(Positions(), first);
    // The step comes before the count so that the replaced objects have left the parent; otherwise
    // they could still be among its children.
    m_scene.Step(0.016);
    EXPECT_EQ(m_placer->GetObject().ChildCount(), first.size());  // the earlier placement is gone

    m_placer->m_spawnThreshold = 0.7f;
    m_placer->Place(m_container);
    EXPECT_LT(m_placer->Objects().size(), first.size());
    m_placer->m_spawnThreshold = 1.0f;
    m_placer->Place(m_container);
    EXPECT_TRUE(m_placer->Objects().empty());
}

TEST_F(PlacerFixture, FieldsThatWouldAskForAnEndlessGridAreRefusedAndTheEarlierPlacementStays) {
    m_placer->Place(m_container);
    const auto first = Positions();
    ASSERT_FALSE(first.empty());

    struct Case {
        const char* What;
        PlacerBounds Bounds;
        glm::vec2 ObjectSize;
        float Frequency;
        const char* Named;
    };
    // In the tiny cell case each side would hold 20 / 0.0001 = 200000 cells, or 40 billion in all,
    // far beyond the limit of 1000000.
    const Case cases[] = {
        {"a cell size that is not a number", {{0, 0, 0}, {20, 0, 20}}, {NAN, 1}, 0.3f, "finite"},
        {"an endless box", {{0, 0, 0}, {INFINITY, 0, 20}}, {1, 1}, 0.3f, "finite"},
        {"a tiny cell", {{0, 0, 0}, {20, 0, 20}}, {0.0001f, 0.0001f}, 0.3f, "more than 1000000"},
        {"a frequency past the noise field", {{0, 0, 0}, {20, 0, 20}}, {1, 1}, 1e12f, "noise field"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        // Each case sets all three fields, so nothing carries over from the case before.
        m_placer->m_bounds = c.Bounds;
        m_placer->m_objectSize = c.ObjectSize;
        m_placer->m_noiseFrequency = c.Frequency;
        // Caught by hand because the message matters too: it must name the placer's object and the
        // reason for the refusal.
        try {
            m_placer->Place(m_container);
            ADD_FAILURE() << "not refused";
        } catch (const std::invalid_argument& error) {
            EXPECT_NE(std::string(error.what()).find("Placer"), std::string::npos) << error.what();
            EXPECT_NE(std::string(error.what()).find(c.Named), std::string::npos) << error.what();
        }
        // This holds only if the settings are checked before the old objects are removed.
        EXPECT_EQ(Positions(), first);
    }
}

TEST(NoisePrefabPlacer, NoiseStaysWithinZeroAndOneAndVariesSmoothly) {
    float lowest = 1.0f;
    // The two limits start at the opposite ends so that the samples pull them apart.
    float highest = 0.0f;
    for (int i = 0; i < 2000; ++i) {
        const float x = static_cast<float>(i) * 0.037f;
        const float n = NoisePrefabPlacer::Noise(x, x * 0.5f);
        lowest = std::min(lowest, n);
        highest = std::max(highest, n);
        // A shift of 0.001 may change the value by less than 0.01, which rules out jumps between
        // neighbouring points.
        EXPECT_LT(std::abs(NoisePrefabPlacer::Noise(x + 0.001f, x * 0.5f) - n), 0.01f);
    }
    EXPECT_GE(lowest, 0.0f);
    EXPECT_LE(highest, 1.0f);
    // A constant function would pass the other checks, so a real spread is required as well.
    EXPECT_GT(highest - lowest, 0.3f);
}

}  // namespace
}  // namespace Corvane
