/*
 * Checks an authored animator graph for mistakes and supplies the enum spellings its messages use.
 * Validate works in passes whose order matters: parameters and states are gathered by name first,
 * so that the entry state and the transitions can then be looked up among them. A fault does not
 * end the run; it is added to a list, and the list follows authored order within each pass. The
 * graph itself is only read.
 */
#include "engine/anim/AnimatorGraph.h"

#include "engine/anim/StateBehaviour.h"

#include <cmath>
#include <limits>
#include <map>
#include <set>

namespace engine {
namespace {

// Decides by mode first, then by type. Float is accepted for Greater and Less but not for Equals
// or NotEqual, so Equals on a Float gives false while Equals on an Int gives true.
bool FitsMode(AnimatorParameterType type, AnimatorConditionMode mode) {
    switch (mode) {
        case AnimatorConditionMode::If:
        case AnimatorConditionMode::IfNot:
            return type == AnimatorParameterType::Trigger || type == AnimatorParameterType::Bool;
        case AnimatorConditionMode::Greater:
        case AnimatorConditionMode::Less:
            return type == AnimatorParameterType::Int || type == AnimatorParameterType::Float;
        case AnimatorConditionMode::Equals:
        case AnimatorConditionMode::NotEqual:
            return type == AnimatorParameterType::Int;
    }
    // Reached only when mode holds a value outside the enum, since every enumerator returns above.
    return false;
}

}  // namespace

// The result points to a string literal, so it stays valid for the whole run and must not be
// freed. A value outside the enum gives "?".
const char* ToString(AnimatorParameterType type) {
    switch (type) {
        case AnimatorParameterType::Trigger:
            return "Trigger";
        case AnimatorParameterType::Bool:
            return "Bool";
        case AnimatorParameterType::Int:
            return "Int";
        case AnimatorParameterType::Float:
            return "Float";
    }
    return "?";
}

const char* ToString(AnimatorConditionMode mode) {
    switch (mode) {
        case AnimatorConditionMode::If:
            return "If";
        case AnimatorConditionMode::IfNot:
            return "IfNot";
        case AnimatorConditionMode::Greater:
            return "Greater";
        case AnimatorConditionMode::Less:
            return "Less";
        case AnimatorConditionMode::Equals:
            return "Equals";
        case AnimatorConditionMode::NotEqual:
            return "NotEqual";
    }
    return "?";
}

std::vector<std::string> Validate(const AnimatorGraph& graph) {
    std::vector<std::string> faults;
    std::map<std::string, AnimatorParameterType> parameters;
    for (size_t i = 0; i < graph.Parameters.size(); ++i) {
        const AnimatorParameter& p = graph.Parameters[i];
        const std::string where = "parameter " + std::to_string(i) + " '" + p.Name + "'";
        if (p.Name.empty()) {
            faults.push_back("parameter " + std::to_string(i) + ": the name is empty");
            // A nameless parameter never enters the map, so its default goes unchecked and a
            // condition with an empty parameter name is reported as unknown.
            continue;
        }
        // emplace leaves an existing entry alone, so the first declaration decides the type. With
        // "Pace" as Float and then as Int, later conditions are judged against Float.
        if (!parameters.emplace(p.Name, p.Type).second) {
            faults.push_back(where + ": the name is used twice");
        }
        // Checked as double: a float converted to int outside the int range is undefined behaviour.
        const double value = static_cast<double>(p.Default);
        // NaN fails the floor test because it is unequal to itself, and infinity passes it but
        // fails the range test. 2.5 floors to 2 and is refused; 2147483648 is whole but one above
        // the largest 32-bit int.
        if (p.Type == AnimatorParameterType::Int &&
            (std::floor(value) != value || value < static_cast<double>(std::numeric_limits<int>::min()) ||
             value > static_cast<double>(std::numeric_limits<int>::max()))) {
            faults.push_back(where +
                             ": an int parameter needs a whole default within the range of an int, not " +
                             std::to_string(p.Default));
        }
    }

    std::set<std::string> states;
    if (graph.States.empty()) {
        faults.push_back("the graph has no states");
    }
    for (size_t i = 0; i < graph.States.size(); ++i) {
        const AnimatorStateDescription& s = graph.States[i];
        const std::string where = "state " + std::to_string(i) + " '" + s.Name + "'";
        if (s.Name.empty()) {
            faults.push_back("state " + std::to_string(i) + ": the name is empty");
            continue;
        }
        // The name is still inserted below, so a transition leading to this state draws no second
        // fault.
        if (s.Name == AnimatorGraph::AnyState) {
            faults.push_back(where + ": the name is reserved for transitions from any state");
        }
        if (!states.insert(s.Name).second) {
            faults.push_back(where + ": the name is used twice");
        }
        // Written as a negated comparison so that NaN is reported too; `Length <= 0` would let it
        // through. The Speed and ExitTime checks do the same, but accept 0.
        if (!(s.Length > 0.0f)) {
            faults.push_back(where + ": Length must be above 0 seconds");
        }
        if (!(s.Speed >= 0.0f)) {
            faults.push_back(where + ": Speed must not be negative");
        }
        if (!s.CycleOffsetParameter.empty()) {
            const auto it = parameters.find(s.CycleOffsetParameter);
            // The end test must come first, as it guards the read of the entry's type.
            if (it == parameters.end() || it->second != AnimatorParameterType::Float) {
                faults.push_back(where + ": CycleOffsetParameter '" + s.CycleOffsetParameter +
                                 "' is not a float parameter");
            }
        }
        for (const std::string& behaviour : s.Behaviours) {
            // The answer depends on what the registry holds at this moment, so behaviour types
            // have to be registered before the graph is validated.
            if (!StateBehaviourRegistry::Shared().Contains(behaviour)) {
                faults.push_back(where + ": no behaviour type named '" + behaviour + "' is registered");
            }
        }
    }

    if (graph.EntryState.empty()) {
        faults.push_back("the entry state is not set");
    } else if (states.count(graph.EntryState) == 0) {
        faults.push_back("the entry state '" + graph.EntryState + "' is not a state of the graph");
    }

    for (size_t i = 0; i < graph.Transitions.size(); ++i) {
        const AnimatorTransition& t = graph.Transitions[i];
        const std::string where = "transition " + std::to_string(i) + " (" + t.From + " -> " + t.To + ")";
        const bool fromAny = t.From == AnimatorGraph::AnyState;
        if (t.From.empty()) {
            faults.push_back(where + ": From is empty (name a state or '" + AnimatorGraph::AnyState + "')");
        } else if (!fromAny && states.count(t.From) == 0) {
            faults.push_back(where + ": From '" + t.From + "' is not a state of the graph");
        }
        // An empty To is caught here as well, because empty names are never put in the set.
        if (states.count(t.To) == 0) {
            faults.push_back(where + ": To '" + t.To + "' is not a state of the graph");
        }
        if (t.HasExitTime && fromAny) {
            faults.push_back(where + ": a transition from any state cannot have an exit time");
        }
        if (t.HasExitTime && !(t.ExitTime >= 0.0f)) {
            faults.push_back(where + ": ExitTime must not be negative");
        }
        // Independent of the checks above, so one transition can collect several faults.
        if (t.Conditions.empty() && !t.HasExitTime) {
            faults.push_back(where +
                             ": with no condition and no exit time it would be taken on every update");
        }
        for (const AnimatorCondition& c : t.Conditions) {
            const auto it = parameters.find(c.Parameter);
            if (it == parameters.end()) {
                faults.push_back(where + ": condition on unknown parameter '" + c.Parameter + "'");
            } else if (!FitsMode(it->second, c.Mode)) {
                faults.push_back(where + ": condition " + ToString(c.Mode) + " does not fit the " +
                                 ToString(it->second) + " parameter '" + c.Parameter + "'");
            }
        }
    }
    return faults;
}

}  // namespace engine
