// The tree changed by hooks while it is torn down, throwing disposers, and a clock fed bad numbers.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/RecordingComponent.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {

using testing::RecordingComponent;
using Log = std::vector<std::string>;

/// Runs `action` from the hook it is told to.
class HookAction : public Component {
public:
    enum class When { Disabled, Destroyed };
    // The action is handed the component itself, so one function can reach the object being torn
    // down through GetObject() without capturing it.
    HookAction(When when, std::function<void(HookAction&)> action)
        : m_when(when), m_action(std::move(action)) {}
    void OnDisabled() override {
        if (m_when == When::Disabled) {
            m_action(*this);
        }
    }
    void OnDestroyed() override {
        if (m_when == When::Destroyed) {
            m_action(*this);
        }
    }

private:
    When m_when;
    std::function<void(HookAction&)> m_action;
};

// Each case runs in its own scene. A hook on the doomed object tries one forbidden change during
// its tear-down, and the same checks then apply to every case: the refusal is logged, the doomed
// object is gone, and the outsider is untouched.
TEST(SceneTearDown, GrowingOrMovingIntoAnObjectBeingDestroyedIsRefusedAndLogged) {
    struct Case {
        const char* Name;
        HookAction::When When;
        std::function<void(HookAction&, SceneObject& outsider)> Change;
    };
    // The hook matters as much as the change. Disabled and Destroyed are separate moments of the
    // tear-down, and a child must be refused in both.
    const Case cases[] = {
        {"a child created while disabling", HookAction::When::Disabled,
         [](HookAction& self, SceneObject&) { self.GetObject().CreateChild("late"); }},
        {"a child created while destroying", HookAction::When::Destroyed,
         [](HookAction& self, SceneObject&) { self.GetObject().CreateChild("late"); }},
        {"an outsider moved in", HookAction::When::Disabled,
         [](HookAction& self, SceneObject& outsider) { outsider.SetParent(&self.GetObject()); }},
        {"a component added while destroying", HookAction::When::Destroyed,
         [](HookAction& self, SceneObject&) { self.GetObject().AddComponent<Component>(); }},
        {"a doomed child moved out", HookAction::When::Disabled,
         [](HookAction& self, SceneObject&) { self.GetObject().Child(0).SetParent(nullptr); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Declared before the scene because the recorders still write to it when the scene is
        // destroyed at the end of the iteration.
        Log log;
        // One capture per case, so a message logged by an earlier case cannot satisfy the check
        // for this one.
        ScopedLogCapture capture;
        Scene scene;
        SceneObject& doomed = scene.CreateObject("doomed");
        doomed.CreateChild("child").AddComponent<RecordingComponent>(log);
        SceneObject& outsider = scene.CreateObject("outsider");
        auto& watcher = outsider.AddComponent<RecordingComponent>(log);
        doomed.AddComponent<HookAction>(c.When, [&](HookAction& self) { c.Change(self, outsider); });
        // A whole frame runs before the destruction, so the tear-down starts from components that
        // are already running.
        scene.Step(0.02);
        // Only requests the destruction. The hook, and with it the change under test, runs at the
        // end of the next Step.
        doomed.Destroy();
        scene.Step(0.02);
        EXPECT_TRUE(capture.Contains("being destroyed"))
            << (capture.Lines().empty() ? "" : capture.Lines()[0].Text);
        // The rest of the scene runs on as before.
        ASSERT_EQ(scene.Roots().size(), 1u);
        EXPECT_EQ(scene.Roots()[0].get(), &outsider);
        EXPECT_EQ(outsider.ChildCount(), 0u);
        EXPECT_TRUE(watcher.IsActiveAndEnabled());
        scene.Run(2, 0.02);
        // Transforms count as components, so a "late" child that slipped through would show up
        // here even without a component of its own.
        EXPECT_EQ(scene.LiveComponentCount(), 2u);  // the outsider's transform and its watcher
    }
}

// The throwing disposer is registered ahead of a counting one on the component, on its object and
// on a second object, so the counter shows whether the remaining disposers still ran after each
// throw.
TEST(SceneTearDown, ADisposerThatThrowsIsLoggedAndTheOthersAndTheFrameGoOn) {
    ScopedLogCapture capture;
    Log log;
    // Lives outside the block, like the capture, because the disposers of 'b' run in the scene's
    // destructor and are checked after it.
    int disposed = 0;
    {
        Scene scene;
        SceneObject& a = scene.CreateObject("a");
        auto& component = a.AddComponent<RecordingComponent>(log);
        component.AddDisposer([] { throw std::runtime_error("component disposer failed"); });
        component.AddDisposer([&] { ++disposed; });
        a.AddDisposer([] { throw std::runtime_error("object disposer failed"); });
        a.AddDisposer([&] { ++disposed; });
        SceneObject& b = scene.CreateObject("b");
        b.AddDisposer([] { throw 7; });  // torn down with the scene, where an escape would end the program
        b.AddDisposer([&] { ++disposed; });
        a.Destroy();
        scene.Step(0.02);
        // One counting disposer on the component and one on 'a' have run. The third belongs to
        // 'b', which is still alive.
        EXPECT_EQ(disposed, 2);
        EXPECT_TRUE(scene.Roots().size() == 1 && scene.Roots()[0].get() == &b);
        // The frame was counted and the stepping flag cleared, so the exceptions did not leave
        // Step halfway through.
        EXPECT_EQ(scene.GetTime().FrameCount(), 1);
        EXPECT_FALSE(scene.IsStepping());
    }
    EXPECT_EQ(disposed, 3);
    EXPECT_TRUE(capture.Contains("component disposer failed"));
    EXPECT_TRUE(capture.Contains("object disposer failed"));
    // The thrown int carries no message text, so the log entry is recognised by the object's name
    // instead.
    EXPECT_TRUE(capture.Contains("Exception in a disposer on 'b'"));
}

/// Creates a root object while the scene itself is torn down.
class SpawnsOnDestroy : public Component {
public:
    explicit SpawnsOnDestroy(Log& log) : m_log(log) {}
    void OnDestroyed() override {
        SceneObject& spawned = GetScene().CreateObject("spawned");
        spawned.AddComponent<RecordingComponent>(m_log);
        // The capture binds to the log itself rather than to this component, so the disposer does
        // not need the component to be alive when it runs.
        spawned.AddDisposer([&log = m_log] { log.push_back("spawned disposed"); });
        // Written last, so "spawned" standing before "spawned disposed" shows that the new object
        // is torn down after this hook has finished its work, not inside it.
        m_log.push_back("spawned");
    }
    Log& m_log;
};

TEST(SceneTearDown, ARootCreatedWhileTheSceneIsTornDownIsTornDownToo) {
    Log log;
    {
        Scene scene;
        scene.CreateObject("first").AddComponent<RecordingComponent>(log);
        scene.CreateObject("last").AddComponent<SpawnsOnDestroy>(log);
        // Drops the entries from creation, leaving only what the tear-down writes.
        log.clear();
    }
    // The last root goes first, then the spawned one (it never went live, so it gets no hooks, but its
    // disposers run), then the first.
    EXPECT_EQ(log, (Log{"spawned", "spawned disposed", "first:disabled", "first:destroyed"}));
}

class FixedCounter : public Component {
public:
    int Fixed = 0;
    void OnFixedUpdate() override { ++Fixed; }
};

// NaN is sticky: once added to a running total it stays there, and every comparison with it is
// false. A single bad frame could therefore end the fixed steps for good, so each case feeds one
// and then counts ten ordinary frames.
TEST(SceneClock, NotANumberOrInfinityNeverStopsTheFixedStepsForGood) {
    struct Case {
        const char* Name;
        float Scale;
        double Delta;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // The scale and the frame length are multiplied, so the second case yields NaN from two values
    // that are not NaN: infinity times 0.
    const Case cases[] = {
        {"NaN time scale", std::numeric_limits<float>::quiet_NaN(), 0.02},
        {"infinite time scale on an empty frame", std::numeric_limits<float>::infinity(), 0.0},
        {"NaN frame", 1.0f, nan},
        {"infinite frame", 1.0f, inf},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Scene scene;
        auto& counter = scene.CreateObject("c").AddComponent<FixedCounter>();
        scene.GetTime().SetTimeScale(c.Scale);
        scene.Step(c.Delta);
        scene.GetTime().SetTimeScale(1.0f);
        // The bad frame may run fixed steps of its own, so only those after this point are
        // counted.
        const int before = counter.Fixed;
        scene.Run(10, 0.02);
        // Ten frames of 0.02 at scale 1 give one fixed step each, with nothing lost or left over
        // from the bad frame.
        EXPECT_EQ(counter.Fixed - before, 10);
        EXPECT_TRUE(std::isfinite(scene.GetTime().TimeSinceStart()));
        EXPECT_TRUE(std::isfinite(scene.GetTime().UnscaledTimeSinceStart()));
    }
}

}  // namespace
}  // namespace engine
