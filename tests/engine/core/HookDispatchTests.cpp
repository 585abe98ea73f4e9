// The update passes call only the components whose type overrides their hook, in the order they
// became enabled, also after many have come and gone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"

namespace engine {
namespace {

struct Quiet : Component {};
struct Counted : Component {
    explicit Counted(std::vector<int>& log, int id) : Log(log), Id(id) {}
    void OnUpdate() override { Log.push_back(Id); }
    std::vector<int>& Log;
    int Id;
};
struct EveryPass : Component {
    void OnFixedUpdate() override {}
    void OnUpdate() override {}
    void OnLateUpdate() override {}
};

TEST(HookDispatch, OnlyOverridingLiveComponentsAreListedForEachPass) {
    Scene scene;
    std::vector<int> log;
    SceneObject& a = scene.CreateObject("a");
    a.AddComponent<Quiet>();
    a.AddComponent<Counted>(log, 1);
    EveryPass& every = a.AddComponent<EveryPass>();
    // A component added built counts as overriding every hook.
    scene.CreateObject("b").AddComponent(std::make_unique<Quiet>());

    EXPECT_EQ(scene.DispatchCount(Hook::FixedUpdate), 2u);
    EXPECT_EQ(scene.DispatchCount(Hook::Update), 3u);
    EXPECT_EQ(scene.DispatchCount(Hook::LateUpdate), 2u);
    EXPECT_EQ(scene.LiveComponentCount(), 6u);  // the transforms are live but in no pass

    every.SetEnabled(false);
    EXPECT_EQ(scene.DispatchCount(Hook::FixedUpdate), 1u);
    a.SetActive(false);
    EXPECT_EQ(scene.DispatchCount(Hook::Update), 1u);
    scene.Step(0.02);
    EXPECT_TRUE(log.empty());
    a.SetActive(true);
    scene.Step(0.02);
    EXPECT_EQ(log, std::vector<int>{1});
}

TEST(HookDispatch, OrderStaysTheEnableOrderThroughChurnAndCompaction) {
    Scene scene;
    std::vector<int> log;
    std::vector<Counted*> components;
    for (int i = 0; i < 1200; ++i) {
        components.push_back(&scene.CreateObject("o").AddComponent<Counted>(log, i));
    }
    // Most leave (enough for the lists to be compacted at the end of the frame), some come back in a
    // new order, some are destroyed.
    std::vector<int> expected;
    for (int i = 0; i < 1200; ++i) {
        if (i % 5 != 0) {
            components[static_cast<size_t>(i)]->SetEnabled(false);
        } else {
            expected.push_back(i);
        }
    }
    for (int i = 1199; i >= 0; i -= 7) {
        if (i % 5 != 0) {
            components[static_cast<size_t>(i)]->SetEnabled(true);
        }
    }
    for (int i = 1199; i >= 0; i -= 7) {
        if (i % 5 != 0) {
            expected.push_back(i);
        }
    }
    scene.Step(0.02);
    EXPECT_EQ(log, expected);

    for (int i = 0; i < 1200; i += 10) {
        components[static_cast<size_t>(i)]->GetObject().Destroy();
    }
    std::erase_if(expected, [](int i) { return i % 10 == 0; });
    scene.Step(0.02);  // still called this frame: destruction runs at its end
    log.clear();
    scene.Step(0.02);
    EXPECT_EQ(log, expected);
    EXPECT_EQ(scene.DispatchCount(Hook::Update), expected.size());
}

}  // namespace
}  // namespace engine
