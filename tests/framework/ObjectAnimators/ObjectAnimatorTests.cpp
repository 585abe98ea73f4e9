// The object animators: the scale member, delays, the queue's order and the sequence's completion.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/tween/Tweens.h"
#include "framework/Animators/AnimatorWorld.h"
#include "framework/ObjectAnimators/ObjectAnimatorQueue.h"
#include "framework/ObjectAnimators/ObjectAnimatorSequence.h"
#include "framework/ObjectAnimators/ObjectAnimatorsRegistration.h"
#include "framework/ObjectAnimators/ScaleObjectAnimator.h"

namespace Corvane {
namespace {

using Journal = std::vector<std::string>;

/// Writes "<name> play", "<name> played", "<name> stop", "<name> stopped" as its play and stop start and
/// finish, each finishing after its duration.
class JournalObjectAnimator : public BaseObjectAnimator {
public:
    // Not owned. It must be set before the first play or stop, as Start writes through it without
    // a check; Journaled does this for the tests.
    Journal* Log = nullptr;
    void ShowCallback(Action callback) override {
        Start("play", "played", std::move(callback), m_showDuration);
    }
    void HideCallback(Action callback) override {
        Start("stop", "stopped", std::move(callback), m_hideDuration);
    }

private:
    void Start(const char* start, const char* end, Action callback, float duration) {
        // Copied now, so that the delayed entry does not need the object's name later.
        const std::string name = GetObject().Name();
        Log->push_back(name + " " + start);
        // The start entry is written at once and the end entry after the duration. WhileAlive ties
        // the delayed part to this animator, so destroying the object in between leaves a start
        // with no matching end.
        engine::Tweens::DelayedCall(
            GetScene(), duration,
            WhileAlive(*this,
                       [log = Log, what = name + " " + end, callback = std::move(callback)] {
                           // The end entry goes in before the callback runs. A queue may start its
                           // next child from that callback, and the journal must then read "a
                           // played" before "b play".
                           log->push_back(what);
                           Invoke(callback);
                       }),
            this);
    }
};

class ObjectAnimators : public ::testing::Test {
protected:
    // Registered before any test body runs, so that templates passed to Make can name these types.
    ObjectAnimators() { RegisterObjectAnimatorTypes(world.Types); }

    JournalObjectAnimator& Journaled(const std::string& name) {
        auto& a = world.Scene.CreateObject(name).AddComponent<JournalObjectAnimator>();
        a.Log = &journal;
        // Both durations are a short 0.1 s, which the run times in the tests rely on.
        a.SetShowDuration(0.1f);
        a.SetHideDuration(0.1f);
        return a;
    }
    Action Note(const std::string& what) {
        // The action refers to the fixture, so it can be called safely at any time during the test
        // but must not be kept beyond it.
        return [this, what] { journal.push_back(what); };
    }

    Journal journal;  // outlives the scene
    testing::AnimatorWorld world;
};

TEST_F(ObjectAnimators, AScaleAnimatorPlaysToItsResultAndStopsToItsStart) {
    engine::SceneObject& object = world.Make(R"({"$kind": "template", "components": [
        {"$type": "ScaleObjectAnimator", "m_startScale": [0.5, 0.5, 0.5], "m_resultScale": [2, 2, 2],
         "m_showDelay": 0.2}]})");
    auto& scale = *object.GetComponent<ScaleObjectAnimator>();
    scale.Play(Note("played"), 1.0f);
    // Play first stops at once; the authored delay wins over the argument.
    EXPECT_EQ(object.GetTransform().LocalScale(), glm::vec3(0.5f));
    EXPECT_EQ(journal, Journal{});
    // The authored 0.2 s delay and the animation fit into 0.55 s. Had the 1 s argument been used,
    // nothing would have finished yet.
    world.Run(0.55);
    EXPECT_EQ(journal, Journal{"played"});
    EXPECT_EQ(object.GetTransform().LocalScale(), glm::vec3(2.0f));
    scale.Stop(Note("stopped"), 0.0f);
    EXPECT_EQ(journal, Journal{"played"});  // even with no delay the stop starts from a sequence
    world.Run(0.4);
    EXPECT_EQ((Journal{"played", "stopped"}), journal);
    EXPECT_EQ(object.GetTransform().LocalScale(), glm::vec3(0.5f));
    // Completing at once sets the result scale but does not run its callback: "completed" is
    // missing from the journal checked below. Stopping at once does run its callback.
    scale.CompleteImmediately(Note("completed"));
    EXPECT_EQ(object.GetTransform().LocalScale(), glm::vec3(2.0f));
    scale.StopImmediately(Note("stopped at once"));
    EXPECT_EQ((Journal{"played", "stopped", "stopped at once"}), journal);
    EXPECT_EQ(object.GetTransform().LocalScale(), glm::vec3(0.5f));
}

TEST_F(ObjectAnimators, AQueuePlaysAndStopsInListOrderEachAfterThePreviousAndIgnoresItsDelay) {
    auto& queue = world.Scene.CreateObject("Queue").AddComponent<ObjectAnimatorQueue>();
    for (const char* name : {"a", "b", "c"}) {
        queue.AddChild(Journaled(name));
    }
    std::vector<std::string> perElement;
    // Called with each child that plays, which gives the order as the queue itself sees it,
    // separately from the journal.
    queue.SetPlayCallback([&perElement](ObjectAnimator& a) { perElement.push_back(a.GetObject().Name()); });
    // The 5 s delay would keep the journal empty for the whole test if the queue honoured it.
    // Three children of 0.1 s each finish well within the 0.42 s that are run.
    queue.Play(Note("queue played"), 5.0f);
    world.Run(0.02);
    EXPECT_EQ(journal, Journal{"a play"});  // the first child starts at once (from its own sequence)
    world.Run(0.4);
    EXPECT_EQ((Journal{"a play", "a played", "b play", "b played", "c play", "c played", "queue played"}),
              journal);
    EXPECT_EQ(perElement, (std::vector<std::string>{"a", "b", "c"}));
    journal.clear();
    queue.Stop(Note("queue stopped"), 0.0f);
    world.Run(0.5);
    EXPECT_EQ((Journal{"a stop", "a stopped", "b stop", "b stopped", "c stop", "c stopped", "queue stopped"}),
              journal);
}

TEST_F(ObjectAnimators, EmptyQueuesAndSequencesReportOnceAndStartNothing) {
    auto& queue = world.Scene.CreateObject("Queue").AddComponent<ObjectAnimatorQueue>();
    auto& sequence = world.Scene.CreateObject("Sequence").AddComponent<ObjectAnimatorSequence>();
    // The casts give both entries the same pointer type, which the braced list needs in order to
    // be looped over.
    for (ObjectAnimator* a :
         {static_cast<ObjectAnimator*>(&queue), static_cast<ObjectAnimator*>(&sequence)}) {
        a->Play(Note("played"), 0.0f);
        a->Stop(Note("stopped"), 0.0f);
        a->CompleteImmediately(Note("completed"));
        a->StopImmediately(Note("stopped at once"));
    }
    // Time passes before the check so that a late second report would show up as an extra entry.
    world.Run(0.1);
    const Journal once = {"played", "stopped", "completed", "stopped at once"};
    Journal twice = once;
    twice.insert(twice.end(), once.begin(), once.end());
    EXPECT_EQ(journal, twice);
}

TEST_F(ObjectAnimators, ASequencePlaysAllTogetherAndReportsAfterTheLastButNeverForAScaleCompletedAtOnce) {
    auto& sequence = world.Scene.CreateObject("Sequence").AddComponent<ObjectAnimatorSequence>();
    JournalObjectAnimator& a = Journaled("a");
    JournalObjectAnimator& b = Journaled("b");
    // The durations differ so that the end of the sequence can be told from the end of its first
    // child: a finishes after 0.1 s, b after 0.3 s.
    b.SetShowDuration(0.3f);
    sequence.AddChild(a);
    sequence.AddChild(b);
    sequence.Play(Note("sequence played"), 0.0f);
    world.Run(0.02);
    EXPECT_EQ((Journal{"a play", "b play"}), journal);
    world.Run(0.4);
    EXPECT_EQ(journal.back(), "sequence played");
    EXPECT_EQ(sequence.ShowCompletedActions(), 2);
    EXPECT_EQ(sequence.Get<JournalObjectAnimator>().size(), 2u);
    // With both journaled children gone, the scale animator added next is the only one left in the
    // sequence.
    sequence.RemoveChild(a);
    sequence.RemoveChild(b);
    sequence.AddChild(world.Scene.CreateObject("Scale").AddComponent<ScaleObjectAnimator>());
    int completed = 0;
    // The sequence reports when its children have reported. A scale completed at once does not
    // call back, so this count stays at 0, whereas stopping at once reports and gives 1.
    sequence.CompleteImmediately([&completed] { ++completed; });
    int stopped = 0;
    sequence.StopImmediately([&stopped] { ++stopped; });
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(stopped, 1);
}

TEST_F(ObjectAnimators, NothingActsOnADestroyedAnimatorOrQueue) {
    auto& queue = world.Scene.CreateObject("Queue").AddComponent<ObjectAnimatorQueue>();
    queue.AddChild(Journaled("a"));
    queue.AddChild(Journaled("b"));
    queue.Play(Note("queue played"), 0.0f);
    JournalObjectAnimator& late = Journaled("late");
    late.Play(Note("late played"), 0.3f);
    // At 0.05 s the first child has started but not finished its 0.1 s, and the late animator is
    // still inside its 0.3 s delay.
    world.Run(0.05);
    // Only the queue's object goes; its children are separate objects. So a still finishes and
    // writes "a played", but b is not started, and the late animator writes nothing.
    queue.GetObject().Destroy();
    late.GetObject().Destroy();
    world.Run(1.0);
    EXPECT_EQ((Journal{"a play", "a played"}), journal);
}

TEST_F(ObjectAnimators, TemplatesAuthorQueuesOfObjectAnimators) {
    engine::SceneObject& root = world.Make(R"({"$kind": "template",
        "components": [{"$type": "ObjectAnimatorQueue", "m_childElements": ["Door", "Lamp"]}],
        "children": [{"name": "Door", "components": [{"$type": "ScaleObjectAnimator", "m_showDuration": 0.1,
                      "m_showEasing": "Linear"}]},
                     {"name": "Lamp", "components": [{"$type": "ScaleObjectAnimator", "m_showDuration": 0.1,
                      "m_resultScale": [3, 3, 3]}]}]})");
    // The names in m_childElements refer to the root's child objects, and the queue has resolved
    // them to their animators by the time Make returns.
    auto& queue = *root.GetComponent<ObjectAnimatorQueue>();
    ASSERT_EQ(queue.Animators().size(), 2u);
    queue.Play(Note("played"), 0.0f);
    // Two children of 0.1 s one after the other need about 0.2 s, so 0.5 s leaves room for the
    // queue's own report.
    world.Run(0.5);
    EXPECT_EQ(journal, Journal{"played"});
    EXPECT_EQ(root.Find("Lamp")->GetTransform().LocalScale(), glm::vec3(3.0f));
}

}  // namespace
}  // namespace Corvane
