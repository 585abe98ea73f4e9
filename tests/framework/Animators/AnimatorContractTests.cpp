// The show/hide contract: delays, state, the one switch, sets, queues, the reverse animator, destruction.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ContentFolder.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/base/NamedMethods.h"
#include "engine/data/TypeRegistry.h"
#include "engine/di/Container.h"
#include "framework/Animators/AnimatorFixture.h"
#include "framework/Animators/AnimatorsExtension.h"
#include "framework/Animators/AnimatorsRegistration.h"
#include "framework/Animators/QueueAnimator.h"
#include "framework/Animators/ReverseBehaviourAnimator.h"
#include "framework/Animators/SetActiveAnimator.h"
#include "framework/Animators/SetAnimator.h"
#include "framework/Audio/AudioController.h"
#include "framework/Controllers/LogController.h"
#include "framework/Controllers/StateController.h"

namespace Corvane {
namespace {

using testing::AnimatorTest;
using testing::Journal;
using testing::JournalAnimator;

// The four flag pairs cover show and hide, animated and immediate. The journal is compared twice:
// before a frame has run, which shows what happened inside the call itself, and again once an
// animation has had time to end.
TEST_F(AnimatorTest, SetElementStatePicksTheOperationAndImmediateOnesReportAtOnce) {
    struct Case {
        bool State;
        bool Animate;
        Journal AtOnce;
        AnimatorState StateAfterCall;
        // The whole journal after the run, not just what the run added, so an animated row starts
        // with its AtOnce entry again.
        Journal AfterRun;
    };
    // JournalAnimator writes from ShowCallback and HideCallback, and the immediate operations do
    // not go through them. That is why the rows with Animate false hold nothing but "done".
    const Case cases[] = {
        {true, true, {"a show"}, AnimatorState::Showed, {"a show", "a shown", "done"}},
        {true, false, {"done"}, AnimatorState::Showed, {"done"}},
        {false, true, {"a hide"}, AnimatorState::Hidden, {"a hide", "a hidden", "done"}},
        {false, false, {"done"}, AnimatorState::Hidden, {"done"}},
    };
    for (const Case& c : cases) {
        // std::to_string turns a bool into 1 or 0, so a failure in the second row is traced as
        // "1/0".
        SCOPED_TRACE(std::to_string(c.State) + "/" + std::to_string(c.Animate));
        journal.clear();
        JournalAnimator& a = Journaled("a");
        AnimatorsExtension::SetElementState(a, c.State, c.Animate, Note("done"));
        EXPECT_EQ(journal, c.AtOnce);
        EXPECT_EQ(a.Context().State, c.StateAfterCall);
        // Twice the default duration of 0.1 s, so an animated row has reported and leaves nothing
        // to write into the next row's journal.
        Run(0.2);
        EXPECT_EQ(journal, c.AfterRun);
    }
}

TEST_F(AnimatorTest, AnAuthoredDelayWinsOverTheArgument) {
    struct Case {
        float Authored;
        float Argument;
        double Expected;
    };
    // An authored delay of zero counts as not set. The first case waits its authored 0.5 s
    // although the argument says 1.0; the second has 0.0 authored and waits the argument's 1.0 s.
    for (const Case& c : {Case{0.5f, 1.0f, 0.5}, Case{0.0f, 1.0f, 1.0}}) {
        journal.clear();
        JournalAnimator& a = Journaled("a");
        a.SetShowDelay(c.Authored);
        a.Show(nullptr, c.Argument);
        // While the delay runs the immediate hide has left the element hidden.
        EXPECT_EQ(a.Context().State, AnimatorState::Hidden);
        // Run rounds to whole frames of 0.01 s. For an expected 0.5 this is 47 frames, three short
        // of the delay; the five frames below end at 0.52 s, past the delay but before the 0.1 s
        // animation is over.
        Run(c.Expected - 0.03);
        EXPECT_TRUE(journal.empty()) << c.Authored;
        Run(0.05);
        EXPECT_EQ(journal, Journal{"a show"}) << c.Authored;
        EXPECT_EQ(a.Context().State, AnimatorState::Showed);
        // Lets the show finish. Otherwise its "a shown" would land in the next case's journal,
        // which has to stay empty while that delay runs.
        Run(0.2);
    }
}

TEST_F(AnimatorTest, TheStateIsShowedWhenTheShowStartsAndTheEndComesOnlyThroughTheCallback) {
    // A duration of a full second keeps the start and the end of the animation far apart, so a
    // state set at the start cannot be mistaken for one set at the end.
    JournalAnimator& a = Journaled("a", 1.0f);
    a.Show(Note("done"), 0.0f);
    EXPECT_EQ(a.Context().State, AnimatorState::Showed);
    EXPECT_EQ(journal, Journal{"a show"});
    Run(1.1);
    EXPECT_EQ(journal, (Journal{"a show", "a shown", "done"}));
    a.Hide(nullptr, 0.3f);
    EXPECT_EQ(a.Context().State, AnimatorState::WaitingToHide);
    Run(0.35);
    // The delay ended at 0.3 s but the hide itself takes another second. Hidden therefore means
    // that the hide has begun, and code that needs its end has to wait for the callback.
    EXPECT_EQ(a.Context().State, AnimatorState::Hidden);
}

// The two calls overlap: the hide starts at once and ends after 0.1 s, while the show's delay
// keeps counting from its own call and fires at 0.5 s. The later request does not win, and the
// element ends up shown.
TEST_F(AnimatorTest, AHideDoesNotStopAShowWaitingForItsDelay) {
    JournalAnimator& a = Journaled("a");
    a.Show(Note("shown"), 0.5f);
    a.Hide(Note("hidden"), 0.0f);
    EXPECT_EQ((Journal{"a hide"}), journal);
    Run(0.6);
    EXPECT_EQ((Journal{"a hide", "a hidden", "hidden", "a show"}), journal);
    EXPECT_EQ(a.Context().State, AnimatorState::Showed);
    Run(0.2);
    // The caller's callback runs after the animator's own "a shown", so it is the last entry.
    EXPECT_EQ(journal.back(), "shown");
}

TEST_F(AnimatorTest, KillStopsTheWaitingDelayAndAShowKillsAWaitingHide) {
    JournalAnimator& a = Journaled("a");
    a.Show(nullptr, 0.5f);
    a.Kill();
    // Kill does not put back an earlier state. Hidden is what the delayed Show had already set
    // through its immediate hide.
    EXPECT_EQ(a.Context().State, AnimatorState::Hidden);
    a.Hide(nullptr, 0.5f);
    a.Show(nullptr, 1.0f);  // its immediate hide kills the waiting hide
    // Long enough for both 0.5 s delays to have fired had they survived. The remaining show starts
    // at 1.0 s and ends at 1.1 s, so a leftover hide would put "a hide" ahead of it.
    Run(1.2);
    EXPECT_EQ((Journal{"a show", "a shown"}), journal);
}

// A set reports when its children have, so with no children it has to report by itself or the
// caller would wait forever. No frame is run in this test, which proves that the four callbacks
// come from inside the calls.
TEST_F(AnimatorTest, ASetWithNoChildrenReportsWithinTheShowCall) {
    SetAnimator& set = Make<SetAnimator>("set");
    set.Show(Note("shown"), 0.0f);
    EXPECT_EQ(journal, Journal{"shown"});
    set.Hide(Note("hidden"), 0.0f);
    set.ShowImmediately(Note("now shown"));
    set.HideImmediately(Note("now hidden"));
    EXPECT_EQ((Journal{"shown", "hidden", "now shown", "now hidden"}), journal);
}

TEST_F(AnimatorTest, ASetReportsAfterItsLastChildAndAgainOnAnExtraReport) {
    SetAnimator& set = Make<SetAnimator>("set");
    std::vector<JournalAnimator*> children;
    for (const char* name : {"a", "b", "c"}) {
        JournalAnimator& child = Journaled(name);
        // Manual children hold their report until FinishShow or FinishHide, so the test picks the
        // order in which the set hears from them.
        child.Manual = true;
        set.AddChild(child);
        children.push_back(&child);
    }
    set.Show(Note("set shown"), 0.0f);
    EXPECT_EQ((Journal{"a show", "b show", "c show"}), journal);
    EXPECT_EQ(set.Context().State, AnimatorState::Showed);
    // The children finish in the order c, a, b. Two reports out of three leave "a shown" as the
    // last entry, and the third brings the set's callback, whichever child it comes from.
    children[2]->FinishShow();
    children[0]->FinishShow();
    EXPECT_EQ(journal.back(), "a shown");
    children[1]->FinishShow();
    EXPECT_EQ(journal.back(), "set shown");
    journal.clear();
    set.Hide(Note("set hidden"), 0.0f);
    for (JournalAnimator* child : children) {
        child->FinishHide();
    }
    EXPECT_EQ((Journal{"a hide", "b hide", "c hide", "a hidden", "b hidden", "c hidden", "set hidden"}),
              journal);
}

TEST_F(AnimatorTest, ASetCountsEveryReportSoAFourthReportCallsItsCallbackAgain) {
    SetAnimator& set = Make<SetAnimator>("set");
    std::vector<JournalAnimator*> children;
    for (const char* name : {"a", "b", "c"}) {
        JournalAnimator& child = Journaled(name);
        child.Manual = true;
        set.AddChild(child);
        children.push_back(&child);
    }
    int reports = 0;
    set.Hide([&reports] { ++reports; }, 0.0f);
    // Copied before the loop, because FinishHide moves the pending action out and leaves it empty.
    // The copy is what lets the same child report twice.
    Action first = children[0]->PendingHide;
    for (JournalAnimator* child : children) {
        child->FinishHide();
    }
    EXPECT_EQ(reports, 1);
    // The count stays at three after the callback has run instead of going back to zero, so a
    // further report finds the set complete and calls the callback again. A caller must be ready
    // for more than one call.
    EXPECT_EQ(set.HideCompletedActions(), 3);
    first();  // the first child reports a second time
    EXPECT_EQ(reports, 2);
}

TEST_F(AnimatorTest, ASetsDelayComesFirstAndChildrenStaggerByTheirOwnDelays) {
    SetAnimator& set = Make<SetAnimator>("set");
    set.SetShowDelay(0.2f);
    JournalAnimator& a = Journaled("a");
    JournalAnimator& b = Journaled("b");
    b.SetShowDelay(0.3f);
    set.AddChild(a);
    set.AddChild(b);
    // The set's authored 0.2 s replaces the 5.0 given here. From then on child a runs from 0.2 to
    // 0.3 s, and b, after its own 0.3 s delay, from 0.5 to 0.6 s; the set reports after b.
    set.Show(Note("set shown"), 5.0f);
    // A set's immediate hide leaves its own state alone.
    EXPECT_EQ(set.Context().State, AnimatorState::WaitingToShow);
    // The checks fall at 0.25, 0.60 and 0.70 s of the set's time: a has started, then b has
    // started but not ended, then both are done.
    Run(0.25);
    EXPECT_EQ(journal, Journal{"a show"});
    Run(0.35);
    EXPECT_EQ((Journal{"a show", "a shown", "b show"}), journal);
    Run(0.1);
    EXPECT_EQ((Journal{"a show", "a shown", "b show", "b shown", "set shown"}), journal);
}

TEST_F(AnimatorTest, ASetsKillStopsItsChildrenAndChildrenCanBeFoundAndRemovedByClass) {
    SetAnimator& set = Make<SetAnimator>("set");
    JournalAnimator& a = Journaled("a");
    SetAnimator& inner = Make<SetAnimator>("inner");
    JournalAnimator& b = Journaled("b");
    set.AddChild(a);
    set.AddChild(inner);
    set.AddChild(b);
    // Get goes by type and keeps the order in which children were added, so the inner set between
    // a and b is left out.
    EXPECT_EQ(set.Get<JournalAnimator>(), (std::vector<JournalAnimator*>{&a, &b}));
    a.SetShowDelay(0.5f);
    set.Show(nullptr, 0.0f);
    // At this moment a is still waiting and b has begun. The kill drops a's delay, but b's finish
    // is a tween that JournalAnimator made for itself, and "b shown" still arrives.
    set.Kill();
    Run(0.7);
    EXPECT_EQ((Journal{"b show", "b shown"}), journal);  // a's waiting show was killed
    std::vector<std::string> removed;
    // The callback gets each removed child by reference, so its name can still be read. The inner
    // set is of another class and stays in the list.
    set.RemoveAll<JournalAnimator>([&removed](JournalAnimator& child) { removed.push_back(child.Name); });
    EXPECT_EQ(removed, (std::vector<std::string>{"a", "b"}));
    ASSERT_EQ(set.Children().size(), 1u);
    EXPECT_EQ(set.Children()[0].Get(), &inner);
    set.RemoveChild(inner);
    EXPECT_TRUE(set.Children().empty());
}

TEST_F(AnimatorTest, AQueueShowsInOrderAndHidesInReverseEachAfterThePreviousReports) {
    struct Case {
        bool Reverse;
        Journal Hides;
    };
    // The children are added as a, b, c in both cases. With the flag on, the hide walks from c
    // back to a; with it off, it repeats the show order.
    for (const Case& c : {Case{true, {"c hide", "c hidden", "b hide", "b hidden", "a hide", "a hidden"}},
                          Case{false, {"a hide", "a hidden", "b hide", "b hidden", "c hide", "c hidden"}}}) {
        journal.clear();
        QueueAnimator& queue = Make<QueueAnimator>("queue");
        queue.SetReverseOnHide(c.Reverse);
        for (const char* name : {"a", "b", "c"}) {
            queue.AddChild(Journaled(name));
        }
        std::vector<std::string> perElement;
        // This overload takes two callbacks: the first gets the element that has just been shown,
        // the second runs once at the end of the queue.
        queue.Show([&perElement](AnimatorElement& e) { perElement.push_back(e.GetObject().Name()); },
                   Note("queue shown"), 0.0f);
        // Adding the listener after Show is still in time, because the first element reports 0.1 s
        // later.
        queue.PerObjectShowEvent().AddListener([this] { journal.push_back("event"); });
        EXPECT_EQ(journal, Journal{"a show"});
        // Three elements of 0.1 s one after another take about 0.3 s, and the rest is slack for
        // frame rounding.
        Run(0.35);
        EXPECT_EQ((Journal{"a show", "a shown", "event", "b show", "b shown", "event", "c show", "c shown",
                           "event", "queue shown"}),
                  journal);
        EXPECT_EQ(perElement, (std::vector<std::string>{"a", "b", "c"}));
        journal.clear();
        queue.Hide(Note("queue hidden"), 0.0f);
        // The hide pass raises no "event": the listener belongs to the per-element show event.
        Run(0.35);
        Journal expected = c.Hides;
        expected.push_back("queue hidden");
        EXPECT_EQ(journal, expected) << c.Reverse;
    }
}

TEST_F(AnimatorTest, AQueueWithNoChildrenReportsOnceAndStartsNothing) {
    QueueAnimator& queue = Make<QueueAnimator>("queue");
    // Counters rather than journal entries, so that a second report would show up as 2. The run
    // gives a late one time to arrive.
    int shown = 0;
    int hidden = 0;
    queue.Show([&shown] { ++shown; }, 0.0f);
    queue.Hide([&hidden] { ++hidden; }, 0.0f);
    Run(0.1);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(hidden, 1);
}

TEST_F(AnimatorTest, AQueueGoesOnPastAChildThatReportsWithinItsOwnShow) {
    QueueAnimator& queue = Make<QueueAnimator>("queue");
    queue.AddChild(Make<SetAnimator>("empty"));  // reports within its Show
    queue.AddChild(Journaled("b"));
    queue.Show(Note("queue shown"), 0.0f);
    // The empty set reports before its Show returns, and the queue moves on to b within the same
    // call, with no frame in between.
    EXPECT_EQ(journal, Journal{"b show"});
    Run(0.15);
    EXPECT_EQ((Journal{"b show", "b shown", "queue shown"}), journal);
}

TEST_F(AnimatorTest, AHideDuringAShowQueueIsAdvancedByTheNextShowReport) {
    QueueAnimator& queue = Make<QueueAnimator>("queue");
    std::vector<JournalAnimator*> children;
    for (const char* name : {"a", "b", "c"}) {
        JournalAnimator& child = Journaled(name);
        child.Manual = true;
        queue.AddChild(child);
        children.push_back(&child);
    }
    queue.Show(Note("queue shown"), 0.0f);
    // The hide does not wait for the show pass or cancel the report still due from a. Both passes
    // move the same queue forward, so whichever child reports next triggers the next step of the
    // current pass.
    queue.Hide(Note("queue hidden"), 0.0f);  // starts the hide pass: c first
    EXPECT_EQ((Journal{"a show", "c hide"}), journal);
    // c has not reported its hide yet, but a's late show report counts as the step forward. b is
    // therefore told to hide, and its show does not start.
    children[0]->FinishShow();  // advances the hide pass, so b's hide starts early
    EXPECT_EQ((Journal{"a show", "c hide", "a shown", "b hide"}), journal);
}

TEST_F(AnimatorTest, AQueuesImmediateHideGoesInReverseAndItsImmediateShowInOrder) {
    QueueAnimator& queue = Make<QueueAnimator>("queue");
    std::vector<std::string> order;
    // Journals the immediate operations, which JournalAnimator leaves unrecorded. Order has to be
    // set before the queue calls a child, since both overrides write through it without a check.
    struct Recorder : BaseAnimator {
        std::vector<std::string>* Order = nullptr;
        AnimatorElement& ShowImmediately(Action callback) override {
            Order->push_back(GetObject().Name() + " up");
            // The call is noted first and the work left to BaseAnimator, so recording does not
            // replace the normal behaviour.
            return BaseAnimator::ShowImmediately(std::move(callback));
        }
        AnimatorElement& HideImmediately(Action callback) override {
            Order->push_back(GetObject().Name() + " down");
            return BaseAnimator::HideImmediately(std::move(callback));
        }
    };
    for (const char* name : {"a", "b"}) {
        Make<Recorder>(name).Order = &order;
        queue.AddChild(*scene.Find(name)->GetComponent<Recorder>());
    }
    int reports = 0;
    queue.ShowImmediately([&reports] { ++reports; });
    queue.HideImmediately([&reports] { ++reports; });
    EXPECT_EQ(order, (std::vector<std::string>{"a up", "b up", "b down", "a down"}));
    // One report for each call on the queue, not for each child: two children and two calls would
    // otherwise make four.
    EXPECT_EQ(reports, 2);
}

TEST_F(AnimatorTest, AReverseAnimatorSnapsItsTargetShownThenHidesItAnimated) {
    ReverseBehaviourAnimator& reverse = Make<ReverseBehaviourAnimator>("reverse");
    JournalAnimator& target = Journaled("t");
    reverse.SetTarget(target);
    // Showing the reverse animator animates the target's hide. The snap to shown beforehand is an
    // immediate operation and so leaves no entry, and the reverse animator's own callback waits
    // for the target's "t hidden".
    reverse.Show(Note("reverse shown"), 0.0f);
    EXPECT_EQ(target.Context().State, AnimatorState::Hidden);
    EXPECT_EQ(reverse.Context().State, AnimatorState::Showed);
    Run(0.15);
    EXPECT_EQ((Journal{"t hide", "t hidden", "reverse shown"}), journal);
    journal.clear();
    reverse.Hide(Note("reverse hidden"), 0.0f);
    Run(0.15);
    EXPECT_EQ((Journal{"t show", "t shown", "reverse hidden"}), journal);
    // The immediate operations hand back the target, not the reverse animator, so calls chained
    // onto the result act on the target.
    EXPECT_EQ(&reverse.ShowImmediately(nullptr), &target);
    EXPECT_EQ(target.Context().State, AnimatorState::Hidden);
    EXPECT_EQ(&reverse.HideImmediately(nullptr), &target);
    EXPECT_EQ(target.Context().State, AnimatorState::Showed);
    EXPECT_EQ(reverse.Context().State, AnimatorState::Hidden);
}

TEST_F(AnimatorTest, ACallbackThatShowsAgainFromInsideADelayedHideIsSafe) {
    SetAnimator& set = Make<SetAnimator>("set");
    int shows = 0;
    // The empty set reports within the hide's delayed step; showing again kills that very sequence.
    set.Hide([&set, &shows] { set.Show([&shows] { ++shows; }, 0.2f); }, 0.1f);
    // The hide's step runs at 0.1 s and its callback asks for a show 0.2 s later, due at 0.3 s. At
    // 0.15 s that show is still waiting.
    Run(0.15);
    EXPECT_EQ(shows, 0);
    // The hide's step ends by setting its state after its callback ran.
    EXPECT_EQ(set.Context().State, AnimatorState::Hidden);
    Run(0.3);
    EXPECT_EQ(shows, 1);
    EXPECT_EQ(set.Context().State, AnimatorState::Showed);

    // An animator whose immediate hide kills its delay: the show kills the hide's own running sequence.
    SetActiveAnimator& active = Make<SetActiveAnimator>("active");
    active.SetTarget(Make<SetAnimator>("thing").GetObject());
    active.Hide([&active, &shows] { active.Show([&shows] { ++shows; }, 0.2f); }, 0.1f);
    // Same timing as above: hide at 0.1 s, show at 0.3 s. The show comes last, so the object must
    // end up active.
    Run(0.4);
    EXPECT_EQ(shows, 2);
    EXPECT_TRUE(scene.Find("thing")->ActiveSelf());
}

TEST_F(AnimatorTest, NothingActsOnADestroyedAnimator) {
    // A delayed show of a destroyed animator never starts.
    JournalAnimator& delayed = Journaled("delayed");
    delayed.Show(Note("delayed shown"), 0.2f);
    delayed.GetObject().Destroy();
    // A set destroyed before its child reports does not report.
    SetAnimator& set = Make<SetAnimator>("set");
    // The child sits on an object of its own and not under the set, so it outlives the set and can
    // still report to it.
    JournalAnimator& child = Journaled("child");
    child.Manual = true;
    set.AddChild(child);
    set.Show(Note("set shown"), 0.0f);
    set.GetObject().Destroy();
    // A queue destroyed mid-way starts no further child.
    QueueAnimator& queue = Make<QueueAnimator>("queue");
    queue.AddChild(Journaled("first"));
    queue.AddChild(Journaled("second"));
    queue.Show(Note("queue shown"), 0.0f);
    // "first" is already running and finishes by its own tween, which explains "first shown" in
    // the journal. Its report finds no queue to start "second".
    queue.GetObject().Destroy();
    Run(0.5);
    // Called after the run, when the set is long gone: the child still writes its own entry, but
    // "set shown" must not follow.
    child.FinishShow();
    EXPECT_EQ((Journal{"child show", "first show", "first shown", "child shown"}), journal);
}

TEST_F(AnimatorTest, ANullCallbackIsSkippedEverywhere) {
    SetAnimator& set = Make<SetAnimator>("set");
    set.AddChild(Journaled("a"));
    QueueAnimator& queue = Make<QueueAnimator>("queue");
    queue.AddChild(Journaled("b"));
    // The casts give the list one element type, so the set and the queue go through the same calls
    // by way of their common base.
    for (AnimatorElement* e : {static_cast<AnimatorElement*>(&set), static_cast<AnimatorElement*>(&queue)}) {
        e->Show(nullptr, 0.0f);
        e->Hide(nullptr, 0.1f);
        e->ShowImmediately(nullptr);
        e->HideImmediately(nullptr);
    }
    // Gives the delayed and animated parts time to end, so that null callbacks are met there too
    // and not just inside the calls.
    Run(0.5);
    EXPECT_EQ(set.Context().State, AnimatorState::Hidden);
}

TEST_F(AnimatorTest, ShowAndHideSoundsPlayAsUiSoundsWhenTheAnimationStarts) {
    engine::Container::RegisterBindable<LogController>();
    engine::Container::RegisterBindable<StateController>();
    engine::Container::RegisterBindable<AudioController>();
    engine::Container container(nullptr, "Scene");
    engine::SceneObject& services = scene.CreateObject("Services");
    services.SetActive(false);
    container.BindInstance(services.AddComponent<LogController>());
    container.BindInstance(services.AddComponent<StateController>());
    container.BindInstance(services.AddComponent<AudioController>());
    container.Start();
    JournalAnimator& a = Journaled("a");
    a.ShowSoundNames() = {"Pop", "Ding"};
    a.ShowSoundGroups() = {"Clicks"};
    a.HideSoundNames() = {"Swoosh"};
    // The animator was added straight to the scene, so the container has to be given it
    // explicitly. This happens before the first Show, as the sounds go through the bound audio
    // controller.
    container.InjectComponent(a);
    // There are no clips to play, so each request leaves a log line with the missing name in
    // quotes, and that serves as the record. The prefix is 9 characters long: in "No clip 'Pop'"
    // the name starts at 9, the closing quote is at 12, and substr takes 3 characters.
    const auto played = [this] {
        std::vector<std::string> names;
        for (const auto& line : logs.Lines()) {
            const size_t at = line.Text.find("No clip '");
            if (at != std::string::npos) {
                names.push_back(line.Text.substr(at + 9, line.Text.find('\'', at + 9) - at - 9));
            }
        }
        return names;
    };
    a.Show(nullptr, 0.2f);
    // The sound waits for the delay along with the animation. The immediate hide inside Show has
    // already happened and must not have asked for "Swoosh".
    EXPECT_TRUE(played().empty());
    Run(0.25);
    // Names come before groups, each in the order they were listed.
    EXPECT_EQ(played(), (std::vector<std::string>{"Pop", "Ding", "Clicks"}));
    a.Hide(nullptr, 0.0f);
    EXPECT_EQ(played(), (std::vector<std::string>{"Pop", "Ding", "Clicks", "Swoosh"}));
    EXPECT_EQ(journal, (Journal{"a show", "a hide"}));
}

TEST(AnimatorContent, TemplatesAuthorSetsAndQueuesAndEventsCallTheParamlessOperations) {
    engine::testing::ContentFolder content;
    content.Write("templates/panel.json", R"({
        "$kind": "template",
        "name": "Panel",
        "components": [{"$type": "QueueAnimator", "m_showDelay": 0.25, "m_showEasing": "OutQuad",
                        "m_elementShowSoundNames": ["Pop"], "m_reverseOnHide": false,
                        "m_childElements": ["A", "B"]}],
        "children": [{"name": "A", "components": [{"$type": "SetAnimator", "m_hideEasing": "Linear"}]},
                     {"name": "B", "components": [{"$type": "ReverseBehaviourAnimator", "m_target": "A"}]}]
    })");
    engine::TypeRegistry types;
    // The types have to be registered before the template is loaded, because the components are
    // looked up by their "$type" names.
    RegisterAnimatorTypes(types);
    engine::ScopedLogCapture log;
    engine::AssetDatabase assets(content.Root(), &types);
    engine::Scene scene;
    engine::Container container;
    engine::SceneObject& panel =
        engine::Instantiate(assets.Load<engine::ObjectTemplate>("templates/panel"), container, scene);
    auto* queue = panel.GetComponent<QueueAnimator>();
    ASSERT_NE(queue, nullptr);
    // 0.25 has an exact binary form, so comparing floats with == is reliable here.
    EXPECT_EQ(queue->ShowDelay(), 0.25f);
    EXPECT_EQ(queue->ShowEasing(), engine::Ease::OutQuad);
    EXPECT_FALSE(queue->ReverseOnHide());
    EXPECT_EQ(queue->ShowSoundNames(), std::vector<std::string>{"Pop"});
    ASSERT_EQ(queue->Children().size(), 2u);
    auto* a = panel.Find("A")->GetComponent<SetAnimator>();
    // The template lists children by object name, and loading turns "A" into the animator found on
    // that object. The reverse animator's target is resolved the same way.
    EXPECT_EQ(queue->Children()[0].Get(), a);
    EXPECT_EQ(a->HideEasing(), engine::Ease::Linear);
    // Only the hide easing is authored for A, so this is the default and shows that one field does
    // not affect the other.
    EXPECT_EQ(a->ShowEasing(), engine::Ease::OutBack);
    EXPECT_EQ(panel.Find("B")->GetComponent<ReverseBehaviourAnimator>()->Target(), a);

    engine::NamedMethods::Shared().Invoke("QueueAnimator", "ShowParamless", queue, {});
    EXPECT_EQ(queue->Context().State, AnimatorState::WaitingToShow);  // waits for its authored delay
    // 30 frames of 0.01 s make 0.3 s, just past the authored 0.25 s.
    scene.Run(30, 0.01);
    EXPECT_EQ(queue->Context().State, AnimatorState::Showed);
    engine::NamedMethods::Shared().Invoke("QueueAnimator", "HideImmediatelyParamless", queue, {});
    EXPECT_EQ(queue->Context().State, AnimatorState::Showed);  // a queue's immediate hide leaves its state
}

TEST(AnimatorContent, AnUnknownEaseNameIsRefusedAtItsField) {
    engine::testing::ContentFolder content;
    content.Write("templates/bad.json", R"({"$kind": "template",
        "components": [{"$type": "SetAnimator", "m_showEasing": "Wobbly"}]})");
    engine::TypeRegistry types;
    RegisterAnimatorTypes(types);
    engine::ScopedLogCapture log;
    engine::AssetDatabase assets(content.Root(), &types);
    try {
        assets.Load<engine::ObjectTemplate>("templates/bad");
        FAIL() << "loaded";
    } catch (const std::exception& e) {
        // The message has to lead an author to the exact field: the path names the first
        // component, index 0, and the key with the bad value.
        EXPECT_NE(std::string(e.what()).find("/components/0/m_showEasing"), std::string::npos) << e.what();
    }
}

TEST_F(AnimatorTest, AQueueRunsItsAuthoredPerElementCallsBeforeItsCodeListeners) {
    // The authored call below names its class and method as strings, so the test's own animator
    // must be registered before it can be found.
    RegisterParamlessMethods<JournalAnimator>();
    QueueAnimator& queue = Make<QueueAnimator>("queue");
    for (const char* name : {"a", "b"}) {
        queue.AddChild(Journaled(name));
    }
    // With 10 s to run, the marker cannot finish within the 0.25 s of the test, so it adds "marker
    // show" but no "marker shown".
    JournalAnimator& marker = Journaled("marker", 10.0f);
    queue.PerObjectShowCalls().Add(marker.GetObject(), "JournalAnimator", "ShowParamless");
    queue.PerObjectShowEvent().AddListener([this] { journal.push_back("event"); });
    queue.Show(Note("queue shown"), 0.0f);
    Run(0.25);
    EXPECT_EQ(journal, (Journal{"a show", "a shown", "marker show", "event", "b show", "b shown",
                                "marker show", "event", "queue shown"}));
    // Leaving out the first letter matches both "Error" and "error".
    EXPECT_FALSE(logs.Contains("rror"));
}

}  // namespace
}  // namespace Corvane
