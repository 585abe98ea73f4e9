// UI particles with an attractor, the shadow, shine and rotation effects, scroll views and canvas maths.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestUtil.h"
#include "engine/ui/CanvasExtensions.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/ShineEffect.h"
#include "engine/ui/SoftShadow.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiParticleAttractor.h"
#include "engine/ui/UiParticleHost.h"
#include "engine/ui/UiParticleSystem.h"
#include "engine/ui/UiRotator.h"

namespace engine {
namespace {

using testing::ExpectVec2Near;

class UiParticleTest : public testing::UiFixture {
protected:
    UiParticleTest() {
        RectTransform& from = AddAt("Emitter", {100, 100}, {10, 10});
        system = &from.GetObject().AddComponent<UiParticleSystem>();
        RectTransform& to = AddAt("Counter", {900, 1800}, {10, 10});
        attractor = &to.GetObject().AddComponent<UiParticleAttractor>();
        host = &canvas.GetObject().AddComponent<UiParticleHost>();
        host->AddSystem(*system).SetAttractor(attractor);
        attractor->ArrivedEvent().Subscribe([this] { record.push_back("arrived"); });
        host->ParticleFinishedEvent().Subscribe([this] { record.push_back("finished"); });
        host->AllFinishedEvent().Subscribe([this] { record.push_back("end"); });
    }
    int Count(const std::string& what) const {
        return static_cast<int>(std::count(record.begin(), record.end(), what));
    }

    UiParticleSystem* system = nullptr;
    UiParticleAttractor* attractor = nullptr;
    UiParticleHost* host = nullptr;
    std::vector<std::string> record;
};

TEST_F(UiParticleTest, InstantModeDeliversExactlyTheEmittedParticlesThenTheEnd) {
    host->SetInstantMode(true);
    system->SetEmission(7, 2.0f);
    attractor->SetEnabled(false);
    host->Play();
    EXPECT_EQ(system->Particles().size(), 7u);
    scene.Step(0.016);
    EXPECT_TRUE(record.empty());  // the attractor is off: they wait
    attractor->SetEnabled(true);
    scene.Step(0.016);
    EXPECT_EQ(Count("arrived"), 7);
    EXPECT_EQ(Count("finished"), 7);
    ASSERT_FALSE(record.empty());
    EXPECT_EQ(record.back(), "end");
    EXPECT_EQ(Count("end"), 1);
    scene.Step(0.016);
    EXPECT_EQ(Count("end"), 1);
}

TEST_F(UiParticleTest, AnEmissionShortenedToNothingMidRunEmitsWhatIsLeftAtOnce) {
    system->SetEmission(8, 1.0f);
    system->Play();
    system->Simulate(0.1f, true);
    const size_t early = system->Particles().size();
    ASSERT_LT(early, 8u);
    system->SetEmission(8, 0.0f);  // a run in progress: its duration is now nothing
    system->Simulate(0.1f, true);
    EXPECT_EQ(system->Particles().size(), 8u);
}

TEST_F(UiParticleTest, ParticlesEmittedOneByOneFlyToTheAttractorAndArriveInOrder) {
    attractor->SetDuration(0.5f);
    std::vector<std::uint64_t> arrivedIds;
    host->Emit(1);
    scene.Step(0.1);
    host->Emit(1);
    host->Emit(1);
    std::vector<std::uint64_t> ids;
    for (const auto& p : system->Particles()) {
        ids.push_back(p.Id);
    }
    ASSERT_EQ(ids.size(), 3u);
    for (int frame = 0; frame < 100 && Count("end") == 0; ++frame) {
        const auto before = system->Particles();
        scene.Step(0.05);
        for (const auto& p : before) {
            const auto& now = system->Particles();
            if (std::none_of(now.begin(), now.end(), [&](const auto& q) { return q.Id == p.Id; })) {
                arrivedIds.push_back(p.Id);
            }
        }
        // In the emitter's local space the counter is at (800, 1700): the oldest particle closes in.
        if (!system->Particles().empty() && !before.empty() &&
            before.front().Id == system->Particles().front().Id) {
            const glm::vec2 target(800, 1700);
            EXPECT_LE(glm::distance(system->Particles().front().Position, target),
                      glm::distance(before.front().Position, target) + 1e-3f);
        }
    }
    EXPECT_EQ(arrivedIds, ids);
    EXPECT_EQ(Count("arrived"), 3);
    EXPECT_EQ(Count("end"), 1);
}

TEST_F(UiParticleTest, WithoutAnAttractorParticlesFinishByAge) {
    host->SetAttractor(nullptr);
    system->SetStartLifetime(0.3f).SetEmission(4, 0.2f);
    host->Play();
    for (int i = 0; i < 30; ++i) {
        scene.Step(0.02);
    }
    EXPECT_EQ(Count("finished"), 4);
    EXPECT_EQ(Count("arrived"), 0);
    EXPECT_EQ(Count("end"), 1);
    EXPECT_EQ(host->Outstanding(), 0);
}

TEST_F(UiParticleTest, TheSameSeedGivesTheSameParticles) {
    host->SetAttractor(nullptr);
    host->SetRandomSeed(42);
    system->Emit(3);
    const auto first = system->Particles();
    system->Clear();
    host->SetRandomSeed(42);
    system->Emit(3);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(first[i].Velocity, system->Particles()[i].Velocity);
    }
    EXPECT_EQ(canvas.BuildDrawList().vertices.size(), 12u);
}

class UiEffectTest : public testing::UiFixture {};

TEST_F(UiEffectTest, SoftShadowDrawsOffsetCopiesFirst) {
    RectTransform& rect = AddAt("Icon", {100, 100}, {50, 50});
    auto& image = rect.GetObject().AddComponent<UiImage>();
    image.SetColor({1, 0, 0, 0.5f});
    auto& shadow = rect.GetObject().AddComponent<SoftShadow>();
    shadow.SetEffectDistance({3, -3}).SetSoftness(0).SetEffectColor({0, 0, 0, 0.8f});
    const UiDrawList& list = canvas.BuildDrawList();
    ASSERT_EQ(list.vertices.size(), 8u);
    ExpectVec2Near(list.vertices[0].position, {103, 97});
    EXPECT_EQ(list.vertices[0].color, glm::vec4(0, 0, 0, 0.4f));
    ExpectVec2Near(list.vertices[4].position, {100, 100});
    EXPECT_EQ(list.vertices[4].color, glm::vec4(1, 0, 0, 0.5f));

    shadow.SetSoftness(2);
    EXPECT_EQ(canvas.BuildDrawList().vertices.size(), 20u);  // four spread copies and the image
}

TEST_F(UiEffectTest, ShineSweepsABandInsideTheRectWhilePlaying) {
    RectTransform& rect = AddAt("Button", {0, 0}, {200, 100});
    rect.GetObject().AddComponent<UiImage>();
    auto& shine = rect.GetObject().AddComponent<ShineEffect>();
    shine.SetDuration(1.0f).SetInterval(0.5f).SetAngle(0);
    EXPECT_EQ(canvas.BuildDrawList().vertices.size(), 4u);
    shine.Play();
    scene.Step(0.5);
    const UiDrawList& list = canvas.BuildDrawList();
    ASSERT_GT(list.vertices.size(), 4u);
    float minX = 1e9f;
    float maxX = -1e9f;
    for (size_t i = 4; i < list.vertices.size(); ++i) {
        minX = std::min(minX, list.vertices[i].position.x);
        maxX = std::max(maxX, list.vertices[i].position.x);
    }
    // Half way: a band a quarter of the width wide around the middle.
    EXPECT_NEAR(minX, 75, 0.5f);
    EXPECT_NEAR(maxX, 125, 0.5f);
    EXPECT_NEAR(shine.Progress(), 0.5f, 1e-3f);
    scene.Step(0.7);  // in the interval
    EXPECT_EQ(canvas.BuildDrawList().vertices.size(), 4u);
    scene.Step(0.5);  // next sweep
    EXPECT_GT(canvas.BuildDrawList().vertices.size(), 4u);
    shine.Stop();
    EXPECT_EQ(canvas.BuildDrawList().vertices.size(), 4u);
}

TEST_F(UiEffectTest, RotatorTurnsByItsVectorPerSecond) {
    RectTransform& rect = AddAt("Ufo", {0, 0}, {10, 10});
    auto& rotator = rect.GetObject().AddComponent<UiRotator>();
    rotator.SetRotationVector({0, 0, 100});
    scene.Step(0.5);
    EXPECT_NEAR(rect.LocalEulerAngles().z, 50.0f, 1e-2f);
    scene.GetTime().SetTimeScale(0.0f);
    scene.Step(0.5);
    EXPECT_NEAR(rect.LocalEulerAngles().z, 50.0f, 1e-2f);
    rotator.SetUnscaled(true);
    scene.Step(0.5);
    EXPECT_NEAR(rect.LocalEulerAngles().z, 100.0f, 1e-2f);
}

TEST_F(UiEffectTest, ScrollViewDragsItsContentAndClampsToTheEdges) {
    auto& events = scene.CreateObject("EventSystem").AddComponent<UiEventSystem>();
    RectTransform& viewport = AddAt("Viewport", {0, 0}, {200, 300});
    viewport.GetObject().AddComponent<UiImage>();
    RectTransform& content = Add("Content", &viewport);
    content.SetAnchors({0, 1}, {1, 1}).SetPivot({0, 1}).SetSizeDelta({0, 900}).SetAnchoredPosition({0, 0});
    auto& scroll = viewport.GetObject().AddComponent<ScrollRect>();
    scroll.SetContent(&content).SetHorizontal(false);
    EXPECT_NEAR(scroll.NormalizedPosition().y, 1.0f, 1e-4f);  // showing the top

    events.PointerDown(0, {100, 100});
    events.PointerMove(0, {150, 150});
    events.PointerMove(0, {150, 250});
    events.PointerUp(0, {150, 250});
    ExpectVec2Near(content.AnchoredPosition(), {0, 150});
    EXPECT_NEAR(scroll.NormalizedPosition().y, 0.75f, 1e-4f);

    events.PointerDown(0, {100, 100});
    events.PointerMove(0, {100, 2000});  // far past the bottom edge
    events.PointerUp(0, {100, 2000});
    ExpectVec2Near(content.AnchoredPosition(), {0, 600});
    EXPECT_NEAR(scroll.NormalizedPosition().y, 0.0f, 1e-4f);

    scroll.SetNormalizedPosition({0, 0.5f});
    ExpectVec2Near(content.AnchoredPosition(), {0, 300});
    content.SetSizeDelta({0, 100});  // shrinks below the viewport: pinned to the top next frame
    scene.Step(0.016);
    ExpectVec2Near(content.AnchoredPosition(), {0, 0});
}

TEST_F(UiEffectTest, ScrollViewScaledToNothingMidDragLeavesItsContentInPlace) {
    auto& events = scene.CreateObject("EventSystem").AddComponent<UiEventSystem>();
    RectTransform& viewport = AddAt("Viewport", {0, 0}, {200, 300});
    viewport.GetObject().AddComponent<UiImage>();
    RectTransform& content = Add("Content", &viewport);
    content.SetAnchors({0, 1}, {1, 1}).SetPivot({0, 1}).SetSizeDelta({0, 900}).SetAnchoredPosition({0, 0});
    viewport.GetObject().AddComponent<ScrollRect>().SetContent(&content);

    events.PointerDown(0, {100, 100});
    events.PointerMove(0, {100, 150});
    events.PointerMove(0, {100, 200});
    ExpectVec2Near(content.AnchoredPosition(), {0, 100});
    viewport.GetTransform().SetLocalScale({1, 0, 1});
    events.PointerMove(0, {100, 250});
    events.PointerUp(0, {100, 250});
    viewport.GetTransform().SetLocalScale({1, 1, 1});
    scene.Step(0.016);
    ExpectVec2Near(content.AnchoredPosition(), {0, 100});
}

// A camera double with the one call the conversion needs.
struct FixedCamera {
    glm::vec3 Viewport;
    glm::vec3 WorldToViewportPoint(const glm::vec3&) const { return Viewport; }
};

TEST_F(UiEffectTest, WorldAndScreenPointsMapToCanvasPositionsFromTheCentre) {
    canvas.SetScreenSize({540, 960});
    canvas.UpdateLayout();
    const FixedCamera centre{{0.5f, 0.5f, 10}};
    const FixedCamera rightEdge{{1.0f, 0.25f, 10}};
    EXPECT_EQ(CanvasExtensions::WorldToCanvasPosition(canvas, {1, 2, 3}, &centre), glm::vec3(0));
    EXPECT_EQ(CanvasExtensions::WorldToCanvasPosition(canvas, {1, 2, 3}, &rightEdge),
              glm::vec3(540, -480, 0));
    EXPECT_EQ(
        CanvasExtensions::WorldToCanvasPosition(canvas, {1, 2, 3}, static_cast<const FixedCamera*>(nullptr)),
        glm::vec3(0));
    EXPECT_EQ(CanvasExtensions::ScreenToCanvasPosition(canvas, {540, 960, 0}), glm::vec3(540, 960, 0));
    EXPECT_EQ(CanvasExtensions::ScreenToCanvasPosition(canvas, {135, 720, 0}), glm::vec3(-270, 480, 0));
    EXPECT_EQ(CanvasExtensions::ViewportToCanvasPosition(canvas, {0, 0, 0}), glm::vec3(-540, -960, 0));

    // A panel anchored at the centre lands where the conversion says.
    RectTransform& panel = Add("Panel");
    panel.SetAnchoredPosition(glm::vec2(CanvasExtensions::WorldToCanvasPosition(canvas, {}, &rightEdge)));
    ExpectVec2Near(glm::vec2(panel.Position()), {1080, 480});
}

}  // namespace
}  // namespace engine
