// State machine: entry, trigger latching, exit times, conditions, behaviours and their order, bad input.
#include "engine/anim/Animator.h"
#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "engine/data/Fields.h"
#include "engine/di/Container.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
namespace {

using Log = std::vector<std::string>;

// Appends "enter:" or "exit:", the state name and its tag to a log, so a test can compare the
// whole order of callbacks with one expected list. The tag tells apart several behaviours attached
// to the same state.
class RecordingBehaviour : public StateBehaviour {
public:
    RecordingBehaviour(Log& log, std::string tag = {}) : m_log(log), m_tag(std::move(tag)) {}
    void OnStateEnter(Animator& animator, const std::string& state) override {
        (void)animator;
        m_log.push_back("enter:" + state + m_tag);
    }
    void OnStateExit(Animator& animator, const std::string& state) override {
        (void)animator;
        m_log.push_back("exit:" + state + m_tag);
    }

private:
    // Held by reference, so the log has to stay alive for as long as the animator can still call
    // this behaviour.
    Log& m_log;
    std::string m_tag;
};

// With the default length of 1 and speed of 1, normalised time equals the seconds spent in the
// state, which keeps the step sums in the tests easy to follow.
AnimatorStateDescription State(std::string name, float length = 1.0f, float speed = 1.0f) {
    AnimatorStateDescription s;
    s.Name = std::move(name);
    s.Length = length;
    s.Speed = speed;
    return s;
}

std::vector<AnimatorStateDescription> States(std::initializer_list<const char*> names) {
    std::vector<AnimatorStateDescription> out;
    for (const char* name : names) {
        out.push_back(State(name));
    }
    return out;
}

// The exit time is counted in passes of the state, not in seconds: 1.0 on a state of length 0.5 is
// reached after 0.5 s. Conditions are optional and must hold as well once that time has come.
AnimatorTransition Timed(std::string from, std::string to, float exitTime,
                         std::vector<AnimatorCondition> conditions = {}) {
    AnimatorTransition t;
    t.From = std::move(from);
    t.To = std::move(to);
    t.Conditions = std::move(conditions);
    t.HasExitTime = true;
    t.ExitTime = exitTime;
    return t;
}

// HasExitTime keeps its default here, so the conditions alone decide when the transition is taken.
AnimatorTransition When(std::string from, std::string to, std::vector<AnimatorCondition> conditions) {
    AnimatorTransition t;
    t.From = std::move(from);
    t.To = std::move(to);
    t.Conditions = std::move(conditions);
    return t;
}

AnimatorTransition OnTrigger(std::string from, std::string to, std::string trigger) {
    AnimatorTransition t;
    t.From = std::move(from);
    t.To = std::move(to);
    t.Conditions.push_back({std::move(trigger), AnimatorConditionMode::If, 0.0f});
    return t;
}

// The game's flow: one trigger per state name; the transition screen sits between the views.
AnimatorGraph GameStates() {
    AnimatorGraph g;
    // EntryState gets no trigger because no transition leads back to it; each of the other five
    // states is the target of at least one.
    for (const char* name :
         {"LoadingScreenState", "MainState", "SublevelState", "ViewTransitionState", "WinState"}) {
        g.Parameters.push_back({name, AnimatorParameterType::Trigger, 0.0f});
    }
    for (const char* name : {"EntryState", "LoadingScreenState", "MainState", "SublevelState",
                             "ViewTransitionState", "WinState"}) {
        g.States.push_back(State(name));
    }
    g.EntryState = "EntryState";
    // MainState and SublevelState can't be reached from every state: their triggers are tested
    // only in LoadingScreenState or ViewTransitionState. A MainState trigger set while in WinState
    // therefore stays latched until the view transition has been entered.
    g.Transitions = {
        OnTrigger(AnimatorGraph::AnyState, "ViewTransitionState", "ViewTransitionState"),
        OnTrigger(AnimatorGraph::AnyState, "WinState", "WinState"),
        OnTrigger("EntryState", "LoadingScreenState", "LoadingScreenState"),
        OnTrigger("LoadingScreenState", "MainState", "MainState"),
        OnTrigger("ViewTransitionState", "MainState", "MainState"),
        OnTrigger("ViewTransitionState", "SublevelState", "SublevelState"),
    };
    return g;
}

// Holds one scene with one animator. Tests that only need the plain recorders call Use; those that
// attach their own behaviours set a graph on the ready-made animator instead, so that no extra
// lines land in the log.
class AnimatorTest : public ::testing::Test {
protected:
    /// A fresh animator running `graph` (the previous one is destroyed), with a recording behaviour on
    /// every state.
    Animator& Use(AnimatorGraph graph) {
        // The zero-length step lets the scene deal with the destroyed object without moving time
        // on. Destroying an animator that is in a state logs no exit, which the re-entry test
        // relies on: its second round expects the log to start with "enter:A".
        animator->GetObject().Destroy();
        scene.Step(0.0);
        animator = scene.CreateObject("Animator").AddComponent<Animator>();
        animator->SetGraph(std::move(graph));
        // The behaviours are attached after the graph is set, since its state names are needed,
        // and before any step, so that the very first entry is recorded too.
        for (const AnimatorStateDescription& state : animator->Graph().States) {
            animator->AddBehaviour<RecordingBehaviour>(state.Name, log);
        }
        return *animator;
    }

    Log log;  // outlives the scene
    ScopedLogCapture capture;
    Scene scene;
    // Its initialiser uses the scene, so it must stay declared below it: members are built in the
    // order of their declaration.
    Ref<Animator> animator = scene.CreateObject("Animator").AddComponent<Animator>();
};

TEST_F(AnimatorTest, EntersTheEntryStateOnItsFirstUpdate) {
    Use(GameStates());
    // Setting a graph enters nothing yet, so the name is empty until an update has run.
    EXPECT_EQ(animator->CurrentStateName(), "");
    scene.Step(0.02);
    EXPECT_EQ(animator->CurrentStateName(), "EntryState");
    EXPECT_EQ(log, (Log{"enter:EntryState"}));
}

TEST_F(AnimatorTest, TriggerStaysSetUntilATransitionThatTestsItIsTaken) {
    Use(GameStates());
    scene.Step(0.02);
    animator->SetTrigger("MainState");  // nothing leads from the entry state on it
    // Five updates in a row test no transition on this trigger from EntryState, so it is neither
    // used up nor dropped with the passing of frames.
    scene.Run(5, 0.02);
    EXPECT_EQ(animator->CurrentStateName(), "EntryState");
    EXPECT_TRUE(animator->IsTriggerSet("MainState"));

    animator->SetTrigger("LoadingScreenState");
    scene.Step(0.02);
    EXPECT_EQ(animator->CurrentStateName(), "LoadingScreenState");
    EXPECT_FALSE(animator->IsTriggerSet("LoadingScreenState"));
    EXPECT_TRUE(animator->IsTriggerSet("MainState"));  // consumed only by a transition testing it
    // An update takes at most one transition here: MainState was already set when
    // LoadingScreenState was entered, yet moving on needs this second step.
    scene.Step(0.02);
    EXPECT_EQ(animator->CurrentStateName(), "MainState");
    EXPECT_FALSE(animator->IsTriggerSet("MainState"));

    // Set and reset before any update: if the trigger had stayed set, the transition from AnyState
    // would move to WinState in the next step.
    animator->SetTrigger("WinState");
    animator->ResetTrigger("WinState");
    scene.Step(0.02);
    EXPECT_EQ(animator->CurrentStateName(), "MainState");
}

TEST_F(AnimatorTest, TwoTriggersSetInOneFramePassThroughTheTransitionState) {
    struct Case {
        const char* first;
        const char* second;
        const char* end;
    };
    // The first two cases set the same pair in opposite order and must end alike, because the
    // triggers are latched and not queued.
    for (const Case& c : {Case{"ViewTransitionState", "MainState", "MainState"},
                          Case{"MainState", "ViewTransitionState", "MainState"},
                          Case{"ViewTransitionState", "SublevelState", "SublevelState"}}) {
        SCOPED_TRACE(std::string(c.first) + " then " + c.second);
        log.clear();
        Use(GameStates());
        scene.Step(0.02);
        // Play changes the state at once, without a step. The log is cleared after it so that the
        // entries for EntryState and WinState don't count towards the expected list.
        animator->Play("WinState");
        log.clear();

        // Both triggers are set before a single update. In WinState only the AnyState transition
        // on ViewTransitionState can be taken, so the first step uses that trigger up and leaves
        // the other one latched for the second step.
        animator->SetTrigger(c.first);
        animator->SetTrigger(c.second);
        scene.Step(0.02);
        EXPECT_EQ(animator->CurrentStateName(), "ViewTransitionState");
        scene.Step(0.02);
        EXPECT_EQ(animator->CurrentStateName(), c.end);
        EXPECT_EQ(log, (Log{"exit:WinState", "enter:ViewTransitionState", "exit:ViewTransitionState",
                            std::string("enter:") + c.end}));
    }
}

TEST_F(AnimatorTest, ExitTimeWaitsForTheStatesNormalisedTimeAndItsConditions) {
    AnimatorGraph g;
    g.Parameters = {{"Ready", AnimatorParameterType::Bool, 0.0f}};
    g.States = {State("Intro", 0.5f), State("Idle"), State("Fast", 1.0f, 2.0f), State("Done")};
    g.EntryState = "Intro";
    g.Transitions = {Timed("Intro", "Idle", 1.0f),
                     Timed("Idle", "Fast", 0.5f, {{"Ready", AnimatorConditionMode::If, 0.0f}}),
                     Timed("Fast", "Done", 1.0f)};
    Use(g);

    // This step enters Intro with its time at 0 and doesn't count towards it. Three more steps
    // give 0.375 s of a 0.5 s pass, which is 0.75; the fourth reaches 1.0. Steps of 0.125 add up
    // exactly in binary, so no rounding can shift the frame in which an exit time is met.
    scene.Step(0.125);  // enters Intro
    scene.Run(3, 0.125);
    EXPECT_EQ(animator->CurrentStateName(), "Intro");
    EXPECT_FLOAT_EQ(animator->NormalizedTime(), 0.75f);
    scene.Step(0.125);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");

    // Idle needs both its exit time of 0.5 and Ready. The flag is set early, so the state must
    // still wait for the time: after three steps it is at 0.375, after four at 0.5.
    animator->SetBool("Ready", true);
    scene.Run(3, 0.125);  // 0.375 of 0.5
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    scene.Step(0.125);
    EXPECT_EQ(animator->CurrentStateName(), "Fast");

    scene.Run(3, 0.125);  // speed 2: one pass of 1 s takes 0.5 s
    EXPECT_EQ(animator->CurrentStateName(), "Fast");
    scene.Step(0.125);
    EXPECT_EQ(animator->CurrentStateName(), "Done");
}

TEST_F(AnimatorTest, CycleOffsetParameterStartsTheStateLaterInItsPass) {
    AnimatorGraph g;
    g.Parameters = {{"AnimationOffset", AnimatorParameterType::Float, 0.0f}};
    AnimatorStateDescription loop = State("Loop");
    loop.CycleOffsetParameter = "AnimationOffset";
    g.States = {loop, State("Next")};
    g.EntryState = "Loop";
    g.Transitions = {Timed("Loop", "Next", 1.0f)};
    Use(g);
    // Set before the first step, which enters Loop, so the normalised time there is already 0.5
    // and not 0. Two more steps of 0.25 bring it to 0.75 and then to the exit time of 1.0; without
    // the offset, Loop would still be at 0.5 by then.
    animator->SetFloat("AnimationOffset", 0.5f);
    scene.Step(0.25);
    EXPECT_FLOAT_EQ(animator->NormalizedTime(), 0.5f);
    scene.Step(0.25);
    EXPECT_EQ(animator->CurrentStateName(), "Loop");
    scene.Step(0.25);
    EXPECT_EQ(animator->CurrentStateName(), "Next");
}

TEST_F(AnimatorTest, NumericConditionsCompareWithTheirThreshold) {
    struct Case {
        AnimatorParameterType type;
        AnimatorConditionMode mode;
        float threshold;
        // Kept as a float for every type and converted when it is set: 4.0f becomes the int 4, and
        // 1.0f becomes true.
        float value;
        bool taken;
    };
    // Greater and Less are strict, so a value equal to its threshold, such as 0.5 against 0.5,
    // meets neither. The Int rows check the same edge with 3 against 3.
    const Case cases[] = {
        {AnimatorParameterType::Float, AnimatorConditionMode::Greater, 0.5f, 0.6f, true},
        {AnimatorParameterType::Float, AnimatorConditionMode::Greater, 0.5f, 0.5f, false},
        {AnimatorParameterType::Float, AnimatorConditionMode::Less, 0.5f, 0.4f, true},
        {AnimatorParameterType::Float, AnimatorConditionMode::Less, 0.5f, 0.5f, false},
        {AnimatorParameterType::Int, AnimatorConditionMode::Equals, 3.0f, 3.0f, true},
        {AnimatorParameterType::Int, AnimatorConditionMode::Equals, 3.0f, 4.0f, false},
        {AnimatorParameterType::Int, AnimatorConditionMode::NotEqual, 3.0f, 4.0f, true},
        {AnimatorParameterType::Int, AnimatorConditionMode::Greater, 3.0f, 3.0f, false},
        // A threshold beyond the int range equals no int value.
        {AnimatorParameterType::Int, AnimatorConditionMode::Equals, 1e30f, 0.0f, false},
        {AnimatorParameterType::Int, AnimatorConditionMode::NotEqual, -1e30f, 0.0f, true},
        {AnimatorParameterType::Bool, AnimatorConditionMode::IfNot, 0.0f, 0.0f, true},
        {AnimatorParameterType::Bool, AnimatorConditionMode::IfNot, 0.0f, 1.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(ToString(c.type)) + " " + ToString(c.mode) + " " +
                     std::to_string(c.threshold) + " with " + std::to_string(c.value));
        AnimatorGraph g;
        g.Parameters = {{"P", c.type, 0.0f}};
        g.States = States({"A", "B"});
        g.EntryState = "A";
        g.Transitions = {When("A", "B", {{"P", c.mode, c.threshold}})};
        // The same animator serves all cases. Setting a graph starts it over, so a case that ended
        // in B doesn't leave the next one there.
        animator->SetGraph(g);
        // The update that enters A takes no transition in the same step. The last row shows it: P
        // still has its default of false here, which meets IfNot, yet the case expects to stay in
        // A once P is set to true.
        scene.Step(0.02);
        switch (c.type) {
            case AnimatorParameterType::Float:
                animator->SetFloat("P", c.value);
                break;
            case AnimatorParameterType::Int:
                animator->SetInt("P", static_cast<int>(c.value));
                break;
            // Bool is the only other type in the table, so anything but 0 counts as true.
            default:
                animator->SetBool("P", c.value != 0.0f);
                break;
        }
        scene.Step(0.02);
        EXPECT_EQ(animator->CurrentStateName(), c.taken ? "B" : "A");
    }
}

TEST_F(AnimatorTest, AnyStateTransitionReentersItsOwnTargetOnlyWhenAllowed) {
    for (const bool allowSelf : {false, true}) {
        SCOPED_TRACE(allowSelf ? "may re-enter" : "may not re-enter");
        log.clear();
        AnimatorGraph g;
        // A Bool with a default of 1 is true from the start and, unlike a trigger, isn't used up
        // by a transition. The condition therefore holds on every update, and only
        // CanTransitionToSelf can keep B from being entered again.
        g.Parameters = {{"Go", AnimatorParameterType::Bool, 1.0f}};
        g.States = States({"A", "B"});
        g.EntryState = "A";
        AnimatorTransition t = When(AnimatorGraph::AnyState, "B", {{"Go", AnimatorConditionMode::If, 0.0f}});
        t.CanTransitionToSelf = allowSelf;
        g.Transitions = {t};
        Use(g);
        // The first step enters A and the second moves to B. The other two re-enter B when that is
        // allowed, giving two more exit and enter pairs, and otherwise do nothing.
        scene.Run(4, 0.02);
        const Log expected =
            allowSelf ? Log{"enter:A", "exit:A", "enter:B", "exit:B", "enter:B", "exit:B", "enter:B"}
                      : Log{"enter:A", "exit:A", "enter:B"};
        EXPECT_EQ(log, expected);
    }
}

TEST_F(AnimatorTest, StateChangeRunsExitCallbacksThenEnterCallbacksInAttachOrder) {
    AnimatorGraph g;
    g.States = States({"A", "B"});
    g.EntryState = "A";
    animator->SetGraph(g);
    // The behaviours for A and B are attached in turn, so the test shows that the order is kept
    // within each state even when others were attached in between. The tags make that order
    // visible in the log.
    animator->AddBehaviour<RecordingBehaviour>("A", log, "1");
    animator->AddBehaviour<RecordingBehaviour>("B", log, "1");
    animator->AddBehaviour<RecordingBehaviour>("A", log, "2");
    animator->AddBehaviour<RecordingBehaviour>("B", log, "2");
    scene.Step(0.02);
    // Play runs the exit and enter callbacks before it returns, so the log can be compared without
    // another step.
    EXPECT_TRUE(animator->Play("B"));
    EXPECT_EQ(log, (Log{"enter:A1", "enter:A2", "exit:A1", "exit:A2", "enter:B1", "enter:B2"}));
    log.clear();
    EXPECT_TRUE(animator->Play("B"));  // playing the current state re-enters it
    EXPECT_EQ(log, (Log{"exit:B1", "exit:B2", "enter:B1", "enter:B2"}));
}

// Calls Play from inside its enter callback, then logs the current state right afterwards. That
// second entry shows whether the nested Play acted at once or was put off.
class PlayOnEnter : public StateBehaviour {
public:
    PlayOnEnter(Log& log, std::string next) : m_log(log), m_next(std::move(next)) {}
    void OnStateEnter(Animator& animator, const std::string& state) override {
        m_log.push_back("enter:" + state + " plays " + m_next);
        animator.Play(m_next);
        m_log.push_back("still in " + animator.CurrentStateName());
    }

private:
    Log& m_log;
    std::string m_next;
};

// Throws on every entry. The test looks for the name of this class in the captured log, so
// renaming it means changing that expectation as well.
class Throwing : public StateBehaviour {
public:
    void OnStateEnter(Animator& animator, const std::string& state) override {
        (void)animator;
        throw std::runtime_error("enter of " + state + " failed");
    }
};

TEST_F(AnimatorTest, PlayFromInsideACallbackWaitsForTheRunningChangeToFinish) {
    AnimatorGraph g;
    g.States = States({"A", "B", "C"});
    g.EntryState = "A";
    animator->SetGraph(g);
    animator->AddBehaviour<PlayOnEnter>("B", log, "C");
    // Attached after PlayOnEnter, so its "enter:B" can be logged only if the remaining enter
    // callbacks of B still run after the nested Play. The move to C, with "exit:B" before
    // "enter:C", has to come after that.
    animator->AddBehaviour<RecordingBehaviour>("B", log);
    animator->AddBehaviour<RecordingBehaviour>("C", log);
    scene.Step(0.02);
    // No step follows: the delayed change to C is carried out before this outer call returns.
    animator->Play("B");
    EXPECT_EQ(log, (Log{"enter:B plays C", "still in B", "enter:B", "exit:B", "enter:C"}));
    EXPECT_EQ(animator->CurrentStateName(), "C");
}

TEST_F(AnimatorTest, BehavioursPlayingEachOtherForeverAreStoppedAndLogged) {
    AnimatorGraph g;
    g.States = States({"A", "B"});
    g.EntryState = "A";
    animator->SetGraph(g);
    animator->AddBehaviour<PlayOnEnter>("A", log, "B");
    animator->AddBehaviour<PlayOnEnter>("B", log, "A");
    // Entering A plays B, whose entry plays A again, and so on. Without a limit on such a chain
    // this step would never return. The test checks only that it ends and is logged, not after how
    // many changes or in which state.
    scene.Step(0.02);
    EXPECT_TRUE(capture.Contains("kept calling Play"));
    scene.Step(0.02);  // the frame goes on
}

TEST_F(AnimatorTest, ThrowingBehaviourIsLoggedWithItsTypeAndTheOthersStillRun) {
    AnimatorGraph g;
    g.States = States({"A"});
    g.EntryState = "A";
    animator->SetGraph(g);
    // Attached first, so its exception would also cost the recorder its callback if it weren't
    // caught for each behaviour separately.
    animator->AddBehaviour<Throwing>("A");
    animator->AddBehaviour<RecordingBehaviour>("A", log);
    scene.Step(0.02);
    EXPECT_EQ(log, (Log{"enter:A"}));
    EXPECT_TRUE(capture.Contains("Throwing"));
    EXPECT_TRUE(capture.Contains("enter of A failed"));
}

// Adds nothing of its own: the test needs only a distinct type that the registry can create by
// name and GetBehaviour can find.
class Registered : public StateBehaviour {};

TEST_F(AnimatorTest, GraphCreatesTheBehavioursItNamesAndKeepsThoseAddedByCode) {
    // The registry is shared and outlasts the test, so the name may already be there when the test
    // is repeated in the same process.
    if (!StateBehaviourRegistry::Shared().Contains("AnimatorTests.Registered")) {
        StateBehaviourRegistry::Shared().Register<Registered>("AnimatorTests.Registered");
    }
    AnimatorGraph g;
    g.States = States({"A"});
    g.States[0].Behaviours = {"AnimatorTests.Registered"};
    g.EntryState = "A";
    // Added before the animator has a graph with a state A, so a behaviour is tied to the name of
    // a state and waits for a graph that has it.
    animator->AddBehaviour<RecordingBehaviour>("A", log);
    animator->SetGraph(g);
    animator->SetGraph(g);  // the second graph replaces the first one's behaviours
    // One behaviour came from code and one from the graph. If the second SetGraph had kept the
    // first graph's behaviour there would be three, and if it had dropped the one added by code,
    // just one. The next line also fixes the order: the one from code comes first.
    ASSERT_EQ(animator->BehavioursOf("A").size(), 2u);
    EXPECT_NE(dynamic_cast<RecordingBehaviour*>(animator->BehavioursOf("A")[0]), nullptr);
    EXPECT_NE(animator->GetBehaviour<Registered>(), nullptr);

    // A name that isn't in the registry makes SetGraph throw instead of leaving the state without
    // its behaviour.
    g.States[0].Behaviours = {"NoSuchBehaviour"};
    EXPECT_THROW(animator->SetGraph(g), std::invalid_argument);
}

// Counts the finished injections, so a behaviour injected twice would show up as well as one left
// out.
struct FlowService {
    int Injections = 0;
};

// Relies on InjectDependencies running before OnInjected: the second uses the pointer that the
// first one fills in.
class NeedsService : public StateBehaviour {
public:
    void InjectDependencies(Container& container) override { Service = &container.Resolve<FlowService>(); }
    void OnInjected() override { ++Service->Injections; }
    FlowService* Service = nullptr;
};

TEST_F(AnimatorTest, InjectionReachesEveryBehaviourIncludingThoseAddedLater) {
    AnimatorGraph g;
    g.States = States({"A", "B"});
    g.EntryState = "A";
    animator->SetGraph(g);
    // Attached before there is a container, so it gets its service only when the animator itself
    // is injected.
    NeedsService& early = animator->AddBehaviour<NeedsService>("A");
    FlowService service;
    Container container;
    container.BindInstance(service);
    container.InjectComponent(*animator);
    EXPECT_EQ(early.Service, &service);
    EXPECT_EQ(service.Injections, 1);

    // The container isn't asked again: AddBehaviour injects the new behaviour before it returns.
    // The count of 2 shows that the early one wasn't injected a second time.
    NeedsService& late = animator->AddBehaviour<NeedsService>("B");
    EXPECT_EQ(late.Service, &service);
    EXPECT_EQ(service.Injections, 2);
}

TEST_F(AnimatorTest, BadCallsAreLoggedAndChangeNothing) {
    Use(GameStates());
    scene.Step(0.02);
    struct Case {
        const char* name;
        // A failed call must not throw. For Play the lambda also checks the false it returns.
        std::function<void()> call;
        const char* message;
    };
    const Case cases[] = {
        {"unknown trigger", [&] { animator->SetTrigger("Nope"); }, "no parameter named 'Nope'"},
        {"trigger set as bool", [&] { animator->SetBool("MainState", true); }, "is a Trigger, not a Bool"},
        {"unknown state", [&] { EXPECT_FALSE(animator->Play("Nowhere")); }, "no state named 'Nowhere'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared before each call, so that a message from an earlier case can't satisfy this one.
        capture.Clear();
        c.call();
        EXPECT_TRUE(capture.Contains(c.message));
        // If a refused call had set a trigger or changed the state after all, this update could
        // bring it to light.
        scene.Step(0.02);
        EXPECT_EQ(animator->CurrentStateName(), "EntryState");
    }
    // SetBool named a real parameter of the wrong type, so it must not have set the trigger on the
    // way to logging the mismatch.
    EXPECT_FALSE(animator->IsTriggerSet("MainState"));
}

TEST_F(AnimatorTest, GraphReadFromContentRunsTheFlow) {
    // Level starts at 2, which is already above its threshold of 1, so the transition waits for Go
    // alone. Idle leaves out its length, which shows that fields may be omitted.
    const Json json = Json::parse(R"({
        "Parameters": [{"Name": "Go", "Type": "Trigger"}, {"Name": "Level", "Type": "Int", "Default": 2}],
        "States": [{"Name": "Idle"}, {"Name": "Run", "Length": 0.5}],
        "Transitions": [
            {"From": "Idle", "To": "Run", "Conditions": [{"Parameter": "Go", "Mode": "If"},
                                                        {"Parameter": "Level", "Mode": "Greater", "Threshold": 1}]}
        ],
        "EntryState": "Idle"
    })");
    AnimatorGraph graph;
    ReadRecord(json, graph, "flow.graph.json", nullptr, true);
    Use(graph);
    scene.Step(0.02);
    animator->SetTrigger("Go");
    scene.Step(0.02);
    EXPECT_EQ(animator->CurrentStateName(), "Run");

    Json misspelt = json;
    misspelt["Transitions"][0]["Conditions"][1]["Mode"] = "Greatr";
    // Caught by hand rather than with EXPECT_THROW because the error's pointer and text are
    // checked too; ADD_FAILURE covers the case where nothing is thrown.
    try {
        ReadRecord(misspelt, graph, "flow.graph.json", nullptr, true);
        ADD_FAILURE() << "a misspelt mode was read";
    } catch (const ContentError& error) {
        // The pointer counts from 0, so it names the second condition of the first transition.
        EXPECT_EQ(error.Pointer(), "/Transitions/0/Conditions/1/Mode");
        EXPECT_NE(std::string(error.what()).find("flow.graph.json"), std::string::npos) << error.what();
    }
}

TEST(AnimatorGraphValidate, NamesEachFault) {
    struct Case {
        const char* name;
        // Turns the valid graph built in the loop below into a faulty one.
        std::function<void(AnimatorGraph&)> change;
        const char* message;
    };
    const Case cases[] = {
        {"entry missing", [](AnimatorGraph& g) { g.EntryState = "Gone"; }, "entry state 'Gone'"},
        {"duplicate state", [](AnimatorGraph& g) { g.States.push_back(State("A")); },
         "state 2 'A': the name is used twice"},
        {"unknown target", [](AnimatorGraph& g) { g.Transitions[0].To = "Z"; }, "To 'Z' is not a state"},
        {"empty from", [](AnimatorGraph& g) { g.Transitions[0].From = ""; }, "From is empty"},
        {"unknown parameter", [](AnimatorGraph& g) { g.Transitions[0].Conditions[0].Parameter = "Q"; },
         "unknown parameter 'Q'"},
        {"mode does not fit",
         [](AnimatorGraph& g) { g.Transitions[0].Conditions[0].Mode = AnimatorConditionMode::Greater; },
         "Greater does not fit the Trigger parameter 'Go'"},
        {"never waits", [](AnimatorGraph& g) { g.Transitions[0].Conditions.clear(); },
         "taken on every update"},
        {"exit time from any",
         [](AnimatorGraph& g) {
             // It takes both settings to make a fault: AnyState without an exit time is valid, as
             // is an exit time on a transition from a named state.
             g.Transitions[0].From = AnimatorGraph::AnyState;
             g.Transitions[0].HasExitTime = true;
         },
         "cannot have an exit time"},
        {"zero length", [](AnimatorGraph& g) { g.States[0].Length = 0.0f; }, "Length must be above 0"},
        {"fractional int",
         [](AnimatorGraph& g) {
             // Defaults are stored as floats for every type, so an Int parameter can be given a
             // fraction and the validation has to refuse it.
             g.Parameters.push_back({"N", AnimatorParameterType::Int, 1.5f});
         },
         "needs a whole default"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AnimatorGraph g;
        g.Parameters = {{"Go", AnimatorParameterType::Trigger, 0.0f}};
        g.States = States({"A", "B"});
        g.EntryState = "A";
        g.Transitions = {OnTrigger("A", "B", "Go")};
        // The graph must be valid before the change; otherwise a fault found afterwards might not
        // come from it.
        ASSERT_TRUE(Validate(g).empty());
        c.change(g);
        const std::vector<std::string> faults = Validate(g);
        ASSERT_FALSE(faults.empty());
        bool found = false;
        for (const std::string& fault : faults) {
            // One change may lead to more than one fault, so the expected text may be in any of
            // them and not just in the first.
            found = found || fault.find(c.message) != std::string::npos;
        }
        EXPECT_TRUE(found) << faults.front();
        Animator standalone;
        // SetGraph applies the same rules and throws, even for an animator that belongs to no
        // scene object.
        EXPECT_THROW(standalone.SetGraph(g), std::invalid_argument);
    }
}

}  // namespace
}  // namespace engine
