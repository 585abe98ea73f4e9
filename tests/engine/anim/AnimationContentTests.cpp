// Animation content: graphs and timelines loaded as assets, refused when malformed, and used by
// components built from a template.
#include <gtest/gtest.h>

#include "engine/anim/AnimationRegistration.h"
#include "engine/anim/Animator.h"
#include "engine/anim/CameraRig.h"
#include "engine/anim/TimelinePlayer.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ContentFolder.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "engine/data/Fields.h"
#include "engine/di/Container.h"

#include <string>

namespace engine::animtests {
// Sets the animator's offset from its injection method, as the animator wrapper does: before the
// animator itself has been created.
class OffsetOnInjection : public Component {
public:
    // Does nothing when the reference resolves to no animator.
    void OnInjected() override {
        if (Animator* animator = m_animator.Get()) {
            animator->SetFloat("AnimationOffset", 0.25f);
        }
    }
    template <class V>
    void VisitFields(V& v) {
        // The name must match the key in the template's JSON, which is how the reference gets its
        // value.
        v("m_animator", m_animator);
    }

private:
    Ref<Animator> m_animator;
};

}  // namespace engine::animtests

namespace engine {
namespace {

using animtests::OffsetOnInjection;
using testing::ContentFolder;

// Idle takes its starting offset from the AnimationOffset parameter, while Run names none. The Go
// trigger leads to Run from whichever state is current.
constexpr const char* FlowGraph = R"({
    "$kind": "animator-graph",
    "Parameters": [{"Name": "AnimationOffset", "Type": "Float"}, {"Name": "Go", "Type": "Trigger"}],
    "States": [{"Name": "Idle", "CycleOffsetParameter": "AnimationOffset"}, {"Name": "Run"}],
    "Transitions": [{"From": "AnyState", "To": "Run", "Conditions": [{"Parameter": "Go", "Mode": "If"}]}],
    "EntryState": "Idle"
})";

// One activation track whose single clip covers the first half second, which also sets the
// timeline's length. Its post-playback setting leaves the target inactive once the timeline ends.
constexpr const char* ShowTimeline = R"({
    "$kind": "timeline",
    "Tracks": [{"Name": "Flame", "Kind": "Activation", "Target": "Flame", "Clips": [{"Start": 0, "End": 0.5}],
                "PostPlayback": "Inactive"}]
})";

// Registers the types once per test and captures the log. Each test makes its own asset database,
// which takes the address of the registry here and is destroyed before it.
class AnimationContentTest : public ::testing::Test {
protected:
    AnimationContentTest() {
        RegisterAnimationTypes(m_types);
        m_types.Register<OffsetOnInjection>();
        m_content.Write("labels.json", "{}");
    }

    ContentFolder m_content;
    TypeRegistry m_types;
    ScopedLogCapture m_log;
};

// Follows one object from template to playback: the offset set during injection, the look-at
// reference, the trigger transition and then the timeline switching the child on and off.
TEST_F(AnimationContentTest, TemplateComponentsUseTheirGraphAndTimelineAssets) {
    m_content.Write("anim/flow.json", FlowGraph)
        .Write("anim/show.json", ShowTimeline)
        .Write("templates/rocket.json", R"({
            "$kind": "template", "name": "Rocket",
            "components": [
                {"$type": "OffsetOnInjection", "m_animator": ""},
                {"$type": "Animator", "m_graph": "anim/flow"},
                {"$type": "TimelinePlayer", "m_timeline": "anim/show"},
                {"$type": "CameraRig", "m_priority": 30, "m_cameraDistance": 4, "m_lookAt": "Flame"}
            ],
            "children": [{"name": "Flame", "active": false}]
        })");
    AssetDatabase assets(m_content.Root(), &m_types);
    // The loaders have to be registered before the first Load, which the next line makes.
    RegisterAnimationLoaders(assets);
    const ObjectTemplate& rocketTemplate = assets.Load<ObjectTemplate>("templates/rocket");

    Scene scene;
    Container container;
    SceneObject& rocket = Instantiate(rocketTemplate, container, scene);
    Animator& animator = *rocket.GetComponent<Animator>();
    TimelinePlayer& player = *rocket.GetComponent<TimelinePlayer>();
    // Injection has already run inside Instantiate, so a parameter missing at that moment would
    // have been logged by now.
    EXPECT_FALSE(m_log.Contains("no parameter")) << "the offset set during injection found its parameter";
    // The template names the target by text, and it must resolve to the child although that child
    // is inactive.
    EXPECT_EQ(rocket.GetComponent<CameraRig>()->LookAt(), &rocket.Find("Flame")->GetTransform());

    scene.Step(0.02);
    EXPECT_EQ(animator.CurrentStateName(), "Idle");
    // The first step enters Idle at its offset and adds none of its own 0.02 seconds, so the value
    // is exactly the 0.25 set during injection.
    EXPECT_FLOAT_EQ(animator.NormalizedTime(), 0.25f);
    animator.SetTrigger("Go");
    scene.Step(0.02);
    EXPECT_EQ(animator.CurrentStateName(), "Run");

    player.Play();
    // The child starts inactive in the template, and Play alone must switch it on, before any step
    // has run.
    EXPECT_TRUE(rocket.Find("Flame")->ActiveSelf());
    EXPECT_FLOAT_EQ(player.Duration(), 0.5f);
    // Three steps of 0.2 reach 0.6 seconds, past the end at 0.5. Two would stop at 0.4 with the
    // clip still active.
    scene.Run(3, 0.2);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_FALSE(rocket.Find("Flame")->ActiveSelf());
}

// Loads each bad text from a folder of its own and expects a ContentError that names the file and
// the fault.
TEST_F(AnimationContentTest, MalformedGraphsAndTimelinesAreRefusedWithEveryFault) {
    struct Case {
        const char* name;
        const char* text;
        // Position of the fault inside the JSON, compared only when it is not empty.
        const char* pointer;
        // A fragment that must occur in the error text, not the whole of it.
        const char* message;
    };
    // Some cases break a rule across the whole asset, such as a clip running from 2 to 1, and
    // others fail on a single field. The case with two faults expects both in one message, joined
    // by a semicolon. In the last, 3e9 is a whole number but lies above 2147483647, the largest
    // 32-bit int.
    const Case cases[] = {
        {"unknown target state",
         R"({"$kind": "animator-graph", "States": [{"Name": "A"}], "EntryState": "A",
             "Transitions": [{"From": "A", "To": "B", "HasExitTime": true}]})",
         "", "transition 0 (A -> B): To 'B' is not a state"},
        {"two faults at once", R"({"$kind": "animator-graph", "States": [{"Name": "A"}, {"Name": "A"}]})", "",
         "state 1 'A': the name is used twice; the entry state is not set"},
        {"mode by a wrong name",
         R"({"$kind": "animator-graph", "States": [{"Name": "A"}], "EntryState": "A",
             "Transitions": [{"From": "A", "To": "A", "Conditions": [{"Parameter": "P", "Mode": "Above"}]}]})",
         "/Transitions/0/Conditions/0/Mode", "Above"},
        {"clip backwards",
         R"({"$kind": "timeline", "Tracks": [{"Name": "T", "Clips": [{"Start": 2, "End": 1}]}]})", "",
         "track 0 'T': clip 0 ends before it starts"},
        {"unknown field", R"({"$kind": "timeline", "Length": 3})", "", "Length"},
        {"int default beyond an int",
         R"({"$kind": "animator-graph", "Parameters": [{"Name": "N", "Type": "Int", "Default": 3e9}],
             "States": [{"Name": "A"}], "EntryState": "A"})",
         "", "parameter 0 'N': an int parameter needs a whole default within the range of an int"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ContentFolder content;
        content.Write("labels.json", "{}").Write("anim/bad.json", c.text);
        AssetDatabase assets(content.Root(), &m_types);
        RegisterAnimationLoaders(assets);
        try {
            assets.Load("anim/bad");
            // Reached only when Load returns normally. It records the failure without ending the
            // loop, so the remaining cases still run.
            ADD_FAILURE() << "loaded";
        } catch (const ContentError& error) {
            const std::string what = error.what();
            // The message has to carry the full path of the file, so that an author can find it.
            EXPECT_NE(what.find(content.Path("anim/bad.json")), std::string::npos) << what;
            EXPECT_NE(what.find(c.message), std::string::npos) << what;
            if (*c.pointer) {
                EXPECT_EQ(error.Pointer(), c.pointer);
            }
        }
    }
}

}  // namespace
}  // namespace engine
