// The animator wrapper: a later delayed trigger replaces a pending one.
#include "framework/Utils/AnimatorWrapper.h"

#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "engine/di/Container.h"

namespace Corvane {
namespace {

// Steps a scene by hand to check how delayed triggers on a wrapped animator replace one another
// and which clock their delay follows. The wrapper gets its animator first, then two triggers are
// scheduled before the first is due, and the time scale is halved for the second.
TEST(AnimatorWrapper, ASecondDelayedTriggerDropsTheFirstAndWaitsScaledTime) {
    engine::ScopedLogCapture log;
    engine::Scene scene;
    engine::SceneObject& object = scene.CreateObject("Animated");
    auto& animator = object.AddComponent<engine::Animator>();
    engine::AnimatorGraph graph;
    graph.Parameters = {{"First", engine::AnimatorParameterType::Trigger, 0},
                        {"Second", engine::AnimatorParameterType::Trigger, 0},
                        {AnimatorWrapper::AnimationOffset, engine::AnimatorParameterType::Float, 0}};
    graph.States = {{"Idle", 1, 1, "", {}}};
    graph.EntryState = "Idle";
    animator.SetGraph(graph);
    auto& wrapper = object.AddComponent<AnimatorWrapper>();
    wrapper.SetAnimator(animator);

    wrapper.PlayAnimationWithDelay("First", 0.5f);
    // Ten steps of 0.02 make 0.2 s, so "First" still has 0.3 s to wait when "Second" is scheduled.
    scene.Run(10, 0.02);
    wrapper.PlayAnimationWithDelay("Second", 0.5f);
    scene.GetTime().SetTimeScale(0.5f);
    scene.Run(40, 0.02);  // 0.4 s of game time: not yet
    EXPECT_FALSE(animator.IsTriggerSet("Second"));
    // Twenty more steps at half speed add 0.2 s, which brings the wait to 0.6 s, past the 0.5 s
    // delay.
    scene.Run(20, 0.02);
    EXPECT_TRUE(animator.IsTriggerSet("Second"));
    EXPECT_FALSE(animator.IsTriggerSet("First"));
}

}  // namespace
}  // namespace Corvane
