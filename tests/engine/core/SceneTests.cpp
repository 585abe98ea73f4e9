// Hook order, activation, deferred destruction and handles of the scene tree.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/RecordingComponent.h"

namespace engine {
namespace {

using testing::RecordingComponent;
using Log = std::vector<std::string>;

// Created and enabled are recorded inside AddComponent, before any frame. Started waits for the
// next Step, where it comes ahead of the fixed hook as well as the update.
TEST(SceneHooks, AddingToActiveObjectCreatesAndEnablesAtOnceAndStartsBeforeFirstUpdate) {
    Log log;  // outlives the scene, whose tear-down still records
    Scene scene;
    SceneObject& a = scene.CreateObject("a");
    a.AddComponent<RecordingComponent>(log);
    EXPECT_EQ(log, (Log{"a:created", "a:enabled"}));
    log.clear();
    scene.Step(0.02);
    EXPECT_EQ(log, (Log{"a:started", "a:fixed", "a:update", "a:late"}));
    log.clear();
    scene.Step(0.01);  // half a fixed step: no fixed hook this frame
    // No second "a:started": the start hook belongs to the first frame only.
    EXPECT_EQ(log, (Log{"a:update", "a:late"}));
}

TEST(SceneHooks, BuildingUnderInactiveParentDefersHooksUntilActivationInPreOrder) {
    Log log;  // outlives the scene, whose tear-down still records
    Scene scene;
    SceneObject& root = scene.CreateObject("root");
    // Deactivated before anything is added, so every component below is attached to an object that
    // is inactive in the hierarchy.
    root.SetActive(false);
    SceneObject& child = root.CreateChild("child");
    SceneObject& grandchild = child.CreateChild("grandchild");
    SceneObject& sibling = root.CreateChild("sibling");
    grandchild.AddComponent<RecordingComponent>(log);
    sibling.AddComponent<RecordingComponent>(log);
    root.AddComponent<RecordingComponent>(log, "root1");
    root.AddComponent<RecordingComponent>(log, "root2");
    // Disabled before it was ever created, which separates the two hooks: on activation it gets
    // "child:created" but no "child:enabled".
    child.AddComponent<RecordingComponent>(log).SetEnabled(false);
    EXPECT_TRUE(log.empty());

    root.SetActive(true);
    // The order follows the tree, not the order of the AddComponent calls: the grandchild's
    // component was added first but comes after those of root and child. Each component gets both
    // of its hooks before the next one gets its first.
    EXPECT_EQ(log, (Log{"root1:created", "root1:enabled", "root2:created", "root2:enabled", "child:created",
                        "grandchild:created", "grandchild:enabled", "sibling:created", "sibling:enabled"}));
    log.clear();
    // The frame is far shorter than the fixed step of 0.02, so no fixed entries mix into the
    // expected list.
    scene.Step(0.001);
    // Starts run in the order the components became enabled; the disabled one does not start.
    EXPECT_EQ(log, (Log{"root1:started", "root2:started", "grandchild:started", "sibling:started",
                        "root1:update", "root2:update", "grandchild:update", "sibling:update", "root1:late",
                        "root2:late", "grandchild:late", "sibling:late"}));
}

TEST(SceneHooks, DeactivationDisablesSubtreeAndReactivationEnablesWithoutSecondCreateOrStart) {
    Log log;  // outlives the scene, whose tear-down still records
    Scene scene;
    SceneObject& root = scene.CreateObject("root");
    SceneObject& child = root.CreateChild("child");
    root.AddComponent<RecordingComponent>(log);
    child.AddComponent<RecordingComponent>(log);
    // Lets both components start first, so a second start after reactivation would be visible.
    scene.Step(0.001);
    log.clear();

    root.SetActive(false);
    // The child's own flag stays true while its state in the hierarchy turns false. That is how
    // reactivating the root brings it back without a call on the child.
    EXPECT_FALSE(child.ActiveInHierarchy());
    EXPECT_TRUE(child.ActiveSelf());
    EXPECT_EQ(log, (Log{"root:disabled", "child:disabled"}));
    log.clear();
    // Long enough for a fixed step, so the empty log covers that hook too. The step is used up
    // while the tree is inactive: 0.001 + 0.02 leaves 0.001, and the next short frame stays below
    // 0.02 and runs no fixed hook.
    scene.Step(0.02);
    EXPECT_TRUE(log.empty());

    root.SetActive(true);
    scene.Step(0.001);
    EXPECT_EQ(log, (Log{"root:enabled", "child:enabled", "root:update", "child:update", "root:late",
                        "child:late"}));
}

TEST(SceneHooks, DisabledComponentIsCreatedButNotEnabledUntilEnabled) {
    Log log;  // outlives the scene, whose tear-down still records
    Scene scene;
    SceneObject& a = scene.CreateObject("a");
    auto& c = a.AddComponent<RecordingComponent>(log);
    // Comes after the enable hook but before the first frame, so the pending start must be held
    // back, not merely the updates.
    c.SetEnabled(false);
    scene.Step(0.02);
    EXPECT_EQ(log, (Log{"a:created", "a:enabled", "a:disabled"}));
    log.clear();
    c.SetEnabled(true);
    scene.Step(0.001);
    // The start that was held back happens now, after the second enable and before the first
    // update.
    EXPECT_EQ(log, (Log{"a:enabled", "a:started", "a:update", "a:late"}));
}

TEST(SceneDestroy, IsDeferredToEndOfFrameIdempotentAndEmptiesRefs) {
    Log log;  // outlives the scene, whose tear-down still records
    Scene scene;
    SceneObject& root = scene.CreateObject("root");
    SceneObject& child = root.CreateChild("child");
    auto& rootComp = root.AddComponent<RecordingComponent>(log);
    child.AddComponent<RecordingComponent>(log);
    Ref<SceneObject> rootRef(root);
    Ref<SceneObject> childRef(child);
    Ref<RecordingComponent> compRef(rootComp);
    scene.Step(0.001);
    log.clear();

    // Requested twice on purpose. The log below must still hold a single disabled and a single
    // destroyed entry for each component.
    root.Destroy();
    root.Destroy();
    EXPECT_TRUE(rootRef);  // still there until the end of the frame
    EXPECT_TRUE(root.IsDestroyRequested());
    scene.Step(0.001);
    // The object still gets its update and late hooks in the frame that destroys it. At the end,
    // the whole subtree is disabled before anything in it is destroyed, so a destroy hook finds no
    // component below it still enabled.
    EXPECT_EQ(log, (Log{"root:update", "child:update", "root:late", "child:late", "root:disabled",
                        "child:disabled", "root:destroyed", "child:destroyed"}));
    EXPECT_FALSE(rootRef);
    // Destroying the root empties handles to its child and to its component as well, although
    // neither was destroyed by name.
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(compRef);
    EXPECT_EQ(compRef.Get(), nullptr);
    EXPECT_TRUE(scene.Roots().empty());
}

TEST(SceneDestroy, ComponentAloneIsRemovedAndNewObjectInReusedSlotDoesNotRevivesOldRef) {
    Log log;  // outlives the scene, whose tear-down still records
    Scene scene;
    SceneObject& a = scene.CreateObject("a");
    auto& c = a.AddComponent<RecordingComponent>(log);
    Ref<RecordingComponent> ref(c);
    c.Destroy();
    scene.Step(0.001);
    EXPECT_FALSE(ref);
    // Only the component went. The object lives on and can take a new one.
    EXPECT_EQ(a.GetComponent<RecordingComponent>(), nullptr);
    auto& again = a.AddComponent<RecordingComponent>(log);  // likely takes the freed slot
    // The new component may occupy the same storage, so a handle that compared only places would
    // come back to life here.
    EXPECT_FALSE(ref);
    EXPECT_TRUE(Ref<RecordingComponent>(again));
    // An object cannot lose its transform on its own, and the refusal comes at the call, not at
    // the end of the frame.
    EXPECT_THROW(a.GetTransform().Destroy(), std::logic_error);
}

TEST(SceneDestroy, SceneTearDownRunsDisableAndDestroyHooks) {
    Log log;
    {
        Scene scene;
        scene.CreateObject("a").AddComponent<RecordingComponent>(log);
        // Leaves only the entries of the tear-down. No frame has run, so the component gets its
        // disable and destroy hooks without ever having started.
        log.clear();
    }
    EXPECT_EQ(log, (Log{"a:disabled", "a:destroyed"}));
}

class Throwing : public Component {
public:
    int Updates = 0;
    void OnUpdate() override {
        // Counted before the throw, so the number tells how often the hook was called, not how
        // often it finished.
        ++Updates;
        throw std::runtime_error("boom");
    }
};

// The throwing object is created first, so the good one has its turn after the exception.
// "good:late" shows that both the rest of the update pass and the later pass went on.
TEST(SceneLoop, ExceptionInHookIsLoggedWithTypeNameAndFrameGoesOn) {
    Log log;  // outlives the scene, whose tear-down still records
    Scene scene;
    ScopedLogCapture capture;
    auto& bad = scene.CreateObject("bad").AddComponent<Throwing>();
    scene.CreateObject("good").AddComponent<RecordingComponent>(log);
    scene.Step(0.001);
    scene.Step(0.001);
    // A throw does not switch the component off: it is called again in the second frame.
    EXPECT_EQ(bad.Updates, 2);
    EXPECT_NE(std::find(log.begin(), log.end(), "good:late"), log.end());
    ASSERT_FALSE(capture.Lines().empty());
    EXPECT_EQ(capture.Lines()[0].Channel, LogChannel::Error);
    // The name is the readable, fully qualified one, so a rename of the class or its namespace has
    // to be followed here.
    EXPECT_NE(capture.Lines()[0].Text.find("engine::(anonymous namespace)::Throwing"), std::string::npos);
    EXPECT_NE(capture.Lines()[0].Text.find("boom"), std::string::npos);
}

// The unnamed namespace keeps this class local to its file, so the class of the same name in
// SceneLifetimeTests.cpp does not clash with it.
class FixedCounter : public Component {
public:
    int Fixed = 0;
    void OnFixedUpdate() override { ++Fixed; }
};

TEST(SceneLoop, FixedStepAccumulatesScaledTime) {
    struct Case {
        float Scale;
        double Frame;
        int Frames;
        int ExpectedFixed;
    };
    // The expected count is the scaled time divided by 0.02: four frames of 0.05 make 0.2 seconds
    // and 10 steps, and ten of 0.02 at half scale make 0.1 seconds and 5. The stall of 2 seconds
    // would be 100 steps but stops at 16, which is 0.32 seconds.
    const Case cases[] = {
        {1.0f, 0.02, 10, 10}, {1.0f, 0.01, 10, 5},  {1.0f, 0.05, 4, 10}, {0.5f, 0.02, 10, 5},
        {0.0f, 0.02, 10, 0},  {2.0f, 0.02, 10, 20}, {1.0f, 2.0, 1, 16},  // a stall turns into at most a third
                                                                         // of a second of fixed steps
    };
    for (const Case& c : cases) {
        Scene scene;
        scene.GetTime().SetTimeScale(c.Scale);
        auto& counter = scene.CreateObject("c").AddComponent<FixedCounter>();
        scene.Run(c.Frames, c.Frame);
        EXPECT_EQ(counter.Fixed, c.ExpectedFixed) << "scale " << c.Scale << " frame " << c.Frame;
        // The cap applies to the fixed steps, not to the clock: after the stall the time is still
        // the full 2 seconds. At scale 0 this clock stands still while the unscaled one below
        // moves on.
        EXPECT_NEAR(scene.GetTime().TimeSinceStart(), c.Frame * c.Frames * c.Scale, 1e-9);
        EXPECT_NEAR(scene.GetTime().UnscaledTimeSinceStart(), c.Frame * c.Frames, 1e-9);
        EXPECT_EQ(scene.GetTime().FrameCount(), c.Frames);
    }
}

TEST(SceneTree, LookupsByTypeAndInterfaceOnObjectChildrenAndParents) {
    struct IMarker {
        virtual ~IMarker() = default;
    };
    // IMarker is no Component, so a lookup by interface has to get from the component to its other
    // base.
    struct Marked : Component, IMarker {};
    struct Plain : Component {};
    Scene scene;
    SceneObject& root = scene.CreateObject("root");
    SceneObject& a = root.CreateChild("a");
    SceneObject& a1 = a.CreateChild("a1");
    SceneObject& b = root.CreateChild("b");
    auto& onA1 = a1.AddComponent<Marked>();
    auto& onB = b.AddComponent<Marked>();
    root.AddComponent<Plain>();
    // Looks at the object's own components only. The markers sit further down.
    EXPECT_EQ(root.GetComponent<IMarker>(), nullptr);
    EXPECT_EQ(root.GetComponentInChildren<IMarker>(), &onA1);  // depth first: a1 before b
    EXPECT_EQ(root.GetComponentsInChildren<IMarker>(), (std::vector<IMarker*>{&onA1, &onB}));
    // The Plain is two levels up, on the root, so the search goes past the direct parent.
    EXPECT_NE(a1.GetComponentInParent<Plain>(), nullptr);
    // Makes a1 inactive through its parent. The search then skips it and finds the one on b,
    // unless the argument asks for inactive objects too.
    a.SetActive(false);
    EXPECT_EQ(root.GetComponentInChildren<IMarker>(), &onB);
    EXPECT_EQ(root.GetComponentInChildren<IMarker>(true), &onA1);
    // Paths begin with the root's own name, and a1 is found although it is inactive by now.
    EXPECT_EQ(scene.Find("root/a/a1"), &a1);
    EXPECT_EQ(scene.Find("root/x"), nullptr);
    EXPECT_EQ(a1.Path(), "root/a/a1");
}

TEST(SceneTree, SiblingIndexIsClampedAndReparentingRefusesCycles) {
    Scene scene;
    SceneObject& root = scene.CreateObject("root");
    SceneObject& a = root.CreateChild("a");
    SceneObject& b = root.CreateChild("b");
    SceneObject& c = root.CreateChild("c");
    // The children go from a, b, c to c, a, b.
    c.SetSiblingIndex(-5);
    EXPECT_EQ(c.GetSiblingIndex(), 0);
    // Clamped to the last place, which gives c, b, a and so leaves b at 1.
    a.SetSiblingIndex(99);
    EXPECT_EQ(a.GetSiblingIndex(), 2);
    EXPECT_EQ(b.GetSiblingIndex(), 1);
    // a is a child of root, so this would close a loop. The later count shows that the refused
    // call changed nothing: root loses only a, which moves under b, and keeps c and b.
    EXPECT_THROW(root.SetParent(&a), std::logic_error);
    a.SetParent(&b);
    EXPECT_EQ(&a.Parent()->GetTransform(), &b.GetTransform());
    EXPECT_EQ(root.ChildCount(), 2u);
}

TEST(SceneTree, ReparentUnderInactiveParentDisablesAndBackEnables) {
    Log log;  // outlives the scene, whose tear-down still records
    Scene scene;
    SceneObject& off = scene.CreateObject("off");
    off.SetActive(false);
    SceneObject& a = scene.CreateObject("a");
    a.AddComponent<RecordingComponent>(log);
    log.clear();
    // The hooks run inside SetParent, with no frame in between. Going back to the top level
    // enables the component again without a second created entry.
    a.SetParent(&off);
    EXPECT_EQ(log, (Log{"a:disabled"}));
    a.SetParent(nullptr);
    EXPECT_EQ(log, (Log{"a:disabled", "a:enabled"}));
}

}  // namespace
}  // namespace engine
