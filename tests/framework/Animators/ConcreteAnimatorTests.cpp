// The concrete animators: end states after show and hide, who reports, loops, and destroyed targets.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Transform.h"
#include "engine/render/ImageIO.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "framework/Animators/AnchorsUIAnimator.h"
#include "framework/Animators/AnimatorWorld.h"
#include "framework/Animators/ImageFadeAnimator.h"
#include "framework/Animators/LocalMoveAnimator.h"
#include "framework/Animators/MaterialColorAnimator.h"
#include "framework/Animators/MoveAnimator.h"
#include "framework/Animators/MoveTargetAnimator.h"
#include "framework/Animators/RectMoveAnimator.h"
#include "framework/Animators/RepeatLocalMoveAnimator.h"
#include "framework/Animators/RepeatRectMove.h"
#include "framework/Animators/RepeatScaleAnimator.h"
#include "framework/Animators/SetAnimator.h"
#include "framework/Animators/ShakeAnimator.h"
#include "framework/Animators/SpriteChangeAnimator.h"

namespace Corvane {
namespace {

using testing::AnimatorWorld;

// Returns the animator through its base type, so one test body can drive any concrete animator
// with Show and Hide, wherever in the template it sits.
AnimatorElement& ElementOf(engine::SceneObject& root) {
    AnimatorElement* element = root.GetComponentInChildren<AnimatorElement>(true);
    EXPECT_NE(element, nullptr);
    return *element;
}

// Widens to four components with zeros, so positions, scales, directions and colours all go
// through one comparison loop. Expected values for three-component readings therefore end in 0.
glm::vec4 V(const glm::vec3& v) {
    return glm::vec4(v, 0.0f);
}
// A two-component reading gets two zeros, so an anchored position of (30, 40) is expected as {30,
// 40, 0, 0}.
glm::vec4 V(const glm::vec2& v) {
    return glm::vec4(v, 0.0f, 0.0f);
}

// The cast is unchecked: the path must name an existing object whose template gives its transform
// the type RectTransform.
engine::RectTransform& RectAt(engine::SceneObject& root, const char* path) {
    return static_cast<engine::RectTransform&>(root.Find(path)->GetTransform());
}

/// One animator authored in a template, what to read back, and the value it reads after the show and after
/// the hide have run out; `Shows` and `Hides` are how many times each reports.
struct EndStateCase {
    const char* Name;
    // Borrowed text, not a copy. The string it points into must outlive the case.
    const char* Template;
    // Reads the result from the scene objects rather than from the animator, so a case passes only
    // if the animator really changed its target.
    std::function<glm::vec4(engine::SceneObject&)> Probe;
    glm::vec4 AfterShow;
    glm::vec4 AfterHide;
    // The default suits an animator that reports once per call. Only cases that report twice, or
    // not at all, spell the counts out.
    int Shows = 1;
    int Hides = 1;
};

// Deliberately left open inside Item's component list, after the UiImage. Whoever appends to it
// adds an animator and then closes the component, the list, Item, the children and the root, hence
// the tail }]}]}. The 100 by 100 size is what a size animator leaves on an axis it does not touch.
constexpr const char* kRectRoot = R"("transform": {"$type": "RectTransform"}, "children": [
    {"name": "Item", "transform": {"$type": "RectTransform", "m_sizeDelta": [100, 100]},
     "components": [{"$type": "UiImage"}, )";

// Runs each animator through one show and one hide in a world of its own, then compares the probed
// value and the number of reports after each. To add an animator, append a template to the texts
// and a row to the cases that uses its index.
TEST(ConcreteAnimators, EachReachesItsShownAndHiddenValuesAndReportsAsItShould) {
    const auto position = [](engine::SceneObject& root) { return V(root.GetTransform().Position()); };
    const auto localPosition = [](engine::SceneObject& root) {
        return V(root.GetTransform().LocalPosition());
    };
    const auto scale = [](engine::SceneObject& root) { return V(root.GetTransform().LocalScale()); };
    // Compares orientation by where the local x axis ends up, which avoids the two quaternion
    // signs that mean the same rotation. A turn of 90 degrees about y sends (1, 0, 0) to (0, 0,
    // -1), and one about z sends it to (0, 1, 0).
    const auto turned = [](engine::SceneObject& root) {
        return V(root.GetTransform().LocalRotation() * glm::vec3(1, 0, 0));
    };
    // Packs both anchors into one value, the minimum in the first two components and the maximum
    // in the last two, so a case also proves that the anchor outside the mask stayed where it was.
    const auto anchors = [](engine::SceneObject& root) {
        const engine::RectTransform& rect = RectAt(root, "Item");
        return glm::vec4(rect.AnchorMin(), rect.AnchorMax());
    };
    const auto sizeDelta = [](engine::SceneObject& root) { return V(RectAt(root, "Item").SizeDelta()); };
    const auto anchored = [](engine::SceneObject& root) {
        return V(RectAt(root, "Item").AnchoredPosition());
    };
    const auto imageColor = [](engine::SceneObject& root) {
        return root.Find("Item")->GetComponent<engine::UiImage>()->Color();
    };
    const auto textColor = [](engine::SceneObject& root) {
        return root.Find("Item")->GetComponent<engine::Text>()->Color();
    };
    // A single scalar fills all four components, which is why the flag cases expect glm::vec4(1)
    // or glm::vec4(0) rather than a braced list.
    const auto active = [](engine::SceneObject& root) {
        return glm::vec4(root.Find("Thing")->ActiveSelf() ? 1.0f : 0.0f);
    };
    const auto emitting = [](engine::SceneObject& root) {
        return glm::vec4(root.Find("Smoke")->GetComponent<engine::ParticleSystem>()->IsEmitting() ? 1.0f
                                                                                                  : 0.0f);
    };
    // Asks the renderer for its material on each reading instead of keeping a reference, because
    // the animator makes the renderer use its own copy and the reading has to follow it there.
    const auto materialColor = [](engine::SceneObject& root) {
        return root.Find("Body")->GetComponent<engine::MeshRenderer>()->SharedMaterial()->GetColor(
            "_BaseColor");
    };
    const auto glow = [](engine::SceneObject& root) {
        return glm::vec4(
            root.Find("Body")->GetComponent<engine::MeshRenderer>()->SharedMaterial()->GetFloat("_Glow"));
    };
    const auto moverPosition = [](engine::SceneObject& root) {
        return V(root.Find("Mover")->GetTransform().Position());
    };

    // A std::string rather than the raw pointer, because two string literals cannot be joined with
    // + and the templates below need it in the middle.
    const std::string rect = kRectRoot;
    // Owns the texts that the cases point into, so it has to be declared before them and stay
    // unchanged while they are used. The two Repeat animators get one loop here so that they
    // settle within the run; endless loops have a test of their own. The anchors mask appears as a
    // number, as a name and left out.
    const std::vector<std::string> texts = {
        /*0*/ R"({"$kind": "template", "components": [{"$type": "MoveAnimator", "m_startPosition": [1, 2, 3],
            "m_endPosition": [4, 5, 6]}]})",
        /*1*/ R"({"$kind": "template", "components": [{"$type": "JumpAnimator", "m_startPosition": [1, 2, 3],
            "m_endPosition": [4, 5, 6], "m_jumpPower": 3, "m_totalJumps": 2}]})",
        /*2*/ R"({"$kind": "template", "components": [{"$type": "LocalMoveAnimator", "m_target": "",
            "m_startPosition": [1, 0, 0], "m_endPosition": [0, 0, 2]}]})",
        /*3*/
        R"({"$kind": "template", "components": [{"$type": "ScaleAnimator", "m_resultScale": [2, 2, 2]}]})",
        /*4*/
        R"({"$kind": "template", "components": [{"$type": "RepeatScaleAnimator", "m_resultScale": [2, 2, 2],
            "m_hideScale": [0.5, 0.5, 0.5], "m_loops": 1}]})",
        /*5*/
        R"({"$kind": "template", "components": [{"$type": "RotateAnimator", "m_resultRotation": [0, 90, 0],
            "m_startRotation": [0, 0, 90]}]})",
        /*6*/ R"({"$kind": "template", "components": [{"$type": "RepeatRotateAnimator",
            "m_resultRotation": [0, 0, 90], "m_loops": 1}]})",
        /*7*/
        R"({"$kind": "template", "components": [{"$type": "ShakeAnimator", "m_shakeStrength": [0, 30, 0]}]})",
        /*8*/ R"({"$kind": "template", "children": [{"name": "Goal", "transform": {"position": [5, 0, 0]}},
            {"name": "Mover", "components": [{"$type": "MoveTargetAnimator", "m_target": "Goal"}]}]})",
        /*9*/ R"({"$kind": "template", )" + rect +
            R"({"$type": "AnchorsUIAnimator", "m_rectTransform": "Item",
            "m_anchorsMask": 3, "m_minResultSize": [0.1, 0.2], "m_maxResultSize": [0.9, 0.8],
            "m_minStartSize": [0.5, 0.5], "m_maxStartSize": [0.5, 0.5]}]}]})",
        /*10*/ R"({"$kind": "template", )" + rect +
            R"({"$type": "AnchorsUIAnimator", "m_rectTransform": "Item",
            "m_anchorsMask": "Max", "m_maxResultSize": [0.9, 0.8], "m_minStartSize": [0.5, 0.5],
            "m_maxStartSize": [0.5, 0.5]}]}]})",
        /*11*/ R"({"$kind": "template", )" + rect +
            R"({"$type": "AnchorsUIAnimator", "m_rectTransform": "Item",
            "m_minResultSize": [0.1, 0.2], "m_minStartSize": [0.3, 0.3], "m_maxStartSize": [0.6, 0.6]}]}]})",
        /*12*/ R"({"$kind": "template", )" + rect + R"({"$type": "ConformSizeDeltaUIAnimator",
            "m_rectTransform": "Item", "m_resultSize": 300, "m_startSize": 50}]}]})",
        /*13*/ R"({"$kind": "template", )" + rect + R"({"$type": "ConformSizeDeltaUIAnimator",
            "m_rectTransform": "Item", "m_resultSize": 300, "m_startSize": 50, "m_axis": "X"}]}]})",
        /*14*/ R"({"$kind": "template", )" + rect +
            R"({"$type": "RectSizeDeltaAnimator", "m_rectTransform": "Item",
            "m_resultSize": [30, 40], "m_startSize": [10, 20]}]}]})",
        /*15*/ R"({"$kind": "template", )" + rect +
            R"({"$type": "MoveRectAnimator", "m_rectTransform": "Item",
            "m_resultPosition": [30, 40, 0], "m_startPosition": [-10, -20, 0]}]}]})",
        /*16*/ R"({"$kind": "template", )" + rect +
            R"({"$type": "RectMoveAnimator", "m_rectTransform": "Item",
            "m_resultPosition": [30, 40, 0], "m_startPosition": [-10, -20, 0]}]}]})",
        /*17*/ R"({"$kind": "template", )" + rect +
            R"({"$type": "RectJumpAnimator", "m_rectTransform": "Item",
            "m_startPosition": [30, 40, 0], "m_endPosition": [-10, -20, 0], "m_jumpPower": 50}]}]})",
        /*18*/ R"({"$kind": "template", )" + rect + R"({"$type": "ImageFadeAnimator", "m_image": "Item",
            "m_showColor": {"r": 255, "g": 0, "b": 51, "a": 255}, "m_hideColor": {"r": 0, "g": 0, "b": 0, "a": 0}}]}]})",
        /*19*/ R"({"$kind": "template", "transform": {"$type": "RectTransform"}, "children": [
            {"name": "Item", "transform": {"$type": "RectTransform"}, "components": [{"$type": "Text"},
            {"$type": "TextColorAnimator", "m_text": "Item", "m_endColor": [0, 1, 0, 1],
             "m_startColor": [1, 0, 0, 0.5]}]}]})",
        /*20*/ R"({"$kind": "template", "components": [{"$type": "SetActiveAnimator", "m_target": "Thing"}],
            "children": [{"name": "Thing"}]})",
        /*21*/ R"({"$kind": "template", "components": [{"$type": "SetActiveAnimator", "m_target": "Thing",
            "m_reverseBehaviour": true}], "children": [{"name": "Thing"}]})",
        /*22*/ R"({"$kind": "template", "components": [{"$type": "ParticlesPlayAnimator",
            "m_particles": {"m_objects": ["Smoke"]}}], "children": [{"name": "Smoke",
            "components": [{"$type": "ParticleSystem", "m_playOnAwake": false}]}]})",
        /*23*/ R"({"$kind": "template", "components": [{"$type": "MaterialColorAnimator",
            "m_renderers": {"m_objects": ["Body"]}, "m_targetColor": [1, 0, 0, 1], "m_defaultColor": [0, 0, 1, 1]}],
            "children": [{"name": "Body", "components": [{"$type": "MeshRenderer",
            "m_material": "materials/plain"}]}]})",
        /*24*/ R"({"$kind": "template", "components": [{"$type": "ShaderPropertyAnimator",
            "m_renderers": {"m_objects": ["Body"]}, "m_propertyName": "_Glow", "m_showValue": 2, "m_hideValue": 0.5}],
            "children": [{"name": "Body", "components": [{"$type": "MeshRenderer",
            "m_material": "materials/plain"}]}]})",
    };
    // The image colour is authored in bytes but read back in the range 0 to 1, so the authored
    // blue of 51 is expected as 51 / 255 = 0.2.
    const float r = 51.0f / 255.0f;
    // Each row gives the value after the show first and after the hide second. Which authored
    // field that is depends on the animator: Move, Jump, LocalMove and RectJump show at their
    // start position and hide at their end position, while RectMove and MoveRect show at their
    // result position and hide at their start. ConformSize changes one axis, Y when none is
    // authored, and keeps the other at 100.
    const EndStateCase cases[] = {
        {"Move", texts[0].c_str(), position, {1, 2, 3, 0}, {4, 5, 6, 0}},
        {"Jump", texts[1].c_str(), position, {1, 2, 3, 0}, {4, 5, 6, 0}},
        {"LocalMove", texts[2].c_str(), localPosition, {1, 0, 0, 0}, {0, 0, 2, 0}},
        {"Scale", texts[3].c_str(), scale, {2, 2, 2, 0}, {0, 0, 0, 0}},
        {"RepeatScale", texts[4].c_str(), scale, {2, 2, 2, 0}, {0.5f, 0.5f, 0.5f, 0}},
        {"Rotate", texts[5].c_str(), turned, {0, 0, -1, 0}, {0, 1, 0, 0}},
        // Shows at once and keeps turning; its hide stops where the turn is.
        {"RepeatRotate", texts[6].c_str(), turned, {0, 1, 0, 0}, {0, 1, 0, 0}},
        // A shake ends where it began.
        {"Shake", texts[7].c_str(), turned, {1, 0, 0, 0}, {1, 0, 0, 0}},
        // The hide never reports and leaves the object where it is.
        {"MoveTarget", texts[8].c_str(), moverPosition, {5, 0, 0, 0}, {5, 0, 0, 0}, 1, 0},
        // Both anchors move, each reporting.
        {"Anchors both", texts[9].c_str(), anchors, {0.1f, 0.2f, 0.9f, 0.8f}, {0.5f, 0.5f, 0.5f, 0.5f}, 2, 2},
        {"Anchors max", texts[10].c_str(), anchors, {0.5f, 0.5f, 0.9f, 0.8f}, {0.5f, 0.5f, 0.5f, 0.5f}},
        // No anchor to move: reports at once, after the show's snap to the hidden anchors.
        {"Anchors none", texts[11].c_str(), anchors, {0.3f, 0.3f, 0.6f, 0.6f}, {0.3f, 0.3f, 0.6f, 0.6f}},
        {"ConformSize Y", texts[12].c_str(), sizeDelta, {100, 300, 0, 0}, {100, 50, 0, 0}},
        {"ConformSize X", texts[13].c_str(), sizeDelta, {300, 100, 0, 0}, {50, 100, 0, 0}},
        {"RectSizeDelta", texts[14].c_str(), sizeDelta, {30, 40, 0, 0}, {10, 20, 0, 0}},
        {"MoveRect", texts[15].c_str(), anchored, {30, 40, 0, 0}, {-10, -20, 0, 0}},
        {"RectMove", texts[16].c_str(), anchored, {30, 40, 0, 0}, {-10, -20, 0, 0}},
        {"RectJump", texts[17].c_str(), anchored, {30, 40, 0, 0}, {-10, -20, 0, 0}},
        {"ImageFade", texts[18].c_str(), imageColor, {1, 0, r, 1}, {0, 0, 0, 0}},
        {"TextColor", texts[19].c_str(), textColor, {0, 1, 0, 1}, {1, 0, 0, 0.5f}},
        {"SetActive", texts[20].c_str(), active, glm::vec4(1), glm::vec4(0)},
        {"SetActive reversed", texts[21].c_str(), active, glm::vec4(0), glm::vec4(1)},
        {"ParticlesPlay", texts[22].c_str(), emitting, glm::vec4(1), glm::vec4(0)},
        {"MaterialColor", texts[23].c_str(), materialColor, {1, 0, 0, 1}, {0, 0, 1, 1}},
        {"ShaderProperty", texts[24].c_str(), glow, glm::vec4(2), glm::vec4(0.5f)},
    };
    // A new world for each case keeps tweens, materials and template addresses of one animator
    // from reaching the next.
    for (const EndStateCase& c : cases) {
        SCOPED_TRACE(c.Name);
        AnimatorWorld world;
        engine::SceneObject& root = world.Make(c.Template);
        // Five steps pass before the first call, so the show acts on objects the scene has already
        // been stepping.
        world.Run(0.05);
        AnimatorElement& element = ElementOf(root);
        int shows = 0;
        int hides = 0;
        element.Show([&shows] { ++shows; }, 0.0f);
        // The templates author no durations, so each animator's default delay and duration must
        // fit within these hundred steps. An animator whose defaults grow beyond one second needs
        // its durations set in its template.
        world.Run(1.0);
        const glm::vec4 shown = c.Probe(root);
        // Tweened floats need a tolerance. Checking by component lets a failure name the one that
        // is off, for example component 2 for a wrong z.
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(shown[i], c.AfterShow[i], 1e-3f) << "after show, component " << i;
        }
        // Counted only after the full run, so a missing report and a duplicate one both fail.
        EXPECT_EQ(shows, c.Shows);
        element.Hide([&hides] { ++hides; }, 0.0f);
        world.Run(1.0);
        const glm::vec4 hidden = c.Probe(root);
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(hidden[i], c.AfterHide[i], 1e-3f) << "after hide, component " << i;
        }
        EXPECT_EQ(hides, c.Hides);
        // Holds for every case, including MoveTarget, whose hide moves to the hidden state without
        // ever reporting.
        EXPECT_EQ(element.Context().State, AnimatorState::Hidden);
    }
}

// Creates every listed type with no fields authored and calls its operations back to back. Apart
// from the lookup nothing is compared: the test passes when missing targets, null callbacks and
// interrupted tweens are all tolerated. A new animator type should be added to the list.
TEST(ConcreteAnimators, EveryAnimatorIsAuthoredByNameAndSurvivesItsOperationsWithNothingSet) {
    const char* names[] = {"BaseAnimator",           "SetAnimator",
                           "QueueAnimator",          "ReverseBehaviourAnimator",
                           "AnchorsUIAnimator",      "ConformSizeDeltaUIAnimator",
                           "ImageFadeAnimator",      "JumpAnimator",
                           "LocalMoveAnimator",      "MaterialColorAnimator",
                           "MoveAnimator",           "MoveRectAnimator",
                           "MoveTargetAnimator",     "ParticlesAnimator",
                           "ParticlesPlayAnimator",  "RectJumpAnimator",
                           "RectMoveAnimator",       "RepeatLocalMoveAnimator",
                           "RepeatRectMove",         "RepeatRotateAnimator",
                           "RepeatScaleAnimator",    "RotateAnimator",
                           "ScaleAnimator",          "SetActiveAnimator",
                           "ShaderPropertyAnimator", "ShakeAnimator",
                           "RectSizeDeltaAnimator",  "SpawnAnimator",
                           "SpriteChangeAnimator",   "TextColorAnimator"};
    AnimatorWorld world;
    std::string children;
    for (const char* name : names) {
        // The comma is left out before the first entry only, which keeps the list valid JSON. Each
        // object takes the name of its animator type, so the loops below can find it by the same
        // string.
        children += std::string(children.empty() ? "" : ", ") + R"({"name": ")" + name +
                    R"(", "components": [{"$type": ")" + name + R"("}]})";
    }
    engine::SceneObject& root = world.Make(R"({"$kind": "template", "children": [)" + children + "]}");
    for (const char* name : names) {
        SCOPED_TRACE(name);
        AnimatorElement* element = root.Find(name)->GetComponent<AnimatorElement>();
        // Stops the test here when a type name did not produce an animator, since the calls below
        // would otherwise go through a null pointer.
        ASSERT_NE(element, nullptr);
        // No step runs between these five calls, so each one meets whatever the previous one left
        // pending, such as a hide still waiting out its 0.1 second delay when the immediate show
        // arrives.
        element->Show(nullptr, 0.0f);
        element->Hide(nullptr, 0.1f);
        element->ShowImmediately(nullptr);
        element->HideImmediately(nullptr);
        element->Show(nullptr, 0.1f);
    }
    // Longer than the 0.1 second delay of the last show, so that show gets past its wait before
    // the animators are killed.
    world.Run(0.5);
    for (const char* name : names) {
        root.Find(name)->GetComponent<AnimatorElement>()->Kill();
    }
    // The steps after the destruction give any callback or tween that outlived its object a chance
    // to run and fail the test.
    root.Destroy();
    world.Run(0.1);
}

// A set finishes when it has received as many reports as it has children, no matter which child
// sent them. An anchors animator that moves both anchors reports twice and so fills two places.
TEST(ConcreteAnimators, AnAnchorsAnimatorWithBothBitsCountsAsTwoChildrenOfASet) {
    AnimatorWorld world;
    // The text closes Item early and adds Slow as its sibling, then gives the root its set. The
    // set has two children, so it waits for two reports.
    engine::SceneObject& root = world.Make(std::string(R"({"$kind": "template", )") + kRectRoot +
                                           R"({"$type": "AnchorsUIAnimator", "m_rectTransform": "Item",
        "m_anchorsMask": 3, "m_showDuration": 0.1}]}, {"name": "Slow", "components": [{"$type": "ScaleAnimator",
        "m_showDuration": 5}]}], "components": [{"$type": "SetAnimator", "m_childElements": ["Item", "Slow"]}]})");
    int reports = 0;
    root.GetComponent<SetAnimator>()->Show([&reports] { ++reports; }, 0.0f);
    // Falls after the 0.1 second anchors and long before the 5 second scale, so a report by now
    // can only come from the anchors counting twice.
    world.Run(0.3);
    EXPECT_EQ(reports, 1);  // the slow scale has not finished, but the two anchor reports fill the count
}

// The set passes on its hide only when its children have reported, so a child that never reports
// holds it back for good.
TEST(ConcreteAnimators, AMoveTargetHideNeverReportsSoItsSetNeverReportsItsHide) {
    AnimatorWorld world;
    engine::SceneObject& root = world.Make(R"({"$kind": "template",
        "components": [{"$type": "SetAnimator", "m_childElements": ["Mover"]}],
        "children": [{"name": "Goal"}, {"name": "Mover", "components": [{"$type": "MoveTargetAnimator",
        "m_target": "Goal"}]}]})");
    int hides = 0;
    root.GetComponent<SetAnimator>()->Hide([&hides] { ++hides; }, 0.0f);
    // Twice the time in which the other animators finish their hide at default durations, so a
    // zero count is not just a matter of stopping too early.
    world.Run(2.0);
    EXPECT_EQ(hides, 0);
}

// Both animators loop without end but treat the show callback differently: the pulse never reaches
// its end and so never reports, while the shake reports within the call.
TEST(ConcreteAnimators, EndlessLoopsHoldTheShowBackOrReportAtOnce) {
    AnimatorWorld world;
    engine::SceneObject& pulse = world.Make(R"({"$kind": "template", "components": [
        {"$type": "RepeatScaleAnimator", "m_resultScale": [2, 2, 2], "m_hideScale": [0.5, 0.5, 0.5]}]})");
    engine::SceneObject& shake = world.Make(R"({"$kind": "template", "components": [
        {"$type": "ShakeAnimator", "m_shakeStrength": [0, 30, 0], "m_loops": -1}]})");
    int pulseShows = 0;
    int pulseHides = 0;
    int shakeShows = 0;
    pulse.GetComponent<RepeatScaleAnimator>()->Show([&pulseShows] { ++pulseShows; }, 0.0f);
    shake.GetComponent<ShakeAnimator>()->Show([&shakeShows] { ++shakeShows; }, 0.0f);
    // Checked before any step has run, which proves the report comes from inside Show and not from
    // a tween.
    EXPECT_EQ(shakeShows, 1);
    world.Run(3.0);
    EXPECT_EQ(pulseShows, 0);
    const float pulsing = pulse.GetTransform().LocalScale().x;
    // The test does not depend on where in its cycle the pulse is after three seconds, only that
    // it stays between 0 and 2, with a margin of 0.1 on either side.
    EXPECT_GT(pulsing, -0.1f);
    EXPECT_LT(pulsing, 2.1f);
    pulse.GetComponent<RepeatScaleAnimator>()->Hide([&pulseHides] { ++pulseHides; }, 0.0f);
    // The hide has to end the endless loop and still bring the scale to its authored 0.5 with one
    // report, all within half a second.
    world.Run(0.5);
    EXPECT_EQ(pulseHides, 1);
    EXPECT_FLOAT_EQ(pulse.GetTransform().LocalScale().x, 0.5f);
}

// The two durations are far apart, 0.3 and 2 seconds, so the moment of the report tells which one
// the hide used.
TEST(ConcreteAnimators, AMoveHidesWithTheShowDurationNotTheHideDuration) {
    AnimatorWorld world;
    engine::SceneObject& root = world.Make(R"({"$kind": "template", "components": [{"$type": "MoveAnimator",
        "m_showDuration": 0.3, "m_hideDuration": 2, "m_endPosition": [0, 0, 0], "m_startPosition": [1, 0, 0]}]})");
    auto& move = *root.GetComponent<MoveAnimator>();
    // Puts the object at x = 1 without a tween, so the hide has a real distance to cover on its
    // way to x = 0.
    move.ShowImmediately(nullptr);
    int hides = 0;
    move.Hide([&hides] { ++hides; }, 0.0f);
    // Makes 35 steps, just past 0.3 seconds. With the 2 second duration the object would still be
    // on its way and nothing would have reported.
    world.Run(0.35);
    EXPECT_EQ(hides, 1);
    EXPECT_FLOAT_EQ(root.GetTransform().Position().x, 0.0f);
}

// Hiding with loops set returns the colour to what it was before the show, the material's white,
// and not to the authored blue default.
TEST(ConcreteAnimators, AMaterialColorWithLoopsSnapsBackOnHideInsteadOfTweening) {
    AnimatorWorld world;
    engine::SceneObject& root =
        world.Make(R"({"$kind": "template", "components": [{"$type": "MaterialColorAnimator",
        "m_renderers": {"m_objects": ["Body"]}, "m_targetColor": [1, 0, 0, 1], "m_defaultColor": [0, 0, 1, 1],
        "m_loops": 2, "m_showDuration": 1}],
        "children": [{"name": "Body", "components": [{"$type": "MeshRenderer", "m_material": "materials/plain"}]}]})");
    auto& animator = *root.GetComponent<MaterialColorAnimator>();
    // Fetches the material anew at each call, because the renderer changes to its own copy once
    // the animator acts on it.
    const auto color = [&root] {
        return root.Find("Body")->GetComponent<engine::MeshRenderer>()->SharedMaterial()->GetColor(
            "_BaseColor");
    };
    animator.Show(nullptr, 0.0f);
    // Half of the first one-second loop. Green falls from 1 towards 0 on the way from white to
    // red, so any value clearly below 1 proves the tween is running.
    world.Run(0.5);
    EXPECT_LT(color().y, 0.99f);  // on its way to red
    animator.Hide(nullptr, 0.0f);
    world.Run(0.01);
    EXPECT_EQ(color(), glm::vec4(1, 1, 1, 1));  // back to white at once, and paused there
    // Another full second without change shows that the tween really stopped and does not pick up
    // its remaining loops.
    world.Run(1.0);
    EXPECT_EQ(color(), glm::vec4(1, 1, 1, 1));
    // The shared material is left alone: the renderer tweens its own copy.
    EXPECT_TRUE(root.Find("Body")->GetComponent<engine::MeshRenderer>()->OwnsMaterial(0));
}

// A repeating animator drives a second animator and hands its loop settings to the tween that one
// has active immediately after the show call. The timing of that tween therefore decides whether
// there is any looping at all.
TEST(ConcreteAnimators, LoopsGoToTheTweenThatRunsRightAfterTheShowAndNowhereOtherwise) {
    AnimatorWorld world;
    engine::SceneObject& root = world.Make(std::string(R"({"$kind": "template", )") + kRectRoot +
                                           R"({"$type": "RectMoveAnimator", "m_rectTransform": "Item",
        "m_resultPosition": [100, 0, 0], "m_showDuration": 0.2},
        {"$type": "RepeatRectMove", "m_rectMove": "Item", "m_loops": -1, "m_loopType": "Yoyo"}]},
        {"name": "Local", "components": [{"$type": "LocalMoveAnimator", "m_target": "Local",
         "m_startPosition": [1, 0, 0], "m_endPosition": [0, 0, 0], "m_showDuration": 0.2},
        {"$type": "RepeatLocalMoveAnimator", "m_moveAnimator": "Local", "m_hidePosition": [0, 5, 0],
         "m_loopContext": {"Loops": 3, "Type": "Restart"}}]}]})");
    auto& repeat = *root.Find("Item")->GetComponent<RepeatRectMove>();
    auto& move = *root.Find("Item")->GetComponent<RectMoveAnimator>();
    repeat.Show(nullptr, 0.0f);
    // Five times the 0.2 second move, so a tween still active at this point must have received the
    // endless loops.
    world.Run(1.0);
    EXPECT_TRUE(move.Tween().IsActive());  // still looping
    // The state is already Showed although the endless tween beneath it never completes.
    EXPECT_EQ(repeat.Context().State, AnimatorState::Showed);
    // A delayed show has no active tween right after the call: the loops go nowhere.
    repeat.Show(nullptr, 0.5f);
    // The wait of 0.5 and the move of 0.2 end at 0.7 seconds, so a single pass is over by now and
    // only a looping tween would still be active.
    world.Run(1.0);
    EXPECT_FALSE(move.Tween().IsActive());
    // Without loops the item rests at its result position instead of swinging back.
    EXPECT_FLOAT_EQ(RectAt(root, "Item").AnchoredPosition().x, 100.0f);

    auto& local = *root.Find("Local")->GetComponent<RepeatLocalMoveAnimator>();
    auto& localMove = *root.Find("Local")->GetComponent<LocalMoveAnimator>();
    int shown = 0;
    local.Show([&shown] { ++shown; }, 0.0f);
    // The three loops take 3 x 0.2 = 0.6 seconds. The checks at 0.5 and 0.7 sit on either side, so
    // the report must come after the last loop and not after the first.
    world.Run(0.5);
    EXPECT_EQ(shown, 0);  // three loops of 0.2 s
    world.Run(0.2);
    EXPECT_EQ(shown, 1);
    local.Hide(nullptr, 0.0f);
    world.Run(0.5);
    // The driven animator would hide at its own end position, (0, 0, 0). Arriving at (0, 5, 0)
    // shows that the repeating animator put its own hide position in place.
    EXPECT_EQ(root.Find("Local")->GetTransform().LocalPosition(), glm::vec3(0, 5, 0));
    local.HideImmediately(nullptr);  // puts back the end position it was created with
    EXPECT_EQ(localMove.EndPosition(), glm::vec3(0, 0, 0));
}

// Covers three ways to lose an animator during a show: its whole object is destroyed, only the
// component is destroyed, or the object goes while the show is still waiting. None of them may
// report afterwards.
TEST(ConcreteAnimators, NothingActsOnADestroyedTargetOrAnimator) {
    AnimatorWorld world;
    engine::SceneObject& root =
        world.Make(std::string(R"({"$kind": "template", )") + kRectRoot +
                   R"({"$type": "ImageFadeAnimator", "m_image": "Item", "m_showDuration": 0.5}]},
        {"name": "Mover", "components": [{"$type": "MoveAnimator", "m_startPosition": [3, 0, 0],
         "m_showDuration": 0.5}]}]})");
    int reports = 0;
    auto& fade = *root.GetComponentInChildren<ImageFadeAnimator>();
    fade.Show([&reports] { ++reports; }, 0.0f);
    auto& move = *root.Find("Mover")->GetComponent<MoveAnimator>();
    move.Show([&reports] { ++reports; }, 0.0f);
    // A fifth of the 0.5 second durations, so both tweens are under way and neither has reported
    // when their targets are destroyed.
    world.Run(0.1);
    root.Find("Item")->Destroy();  // the image goes, with its animator
    move.Destroy();                // the animator goes, its object stays
    world.Run(1.0);
    EXPECT_EQ(reports, 0);
    // The mover was heading from 0 to 3 and had ample time to arrive. Stopping short proves that
    // its tween ended with the animator, although the object it moved still exists.
    EXPECT_LT(root.Find("Mover")->GetTransform().Position().x, 3.0f);
    // A delayed show on an animator destroyed while waiting never starts.
    auto& late = world.Make(R"({"$kind": "template", "components": [{"$type": "MoveAnimator",
        "m_startPosition": [3, 0, 0], "m_showDelay": 0.2}]})");
    // The delay argument is 0, so the wait comes from the authored 0.2 second show delay. The
    // object is destroyed before a single step has run.
    late.GetComponent<MoveAnimator>()->Show([&reports] { ++reports; }, 0.0f);
    late.Destroy();
    world.Run(1.0);
    EXPECT_EQ(reports, 0);
}

// A sprite swap has nothing to tween: it happens and reports inside the call, so this test never
// runs the scene.
TEST(ConcreteAnimators, ASpriteChangeSwapsItsAuthoredSpritesIgnoringDelays) {
    AnimatorWorld world;
    engine::Image image;
    image.width = 2;
    image.height = 2;
    // Four bytes for each of the 2 x 2 pixels makes 16, all 255, which is opaque white.
    image.rgba.assign(2 * 2 * 4, 255);
    std::filesystem::create_directories(world.Content.Root() / "sprites");
    // Both files hold the same picture. The checks below tell the sprites apart by name, which
    // comes from the file name without its extension.
    engine::WritePng(image, world.Content.Path("sprites/on.png"));
    engine::WritePng(image, world.Content.Path("sprites/off.png"));
    engine::SceneObject& root = world.Make(std::string(R"({"$kind": "template", )") + kRectRoot +
                                           R"({"$type": "SpriteChangeAnimator", "m_image": "Item",
        "m_activeSprite": "sprites/on", "m_unactiveSprite": "sprites/off"}]}]})");
    auto& swap = *root.GetComponentInChildren<SpriteChangeAnimator>();
    auto& shown = *root.Find("Item")->GetComponent<engine::UiImage>();
    int reports = 0;
    // Asks for a 5 second delay, yet the report and the state are checked at once, with no time
    // passed.
    swap.Show([&reports] { ++reports; }, 5.0f);
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(swap.Context().State, AnimatorState::Showed);
    // An assertion and not an expectation, because reading the name of an empty optional is
    // undefined.
    ASSERT_TRUE(shown.GetSprite().has_value());
    EXPECT_EQ(shown.GetSprite()->name, "on");
    swap.HideImmediately([&reports] { ++reports; });
    EXPECT_EQ(reports, 2);
    ASSERT_TRUE(shown.GetSprite().has_value());
    EXPECT_EQ(shown.GetSprite()->name, "off");
    EXPECT_EQ(swap.Context().State, AnimatorState::Hidden);
    // Without a hidden sprite the hide clears the image's.
    swap.SetSprites(shown.GetSprite(), std::nullopt);
    // The image still carries the off sprite here, so an empty result can only come from the hide.
    swap.Hide(nullptr, 0.0f);
    EXPECT_FALSE(shown.GetSprite().has_value());
}

}  // namespace
}  // namespace Corvane
