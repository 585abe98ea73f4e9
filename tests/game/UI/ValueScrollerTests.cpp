// The animated numbers behind counters and the "+n" labels and pop-ups they drive.
#include "game/UI/ValueScroller.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ContentFolder.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/base/CompositeFormat.h"
#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/di/Container.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRegistration.h"
#include "framework/Registration.h"
#include "game/Registration.h"
#include "game/UI/NumberPanel.h"
#include "game/UI/TextValueScroller.h"

namespace Quellar::Scripts {
namespace {

using State = ValueScroller::State;

/// A component that owns a scroller, as counters and bars do.
class ScrollerHost : public engine::Component {
public:
    // Held by value, so the scroller ends together with its component. The test about dead
    // scrollers relies on this.
    ValueScroller Scroller;
};

class ScrollerFixture : public ::testing::Test {
protected:
    ScrollerHost& Host(const char* name = "Host") {
        return scene.CreateObject(name).AddComponent<ScrollerHost>();
    }
    // The frame length is left to the test, because the expected values depend on which part of
    // the scroll time a frame covers.
    void Frames(int count, double dt) {
        for (int i = 0; i < count; ++i) {
            scene.Step(dt);
        }
    }

    // Declared before the scene, so it still listens while the scene is taken down.
    engine::ScopedLogCapture log;
    engine::Scene scene;
};

// A scroll from Start to Target, with the texts that the mask must give at half the time and at
// the end.
struct ScrollCase {
    float Start;
    float Target;
    float Duration;
    const char* Mask;
    const char* Midway;
    const char* End;
};

class ScrollTable : public ScrollerFixture, public ::testing::WithParamInterface<ScrollCase> {};

TEST_P(ScrollTable, TheSceneLoopScrollsLinearlyToTheTargetAndCompletesOnTheTickAfterTheTime) {
    const ScrollCase& c = GetParam();
    ScrollerHost& host = Host();
    ValueScroller& scroller = host.Scroller;
    scroller.SetScrollTime(c.Duration);
    // The start value is set before the scroll begins, because a scroll runs from the value shown
    // at that moment.
    scroller.ManualSetCurrent(c.Start);
    scroller.ObserveOnUpdate(host);
    scroller.StartNewScroll(c.Target);
    EXPECT_EQ(scroller.CurrentState(), State::Scroll);
    EXPECT_TRUE(scroller.CanScrollNext());

    // Eight frames span the scroll time; the first tick shows the start.
    const double dt = c.Duration / 8.0;
    Frames(1, dt);
    // The first tick shows time 0, so the display runs a frame behind: after n frames the scroll
    // stands at (n - 1) / 8. Five frames give the half and nine give the whole.
    EXPECT_FLOAT_EQ(scroller.CurrentValue(), c.Start);
    Frames(4, dt);  // 4 frames elapsed: halfway
    EXPECT_EQ(FormatScrollerValue(c.Mask, scroller.CurrentValue()), c.Midway);
    Frames(4, dt);  // t = 1 exactly: the target, still scrolling
    EXPECT_FLOAT_EQ(scroller.CurrentValue(), c.Target);
    // Reaching the target does not complete the scroll yet. Completion takes one more tick, the
    // tenth.
    EXPECT_EQ(scroller.CurrentState(), State::Scroll);
    Frames(1, dt);
    // Compared exactly, since a completed scroll must rest on the target itself and not close to
    // it.
    EXPECT_EQ(scroller.CurrentValue(), c.Target);
    EXPECT_EQ(scroller.CurrentState(), State::Complete);
    EXPECT_FALSE(scroller.CanScrollNext());
    EXPECT_EQ(FormatScrollerValue(c.Mask, scroller.CurrentValue()), c.End);
}

// The halves show the rounding: 0 to 5 is at 2.5 and gives 2, 0 to 7 is at 3.5 and gives 4, and 1
// to 2 under F0 is at 1.5 and gives x2. Durations of 0.25 and 0.5 split into frames of 1/32 and
// 1/16 second, which binary numbers hold exactly. With other durations a tiny error could tip a
// half to the wrong side.
INSTANTIATE_TEST_SUITE_P(Masks, ScrollTable,
                         ::testing::Values(ScrollCase{10.0f, 20.0f, 0.25f, "{0}", "15", "20"},
                                           // Whole numbers round halves to even ...
                                           ScrollCase{0.0f, 5.0f, 0.25f, "{0}", "2", "5"},
                                           ScrollCase{0.0f, 7.0f, 0.5f, "{0}", "4", "7"},
                                           ScrollCase{0.0f, 1.0f, 0.25f, "+{0}", "+0", "+1"},
                                           // ... unless the mask rounds them (away from zero).
                                           ScrollCase{1.0f, 2.0f, 0.25f, "x{0:F0}", "x2", "x2"},
                                           ScrollCase{0.0f, 3.0f, 0.5f, "{0:F1}", "1.5", "3.0"},
                                           ScrollCase{0.0f, 2.5f, 0.25f, "{0:0.##} kg", "1.25 kg", "2.5 kg"},
                                           // Downwards and through zero.
                                           ScrollCase{100.0f, 0.0f, 0.5f, "{0:0}", "50", "0"},
                                           ScrollCase{-3.0f, 4.0f, 0.25f, "{0}", "0", "4"}));

TEST_F(ScrollerFixture, TheDefaultScrollTakesAThirdOfASecond) {
    ScrollerHost& host = Host();
    ValueScroller& scroller = host.Scroller;
    EXPECT_EQ(scroller.ScrollTime(), 0.3f);
    EXPECT_EQ(scroller.CurrentState(), State::None);
    scroller.ObserveOnUpdate(host);
    scroller.StartNewScroll(10.0f);
    // Ten frames scroll for nine of them, as the first shows the start: 9 * 0.03 = 0.27 s, and
    // 0.27 / 0.3 of the way to 10 is 9.
    Frames(10, 0.03);  // 0.27 s scrolled
    EXPECT_EQ(scroller.CurrentState(), State::Scroll);
    EXPECT_NEAR(scroller.CurrentValue(), 9.0f, 1e-4f);
    // The eleventh frame stands at about 0.3 s and the twelfth well past it, so completion does
    // not hang on a rounding error.
    Frames(2, 0.03);
    EXPECT_EQ(scroller.CurrentValue(), 10.0f);
    EXPECT_EQ(scroller.CurrentState(), State::Complete);
}

TEST_F(ScrollerFixture, RetargetingMidScrollRestartsFromTheShownValue) {
    ScrollerHost& host = Host();
    ValueScroller& scroller = host.Scroller;
    scroller.ManualSetCurrent(10.0f);
    scroller.ObserveOnUpdate(host);
    std::vector<State> states;
    // The listener is told the present state on subscribing, which is why the list below begins
    // with None. The subscription is tied to the host.
    scroller.StateProperty().Subscribe([&states](const State& s) { states.push_back(s); }).AddTo(host);
    scroller.StartNewScroll(20.0f);
    const double dt = 0.3 / 8.0;
    Frames(5, dt);
    // Four of eight frames have passed: halfway from 10 to 20.
    ASSERT_NEAR(scroller.CurrentValue(), 15.0f, 1e-4f);

    scroller.StartNewScroll(31.0f);
    EXPECT_EQ(scroller.Target(), 31.0f);
    Frames(1, dt);
    EXPECT_NEAR(scroller.CurrentValue(), 15.0f, 1e-4f);  // the new scroll starts where it stood
    Frames(4, dt);
    // Halfway from 15 to 31. A scroll that restarted from the old start of 10 would show 20.5
    // here.
    EXPECT_NEAR(scroller.CurrentValue(), 23.0f, 1e-3f);
    // Four frames reach the target, the fifth completes and the sixth is to spare.
    Frames(6, dt);
    EXPECT_EQ(scroller.CurrentValue(), 31.0f);
    // A new target sets the state back to None before Scroll, so listeners can tell a restart from
    // a scroll that simply goes on.
    EXPECT_EQ(states,
              (std::vector<State>{State::None, State::Scroll, State::None, State::Scroll, State::Complete}));
}

TEST_F(ScrollerFixture, AHoldShowsTheImmediateTargetAndOnlyADecreaseAtOnce) {
    ScrollerHost& host = Host();
    ValueScroller& scroller = host.Scroller;
    scroller.ManualSetCurrent(40.0f);
    scroller.StartNewScroll(40.0f);
    scroller.ObserveOnUpdate(host);
    // 0.6 s is twice the default scroll time, so the scroller is at rest before the hold begins.
    Frames(12, 0.05);
    ASSERT_EQ(scroller.CurrentState(), State::Complete);

    // Starts a hold: the shown value now follows the immediate target, and the real target waits
    // beside it.
    scroller.ManualIncrementScroll();
    EXPECT_EQ(scroller.CurrentState(), State::ImmediateUpdate);
    scroller.StartNewScroll(50.0f);  // an increase waits for the release
    Frames(2, 0.05);
    EXPECT_EQ(scroller.CurrentValue(), 40.0f);
    EXPECT_EQ(scroller.Target(), 50.0f);
    // Raises the immediate target from 40 to 44 and leaves the real target at 50.
    scroller.ManualIncrementTarget(4.0f);  // a particle arrives
    Frames(1, 0.05);
    EXPECT_EQ(scroller.CurrentValue(), 44.0f);
    scroller.StartNewScroll(30.0f);  // a decrease of 20 applies at once
    // The real target falls from 50 to 30, and the same 20 comes off the immediate one: 44 - 20 =
    // 24. It is not set to 30, because the part of the increase still on its way has not been
    // shown yet.
    EXPECT_EQ(scroller.ImmediateTarget(), 24.0f);
    Frames(1, 0.05);
    EXPECT_EQ(scroller.CurrentValue(), 24.0f);
}

TEST_F(ScrollerFixture, ANewLowerTargetDuringAHoldLowersTheImmediateTargetByTheDifference) {
    ScrollerHost& host = Host();
    ValueScroller& scroller = host.Scroller;
    scroller.ObserveOnUpdate(host);
    scroller.StartNewScroll(40.0f);
    // The hold takes over from the running scroll. Its immediate target begins at the target of 40
    // and not at the shown 0, so the next frame jumps there.
    scroller.ManualIncrementScroll();
    Frames(1, 0.05);
    EXPECT_EQ(scroller.CurrentValue(), 40.0f);
    scroller.StartNewScroll(30.0f);
    Frames(1, 0.05);
    // 40 - (40 - 30) = 30. Nothing was waiting, so here the immediate target and the real one
    // agree.
    EXPECT_EQ(scroller.CurrentValue(), 30.0f);
}

TEST_F(ScrollerFixture, TwoHoldsNeedTwoReleasesAndTheLastScrollsFromTheShownValueToTheTarget) {
    ScrollerHost& host = Host();
    ValueScroller& scroller = host.Scroller;
    scroller.ObserveOnUpdate(host);
    // Holds are counted, so two of them need two releases.
    scroller.ManualIncrementScroll();
    scroller.ManualIncrementScroll();
    // The target becomes 10 but the immediate target stays at 0, as an increase is not shown
    // during a hold. The first particle then brings it to 3.
    scroller.StartNewScroll(10.0f);  // the credit, held
    scroller.ManualIncrementTarget(3.0f);
    Frames(1, 0.05);
    EXPECT_EQ(scroller.CurrentValue(), 3.0f);

    // The first release only lowers the count. The value is still driven by hand, and the next
    // particle adds up to 6.
    scroller.ResetManualScroll();
    EXPECT_EQ(scroller.CurrentState(), State::ImmediateUpdate);
    EXPECT_EQ(scroller.ManualScrollers(), 1);
    scroller.ManualIncrementTarget(3.0f);
    Frames(1, 0.05);
    EXPECT_EQ(scroller.CurrentValue(), 6.0f);

    // The last release starts an ordinary scroll from the shown 6 to the waiting target of 10,
    // which covers what the particles did not bring.
    scroller.ResetManualScroll();
    EXPECT_EQ(scroller.CurrentState(), State::Scroll);
    EXPECT_EQ(scroller.ManualScrollers(), 0);
    const double dt = 0.3 / 8.0;
    Frames(5, dt);
    EXPECT_NEAR(scroller.CurrentValue(), 8.0f, 1e-4f);  // halfway from 6 to 10
    Frames(5, dt);
    EXPECT_EQ(scroller.CurrentValue(), 10.0f);
    EXPECT_EQ(scroller.CurrentState(), State::Complete);
}

TEST_F(ScrollerFixture, CompletionListenersFireOnceAndAtOnceWhenAlreadyComplete) {
    ScrollerHost& host = Host();
    ValueScroller& scroller = host.Scroller;
    scroller.ObserveOnUpdate(host);
    int completes = 0;
    std::vector<float> updates;
    int untilCompletes = 0;
    scroller.StartNewScroll(8.0f);
    scroller.SubscribeComplete([&completes] { ++completes; });
    // This listener hears the value at once, then each change, and is told once when the scroll
    // completes.
    scroller.SubscribeUntilComplete([&updates](float v) { updates.push_back(v); },
                                    [&untilCompletes] { ++untilCompletes; });
    EXPECT_EQ(updates, std::vector<float>{0.0f});  // the value now
    // The four ticks stand at 0, 0.15 and 0.3 s and then complete. The first repeats the 0 and the
    // last repeats the 8, and neither is reported again.
    Frames(4, 0.15);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(untilCompletes, 1);
    EXPECT_EQ(updates, (std::vector<float>{0.0f, 4.0f, 8.0f}));

    // A second scroll reaches Complete again: the one-shot listeners stay quiet.
    scroller.StartNewScroll(2.0f);
    Frames(4, 0.15);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(untilCompletes, 1);
    // The values stop with the first completion too: the way from 8 down to 2 adds nothing to the
    // list.
    EXPECT_EQ(updates.size(), 3u);

    // Already complete: at once, and no value.
    std::vector<float> late;
    // The second scroll has completed, so both callbacks are called inside the subscribing call,
    // without a frame.
    scroller.SubscribeComplete([&completes] { ++completes; });
    scroller.SubscribeUntilComplete([&late](float v) { late.push_back(v); },
                                    [&untilCompletes] { ++untilCompletes; });
    EXPECT_EQ(completes, 2);
    EXPECT_EQ(untilCompletes, 2);
    EXPECT_TRUE(late.empty());

    // A disposed listener hears nothing.
    scroller.StartNewScroll(5.0f);
    engine::Subscription dropped = scroller.SubscribeComplete([&completes] { ++completes; });
    // Disposed while the scroll is still running, so its completion must not reach the callback.
    dropped.Dispose();
    Frames(4, 0.15);
    EXPECT_EQ(completes, 2);
}

TEST_F(ScrollerFixture, TickingAndSubscriptionsEndWithTheOwnerAndADeadScrollerIsDropped) {
    ScrollerHost& holder = Host("Holder");
    engine::SceneObject& ownerObject = scene.CreateObject("Owner");
    ScrollerHost& owner = ownerObject.AddComponent<ScrollerHost>();
    ValueScroller& scroller = holder.Scroller;
    std::vector<float> seen;
    // The scroller lives in the holder, but the owner is the one it is ticked for. Ticking and
    // listener are tied to that owner and not to the holder.
    scroller.ObserveAndSubscribe(owner, [&seen](float v) { seen.push_back(v); });
    scroller.StartNewScroll(4.0f);
    Frames(3, 0.15);
    EXPECT_EQ(seen, (std::vector<float>{0.0f, 2.0f, 4.0f}));
    ASSERT_NE(scene.GetSystem<ValueScrollerTicker>(), nullptr);

    ownerObject.Destroy();
    // The step lets the destruction take effect before the scroller is used again.
    scene.Step(0.15);
    // A new target is still accepted, but without an owner no tick moves the value towards it.
    scroller.StartNewScroll(10.0f);
    Frames(4, 0.15);
    EXPECT_EQ(scroller.CurrentValue(), 4.0f);  // nobody ticks it now
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_EQ(scene.GetSystem<ValueScrollerTicker>()->Count(), 0u);

    // The scroller goes first: its owner lives on and the ticker lets it go.
    ScrollerHost& keeper = Host("Keeper");
    holder.Scroller.ObserveOnUpdate(keeper);
    ASSERT_EQ(scene.GetSystem<ValueScrollerTicker>()->Count(), 1u);
    // The scroller is destroyed with its host while the ticker still has it on its list. The
    // frames after this must not touch it, and the list must end up empty although the keeper
    // lives on.
    holder.GetObject().Destroy();
    Frames(2, 0.15);
    EXPECT_EQ(scene.GetSystem<ValueScrollerTicker>()->Count(), 0u);
}

struct FormatCase {
    const char* Mask;
    float Value;
    const char* Text;
};

// The formatting is tested without a scroller or a scene, since it is a plain function of mask and
// value.
class FormatTable : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatTable, MasksFormatAndWholeNumbersRoundHalvesToEven) {
    EXPECT_EQ(FormatScrollerValue(GetParam().Mask, GetParam().Value), GetParam().Text);
}

// A bare place rounds halves to even, while a number format rounds them away from zero: 2.5 gives
// 2 under {0} but 3 under {0:F0}. The other cases hold that -0.4 shows no minus sign, that {0,4}
// pads with spaces on the left, that doubled braces stand for themselves, and that 3e9, which does
// not fit into 32 signed bits, is written in full.
INSTANTIATE_TEST_SUITE_P(
    Cases, FormatTable,
    ::testing::Values(FormatCase{"{0}", 2.5f, "2"}, FormatCase{"{0}", 3.5f, "4"},
                      FormatCase{"+{0}", 0.5f, "+0"}, FormatCase{"{0}", -2.5f, "-2"},
                      FormatCase{"{0}", -0.4f, "0"}, FormatCase{"{0}", 1234.6f, "1235"},
                      FormatCase{"{0,4}$", 2.5f, "   2$"}, FormatCase{"{{0}} {0}", 1.5f, "{0} 2"},
                      FormatCase{"{0:F1}", 2.25f, "2.3"}, FormatCase{"{0:F0}", 2.5f, "3"},
                      FormatCase{"{0:N0}", 12345.5f, "12,346"}, FormatCase{"{0:0.#}", 0.25f, "0.3"},
                      FormatCase{"{0}", 3e9f, "3000000000"},
                      FormatCase{"{0}", std::numeric_limits<float>::infinity(), "Infinity"}));

TEST(ScrollerFormat, AMalformedMaskIsAFormatError) {
    // The first mask never closes its brace. The second asks for a second value where only one is
    // given.
    EXPECT_THROW(FormatScrollerValue("+{0", 1.0f), engine::FormatError);
    EXPECT_THROW(FormatScrollerValue("{1}", 1.0f), engine::FormatError);
}

/// Labels and pop-ups built from authored templates.
class LabelFixture : public ::testing::Test {
protected:
    // The types are registered before the first Build, since the database reads the templates
    // through this registry.
    LabelFixture() {
        engine::RegisterUiTypes(types);
        Corvane::RegisterFrameworkTypes(types);
        RegisterGameTypes(types);
    }
    engine::SceneObject& Build(const char* address) {
        // The database is made at the first Build and not in the constructor, so the test can
        // write its files into the folder beforehand. The address is the path without the .json
        // ending.
        if (!assets) {
            assets = std::make_unique<engine::AssetDatabase>(content.Root(), &types);
        }
        return engine::Instantiate(assets->Load<engine::ObjectTemplate>(address), container, scene);
    }
    static std::string TextOf(engine::SceneObject& root, const char* path) {
        return root.Find(path)->GetComponent<engine::Text>()->GetText();
    }
    // A sixteenth of a second is exact in binary, so sums of frames meet the hide and scroll times
    // without rounding error: four frames are 0.25 s to the bit.
    void Frames(int count, double dt = 1.0 / 16.0) {
        for (int i = 0; i < count; ++i) {
            scene.Step(dt);
        }
    }

    // The order matters on the way down: members are destroyed from last to first, so the database
    // goes before the registry it points to and before the folder it reads from.
    engine::testing::ContentFolder content;
    engine::TypeRegistry types;
    engine::ScopedLogCapture log;
    std::unique_ptr<engine::AssetDatabase> assets;
    engine::Scene scene;
    engine::Container container;
};

TEST_F(LabelFixture, ALabelIncreasedTwiceShowsTheSumAndHidesOnceAfterTheLastIncrease) {
    // Only the text and the hiding are authored. The "+{0}" look and the half second before hiding
    // are the component's defaults.
    content.Write("templates/label.json", R"({"$kind": "template", "name": "Label",
        "components": [{"$type": "TextValueScroller", "m_text": "Text", "m_autoHide": true}],
        "children": [{"name": "Text", "components": [{"$type": "Text"}]}]})");
    engine::SceneObject& root = Build("templates/label");
    auto* label = root.GetComponent<TextValueScroller>();
    ASSERT_NE(label, nullptr);
    int hides = 0;
    label->OnHide.Subscribe([&hides, label](TextValueScroller& hidden) {
        EXPECT_EQ(&hidden, label);
        ++hides;
    });
    // A label that hides by itself starts hidden and empty.
    EXPECT_TRUE(label->IsHidden());
    EXPECT_EQ(TextOf(root, "Text"), "");

    // The text changes within the call, with no frame in between, because this label does not
    // scroll.
    label->Increase(3.0f);
    EXPECT_FALSE(label->IsHidden());
    EXPECT_EQ(TextOf(root, "Text"), "+3");
    Frames(4);  // 0.25 s
    // The second increase adds to the sum, 3 + 4.5 = 7.5, and starts the hide timer again. Without
    // that restart the label would be gone four frames earlier.
    label->Increase(4.5f);
    EXPECT_EQ(TextOf(root, "Text"), "+8");  // 7.5 shows as 8
    EXPECT_EQ(label->CurrentValue(), 7.5f);
    Frames(8);  // 0.5 s after the last increase the timer is full ...
    EXPECT_FALSE(label->IsHidden());
    EXPECT_EQ(hides, 0);
    Frames(1);  // ... and the next frame hides
    EXPECT_TRUE(label->IsHidden());
    EXPECT_EQ(hides, 1);
    // Hiding also clears the sum, so the later increase by 2 shows +2 and not +10.
    EXPECT_EQ(label->CurrentValue(), 0.0f);
    EXPECT_EQ(TextOf(root, "Text"), "");
    Frames(20);
    EXPECT_EQ(hides, 1);

    // The next increase starts a fresh count.
    label->Increase(2.0f);
    EXPECT_EQ(TextOf(root, "Text"), "+2");
}

TEST_F(LabelFixture, AScrollingLabelDrivesItsOwnAuthoredScroller) {
    // Here the label scrolls, with a mask, a hide time and a scroll time of its own. Two seconds
    // before hiding keep it on screen for the ten frames of the test.
    content.Write("templates/label.json", R"({"$kind": "template", "name": "Label",
        "components": [{"$type": "TextValueScroller", "m_text": "Text", "m_autoHide": true,
                        "m_immediate": false, "m_mask": "{0} XP", "m_autoHideTime": 2.0,
                        "m_scroller": {"m_scrollTime": 0.5}}],
        "children": [{"name": "Text", "components": [{"$type": "Text"}]}]})");
    engine::SceneObject& root = Build("templates/label");
    auto* label = root.GetComponent<TextValueScroller>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->Scroller().ScrollTime(), 0.5f);
    label->Increase(10.0f);
    EXPECT_EQ(TextOf(root, "Text"), "");  // 0 is not written
    // The first tick shows the start, so five frames scroll for 4/16 = 0.25 s, half of the
    // authored 0.5 s.
    Frames(5);                            // t = 0.5
    EXPECT_EQ(TextOf(root, "Text"), "5 XP");
    Frames(5);
    EXPECT_EQ(TextOf(root, "Text"), "10 XP");
    // The ninth frame reaches 10 and the tenth completes the scroll.
    EXPECT_EQ(label->Scroller().CurrentState(), State::Complete);
}

TEST_F(LabelFixture, TheAuthoredCurveIsClampedAndAZeroScrollTimeJumpsToTheTarget) {
    // The curve is a straight line from 0 to 2 with slope 2, so it passes the target halfway
    // through the time.
    content.Write("templates/steep.json", R"({"$kind": "template", "name": "Steep",
        "children": [{"name": "Label", "components": [{"$type": "TextValueScroller", "m_text": "Label", "m_autoHide": true, "m_immediate": false,
                        "m_scroller": {"m_scrollTime": 0.5, "m_scrollCurve": {"Keys": [
                            {"Time": 0, "Value": 0, "OutTangent": 2}, {"Time": 1, "Value": 2, "InTangent": 2}]}}},
                       {"$type": "Text"}]}]})");
    // A scroll time of zero leaves no span to divide the elapsed time by, so it has to count as
    // finished on the first tick.
    content.Write("templates/snap.json", R"({"$kind": "template", "name": "Snap",
        "children": [{"name": "Label", "components": [{"$type": "TextValueScroller", "m_text": "Label", "m_autoHide": true, "m_immediate": false,
                        "m_scroller": {"m_scrollTime": 0}}, {"$type": "Text"}]}]})");
    engine::SceneObject& steep = *Build("templates/steep").Find("Label");
    engine::SceneObject& snap = *Build("templates/snap").Find("Label");
    auto* steepLabel = steep.GetComponent<TextValueScroller>();
    auto* snapLabel = snap.GetComponent<TextValueScroller>();
    ASSERT_NE(steepLabel, nullptr);
    ASSERT_NE(snapLabel, nullptr);
    steepLabel->Increase(10.0f);
    snapLabel->Increase(10.0f);
    Frames(1);
    EXPECT_EQ(snapLabel->Scroller().CurrentState(), State::Complete);
    EXPECT_EQ(snap.GetComponent<engine::Text>()->GetText(), "+10");
    Frames(2);  // t = 0.25: the curve is at 0.5
    EXPECT_EQ(steep.GetComponent<engine::Text>()->GetText(), "+5");
    Frames(2);  // t = 0.5: the curve reaches 1 and goes on to 2, held at the target
    // The curve gives the share of the way to go, held to at most 1, so the value rests at 10 and
    // does not run on to 20.
    EXPECT_EQ(steepLabel->Scroller().CurrentValue(), 10.0f);
    Frames(2);
    EXPECT_EQ(steepLabel->Scroller().CurrentValue(), 10.0f);
    // The value has been at the target for some frames, but seven frames are only 6/16 s of the
    // 0.5 s. The time decides when a scroll is complete, not the value.
    EXPECT_EQ(steepLabel->Scroller().CurrentState(), State::Scroll);
}

TEST_F(LabelFixture, ALabelWithAMalformedMaskSaysSoAndKeepsItsText) {
    // The mask lacks its closing brace. The text is authored as "old" to show whether it is
    // overwritten.
    content.Write("templates/bad.json", R"({"$kind": "template", "name": "Bad",
        "children": [{"name": "Label", "components": [{"$type": "TextValueScroller", "m_text": "Label",
                                                       "m_mask": "+{0"}, {"$type": "Text", "m_text": "old"}]}]})");
    engine::SceneObject& label = *Build("templates/bad").Find("Label");
    // The format error does not leave the call: the label logs it and keeps its text, and the sum
    // still grows to 3.
    label.GetComponent<TextValueScroller>()->Increase(3.0f);
    EXPECT_EQ(label.GetComponent<engine::Text>()->GetText(), "old");
    EXPECT_TRUE(log.Contains("the mask cannot show the value"));
    EXPECT_EQ(label.GetComponent<TextValueScroller>()->CurrentValue(), 3.0f);
}

TEST_F(LabelFixture, AWorldTextScrollerCarriesItsLabel) {
    // The panel's reference names the child object, and what it gets is the TextValueScroller
    // found there.
    content.Write("templates/world.json", R"({"$kind": "template", "name": "World",
        "components": [{"$type": "WorldTextScroller", "m_valueScroller": "Label"}],
        "children": [{"name": "Label", "components": [{"$type": "TextValueScroller", "m_text": "Label"},
                                                      {"$type": "Text"}]}]})");
    engine::SceneObject& root = Build("templates/world");
    auto* panel = root.GetComponent<WorldTextScroller>();
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->ValueScroller(), nullptr);
    panel->ValueScroller()->Increase(12.0f);
    EXPECT_EQ(TextOf(root, "Label"), "+12");
}

TEST_F(LabelFixture, ANumberPanelFliesOneLabelPerIncreaseAndSumsThemAsTheyLand) {
    // The copies take 0.25 s to show, which is four frames of this fixture.
    content.Write("templates/amount.json", R"({"$kind": "template", "name": "Amount",
        "components": [{"$type": "ScaleUIAnimator", "m_showDuration": 0.25}, {"$type": "Text"}]})");
    content.Write("templates/numbers.json", R"({"$kind": "template", "name": "Numbers",
        "components": [{"$type": "NumberPanel", "m_text": "Sum", "m_amountTextPrefab": "templates/amount",
                        "m_autoHide": true}],
        "children": [{"name": "Sum", "components": [{"$type": "Text"}]}]})");
    engine::SceneObject& root = Build("templates/numbers");
    auto* panel = root.GetComponent<NumberPanel>();
    ASSERT_NE(panel, nullptr);

    panel->Increase(5);
    EXPECT_FALSE(panel->IsHidden());
    ASSERT_EQ(root.Children().size(), 2u);
    // The new copy is put before the other children, so the front child is the latest increase.
    // The pointer is good only while that copy lives.
    engine::SceneObject* first = root.Children().front().get();
    EXPECT_EQ(first->Name(), "Amount");
    EXPECT_EQ(first->GetComponent<engine::Text>()->GetText(), "+5");
    panel->Increase(2);
    // Each copy shows its own amount. They are not added up until they land.
    EXPECT_EQ(root.Children().front()->GetComponent<engine::Text>()->GetText(), "+2");
    EXPECT_EQ(TextOf(root, "Sum"), "");
    // The sum stays at 0 while the labels are in the air.
    EXPECT_EQ(panel->CurrentValue(), 0);

    Frames(5);  // the shows end
    for (const auto& line : log.Lines())
        printf("LOG %s\n", line.Text.c_str());
    // Five frames are past the 0.25 s of the show, so both amounts have landed: 5 + 2 = 7.
    EXPECT_EQ(panel->CurrentValue(), 7);
    EXPECT_EQ(TextOf(root, "Sum"), "+7");
    // The two copies are still there beside the Sum label; they are removed a little after
    // landing.
    EXPECT_EQ(root.Children().size(), 3u);
    Frames(5);  // 0.3 s later the copies go
    EXPECT_EQ(root.Children().size(), 1u);
    Frames(8);
    EXPECT_TRUE(panel->IsHidden());
    // Hiding clears the sum here as well, so the next increase counts from 0.
    EXPECT_EQ(panel->CurrentValue(), 0);
    EXPECT_EQ(TextOf(root, "Sum"), "");
}

TEST_F(LabelFixture, ANumberPanelWithoutItsTemplateSaysSoAndCountsNothing) {
    // The content leaves out m_amountTextPrefab, so the panel has nothing to make its copies from.
    content.Write("templates/numbers.json", R"({"$kind": "template", "name": "Numbers",
        "components": [{"$type": "NumberPanel", "m_text": "Sum"}],
        "children": [{"name": "Sum", "components": [{"$type": "Text"}]}]})");
    engine::SceneObject& root = Build("templates/numbers");
    auto* panel = root.GetComponent<NumberPanel>();
    ASSERT_NE(panel, nullptr);
    panel->Increase(5);
    Frames(5);
    // An amount counts when its copy lands. With no copy made, the sum stays at 0 and Sum remains
    // the only child.
    EXPECT_EQ(panel->CurrentValue(), 0);
    EXPECT_EQ(root.Children().size(), 1u);
    EXPECT_TRUE(log.Contains("the amount template '' is missing"));
}

}  // namespace
}  // namespace Quellar::Scripts
