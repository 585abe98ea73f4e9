// The canvas show/hide components: end states, delays through a sequence, interruptions, immediate calls.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "framework/Animators/AnimatorWorld.h"
#include "framework/Animators/BaseUIAnimator.h"
#include "framework/Animators/MoveUIAnimator.h"
#include "framework/Animators/ScaleUIAnimator.h"

namespace Corvane {
namespace {

using testing::AnimatorWorld;

// Drives the canvas show/hide components through small scenes and checks the values they reach and
// which callbacks run. The first test builds one object per component from a JSON template and
// reads its value through a per-case probe after a show and after a hide. The later tests record
// hooks and callbacks in a journal or a counter, so order and absence can be checked too. Time
// moves on through world.Run, so an assertion placed before a Run sees the state straight after
// the call. Rect casts without a check, so its object must have been built with a RectTransform.
engine::RectTransform& Rect(engine::SceneObject& object) {
    return static_cast<engine::RectTransform&>(object.GetTransform());
}

TEST(UIElementAnimators, EachReachesItsShownAndHiddenValues) {
    struct Case {
        const char* Name;
        const char* Component;
        std::function<glm::vec4(engine::SceneObject&)> Probe;
        // Every probe returns a vec4, so colours, positions, scales and sizes share one
        // comparison; slots a value doesn't use are 0 on both sides.
        glm::vec4 AfterShow;
        glm::vec4 AfterHide;
    };
    // Colours are written as 0 to 255 but read back as 0 to 1, so the hide colour's b of 255 is
    // expected as 1.
    const Case cases[] = {
        {"Fade",
         R"({"$type": "FadeUIAnimator", "m_image": "", "m_showColor": {"r": 255, "g": 255, "b": 0, "a": 255},
            "m_hideColor": {"r": 0, "g": 0, "b": 255, "a": 0}})",
         [](engine::SceneObject& o) { return o.GetComponent<engine::UiImage>()->Color(); },
         {1, 1, 0, 1},
         {0, 0, 1, 0}},
        {"Move",
         R"({"$type": "MoveUIAnimator", "m_resultPosition": [20, 30, 0], "m_startPosition": [-5, 0, 0]})",
         [](engine::SceneObject& o) { return glm::vec4(Rect(o).AnchoredPosition(), 0, 0); },
         {20, 30, 0, 0},
         {-5, 0, 0, 0}},
        {"Rotate",
         R"({"$type": "RotateUIAnimator", "m_resultRotation": [0, 0, 90], "m_startRotation": [0, 0, 0]})",
         [](engine::SceneObject& o) {
             // The rotation is read by turning the x axis: 90 degrees about z takes (1, 0, 0) to
             // (0, 1, 0). This avoids comparing quaternions, where q and -q mean the same
             // rotation.
             return glm::vec4(o.GetTransform().LocalRotation() * glm::vec3(1, 0, 0), 0);
         },
         {0, 1, 0, 0},
         {1, 0, 0, 0}},
        {"Scale",
         R"({"$type": "ScaleUIAnimator", "m_resultScale": [2, 2, 2], "m_startScale": [0.5, 0.5, 0.5]})",
         [](engine::SceneObject& o) { return glm::vec4(o.GetTransform().LocalScale(), 0); },
         {2, 2, 2, 0},
         {0.5f, 0.5f, 0.5f, 0}},
        {"SizeDelta",
         R"({"$type": "SizeDeltaUIAnimator", "m_resultSize": [200, 50], "m_startSize": [10, 10]})",
         [](engine::SceneObject& o) { return glm::vec4(Rect(o).SizeDelta(), 0, 0); },
         {200, 50, 0, 0},
         {10, 10, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        AnimatorWorld world;
        // The image is there in each case because the Fade probe reads it. The raw string ends in
        // a comma, so Component must be exactly one JSON object.
        engine::SceneObject& object = world.Make(std::string(R"({"$kind": "template",
            "transform": {"$type": "RectTransform"}, "components": [{"$type": "UiImage"}, )") +
                                                 c.Component + "]}");
        // Looking up the base type lets one loop drive all five components.
        UIElement& element = *object.GetComponent<UIElement>();
        int shows = 0;
        int hides = 0;
        element.Show([&shows] { ++shows; }, 0.0f);
        // No case sets a duration, so the default show and hide must both finish within this
        // second.
        world.Run(1.0);
        const glm::vec4 shown = c.Probe(object);
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(shown[i], c.AfterShow[i], 1e-3f) << "after show " << i;
        }
        element.Hide([&hides] { ++hides; }, 0.0f);
        world.Run(1.0);
        const glm::vec4 hidden = c.Probe(object);
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(hidden[i], c.AfterHide[i], 1e-3f) << "after hide " << i;
        }
        // Counted after the hide has also run, so a show callback repeated during the hide would
        // be caught.
        EXPECT_EQ(shows, 1);
        EXPECT_EQ(hides, 1);
    }
}

/// Writes what its hooks are asked to do.
class JournalUIAnimator : public BaseUIAnimator {
public:
    // Not owned. A test must set it before a hook runs, because both hooks write through it
    // unchecked.
    std::vector<std::string>* Journal = nullptr;
    void ShowCallback(Action callback) override {
        Journal->push_back("show");
        // The callback runs inside the hook, with no tween between, so the journal shows when the
        // hook itself was reached.
        Invoke(callback);
    }
    void HideCallback(Action callback) override {
        Journal->push_back("hide");
        Invoke(callback);
    }
};

TEST(UIElementAnimators, AShowWithNoDelayStillRunsItsHookFromASequenceAndAHideDoesNotCancelIt) {
    // Declared before the world, so it outlives the element that points to it.
    std::vector<std::string> journal;
    AnimatorWorld world;
    auto& element = world.Scene.CreateObject("Element").AddComponent<JournalUIAnimator>();
    element.Journal = &journal;
    element.Show(nullptr, 0.0f);
    // Even a delay of 0 does not run the hook inside Show; it waits for the next step of the
    // scene.
    EXPECT_TRUE(journal.empty());
    world.Run(0.02);
    EXPECT_EQ(journal, std::vector<std::string>{"show"});
    journal.clear();
    element.Show(nullptr, 0.5f);
    // The hide is asked for second but has no delay, so it comes first; the show still arrives at
    // 0.5 s, inside the 0.7 s run.
    element.Hide(nullptr, 0.0f);
    world.Run(0.7);
    EXPECT_EQ(journal, (std::vector<std::string>{"hide", "show"}));
}

TEST(UIElementAnimators, AHideDuringAMoveStopsTheShowTweenAndItsCallbackNeverRuns) {
    AnimatorWorld world;
    engine::SceneObject& object = world.Make(R"({"$kind": "template", "transform": {"$type": "RectTransform"},
        "components": [{"$type": "MoveUIAnimator", "m_resultPosition": [100, 0, 0], "m_showDuration": 1}]})");
    auto& move = *object.GetComponent<MoveUIAnimator>();
    std::vector<std::string> journal;
    move.Show([&journal] { journal.push_back("shown"); }, 0.0f);
    // Stops at 0.3 s of a 1 s move, so the show tween is under way when the hide comes.
    world.Run(0.3);
    move.Hide([&journal] { journal.push_back("hidden"); }, 0.0f);
    // Long enough for the show to have ended as well, had it survived the hide.
    world.Run(2.0);
    EXPECT_EQ(journal, std::vector<std::string>{"hidden"});
    // The template gives no start position, so the hide is expected to return to x = 0.
    EXPECT_NEAR(Rect(object).AnchoredPosition().x, 0.0f, 1e-3f);
}

TEST(UIElementAnimators, AScaleImmediateShowNeverReportsWhileItsImmediateHideDoes) {
    AnimatorWorld world;
    engine::SceneObject& object = world.Make(R"({"$kind": "template", "components": [
        {"$type": "ScaleUIAnimator", "m_resultScale": [3, 3, 3]}]})");
    auto& scale = *object.GetComponent<ScaleUIAnimator>();
    int reports = 0;
    scale.Show(nullptr, 0.0f);
    world.Run(0.1);
    scale.ShowImmediately([&reports] { ++reports; });  // also stops the running show
    EXPECT_EQ(reports, 0);
    world.Run(0.5);
    EXPECT_EQ(object.GetTransform().LocalScale(), glm::vec3(3.0f));
    scale.HideImmediately([&reports] { ++reports; });
    // The total covers both calls: a late report from the immediate show would make it 2.
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(object.GetTransform().LocalScale(), glm::vec3(0.0f));
}

TEST(UIElementAnimators, APendingShowOfADestroyedElementNeverRuns) {
    std::vector<std::string> journal;
    AnimatorWorld world;
    auto& element = world.Scene.CreateObject("Element").AddComponent<JournalUIAnimator>();
    element.Journal = &journal;
    element.Show([&journal] { journal.push_back("reported"); }, 0.2f);
    // The reference must not be used after this; the test only reads the journal.
    element.GetObject().Destroy();
    world.Run(0.5);
    // Empty means that neither the hook ("show") nor the callback ("reported") ran, although 0.5 s
    // is well past the 0.2 s delay.
    EXPECT_TRUE(journal.empty());
}

}  // namespace
}  // namespace Corvane
