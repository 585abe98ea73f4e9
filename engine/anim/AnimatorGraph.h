// The authored description of a state machine: parameters, states, transitions and their conditions.
#pragma once

#include "engine/base/EnumNames.h"

#include <string>
#include <vector>

namespace engine {

/// The kind of a state machine parameter.
enum class AnimatorParameterType { Trigger, Bool, Int, Float };
QUELLAR_ENUM_NAMES(AnimatorParameterType, Trigger, Bool, Int, Float)

/// One parameter. `Default` is the starting value: a bool is true when it is not 0, an int takes the
/// value as it is (it must be whole), a trigger ignores it (triggers start unset).
struct AnimatorParameter {
    std::string Name;
    AnimatorParameterType Type = AnimatorParameterType::Trigger;
    float Default = 0.0f;

    /// The authored fields, by their content names.
    template <class V>
    void VisitFields(V& v) {
        v("Name", Name);
        v("Type", Type);
        v("Default", Default);
    }
};

/// How a condition tests its parameter. `If` and `IfNot` test a trigger or a bool (a trigger is
/// "true" while it is set); `Greater`, `Less`, `Equals` and `NotEqual` compare an int or a float with
/// `Threshold` (`Equals` and `NotEqual` only on ints).
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };
QUELLAR_ENUM_NAMES(AnimatorConditionMode, If, IfNot, Greater, Less, Equals, NotEqual)

/// One test on one parameter; a transition's conditions must all hold.
struct AnimatorCondition {
    std::string Parameter;
    AnimatorConditionMode Mode = AnimatorConditionMode::If;
    float Threshold = 0.0f;

    /// The authored fields, by their content names.
    template <class V>
    void VisitFields(V& v) {
        v("Parameter", Parameter);
        v("Mode", Mode);
        v("Threshold", Threshold);
    }
};

/// One state. `Length` is the seconds one pass of the state lasts (its normalised time reaches 1 after
/// `Length / Speed` seconds); exit times are measured in it.
struct AnimatorStateDescription {
    std::string Name;
    float Length = 1.0f;
    float Speed = 1.0f;
    /// Name of a float parameter whose value, read on entry, is the normalised time the state starts at
    /// (so copies of one graph run out of step); empty for none.
    std::string CycleOffsetParameter;
    /// Type names of the behaviours attached to the state, created through `StateBehaviourRegistry`, in
    /// the order their callbacks run.
    std::vector<std::string> Behaviours;

    /// The authored fields, by their content names.
    template <class V>
    void VisitFields(V& v) {
        v("Name", Name);
        v("Length", Length);
        v("Speed", Speed);
        v("CycleOffsetParameter", CycleOffsetParameter);
        v("Behaviours", Behaviours);
    }
};

/// A transition from `From` (a state name, or `AnimatorGraph::AnyState`) to `To`.
struct AnimatorTransition {
    std::string From;
    std::string To;
    /// All must hold; a transition with no conditions needs an exit time.
    std::vector<AnimatorCondition> Conditions;
    /// When set, the transition waits until the state's normalised time reaches `ExitTime`.
    bool HasExitTime = false;
    float ExitTime = 1.0f;
    /// Only for transitions from any state: whether it may leave and re-enter the state it leads to.
    bool CanTransitionToSelf = false;

    /// The authored fields, by their content names.
    template <class V>
    void VisitFields(V& v) {
        v("From", From);
        v("To", To);
        v("Conditions", Conditions);
        v("HasExitTime", HasExitTime);
        v("ExitTime", ExitTime);
        v("CanTransitionToSelf", CanTransitionToSelf);
    }
};

/// The whole graph as content authors it. Plain data: `Validate` checks it, an `Animator` runs it.
struct AnimatorGraph {
    /// The `From` of a transition that may start in any state.
    static constexpr const char* AnyState = "AnyState";

    std::vector<AnimatorParameter> Parameters;
    std::vector<AnimatorStateDescription> States;
    /// Checked in this order: first those from any state, then those of the current state, each group
    /// in authored order; the first whose conditions hold is taken.
    std::vector<AnimatorTransition> Transitions;
    /// The state entered when the animator first runs.
    std::string EntryState;

    /// The authored fields, by their content names.
    template <class V>
    void VisitFields(V& v) {
        v("Parameters", Parameters);
        v("States", States);
        v("Transitions", Transitions);
        v("EntryState", EntryState);
    }
};

/// The faults of `graph`, one message each, naming the state, transition or parameter at fault (empty
/// when the graph is sound): duplicate or empty names, unknown states or parameters, conditions whose
/// mode does not fit the parameter's type, a missing entry state, transitions that could never wait
/// for anything, unknown behaviour types.
std::vector<std::string> Validate(const AnimatorGraph& graph);

/// The enum names as authored in content ("Trigger", "Greater").
const char* ToString(AnimatorParameterType type);
const char* ToString(AnimatorConditionMode mode);

}  // namespace engine
