/*
 * Compiles an authored graph into index-based tables and runs it as a state machine. Both ways in,
 * `SetGraph` and the lazy `EnsureCompiled`, validate the graph and then call `Compile`, which
 * resolves names to indexes and resets the run. Each late update goes through `Advance`, which
 * picks a transition with `ConditionsHold` and hands its target to `ChangeState`; `Play` reaches
 * the same function from outside. Parameters are the shared state between gameplay code and the
 * transitions. While `m_changing` is set, callbacks are running: a new graph is refused and a
 * `Play` is only noted.
 */
#include "engine/anim/Animator.h"

#include "engine/base/Log.h"
#include "engine/base/TypeName.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Container.h"

#include <cmath>
#include <exception>
#include <stdexcept>

namespace engine {
namespace {

// Exit times are compared with this slack so that sums of frame times that land a hair short still count.
constexpr float ExitTimeSlack = 1e-5f;

// Lets `CurrentStateName` return a reference even when there is no current state.
const std::string NoState;

}  // namespace

Animator::~Animator() = default;

// All checks come before the first assignment, so a graph that is refused leaves the running one
// untouched.
void Animator::SetGraph(AnimatorGraph graph) {
    // The running callbacks hold a reference to a state name inside `m_description`, which a new
    // graph would replace under them.
    if (m_changing) {
        throw std::logic_error("Animator::SetGraph cannot run inside a state callback");
    }
    const std::vector<std::string> faults = Validate(graph);
    if (!faults.empty()) {
        std::string message = "Animator graph is not valid:";
        for (const std::string& fault : faults) {
            message += "\n  " + fault;
        }
        throw std::invalid_argument(message);
    }
    // Behaviours attached by code outlive the old graph, so each needs its state in the new one.
    // This is also the first check of names given to `AddBehaviour` before there was any graph.
    for (const BehaviourEntry& entry : m_behaviours) {
        if (!entry.FromGraph) {
            bool found = false;
            for (const AnimatorStateDescription& state : graph.States) {
                found = found || state.Name == entry.State;
            }
            if (!found) {
                throw std::invalid_argument("Animator graph has no state '" + entry.State +
                                            "' for a behaviour attached to it");
            }
        }
    }
    m_description = std::move(graph);
    Compile();
}

void Animator::OnCreated() {
    EnsureCompiled();
}

void Animator::EnsureCompiled() const {
    const AnimatorGraph* authored = m_graph.Get();
    // A graph given to `SetGraph` before the first use sets `m_compiled` as well, so the asset is
    // then not read. `m_refused` keeps a malformed asset from being checked and logged again on
    // every call.
    if (m_compiled || m_refused || !authored) {
        return;
    }
    // Content set the graph asset. It is compiled on first use, whichever comes first (another
    // component's injection may set parameters before this one is created). Animators are never const
    // objects, so casting the const away here is sound.
    Animator& self = const_cast<Animator&>(*this);
    // Copied before the check, so a refused graph stays in `m_description` while `m_compiled` is
    // false.
    self.m_description = *authored;
    const std::vector<std::string> faults = Validate(m_description);
    if (!faults.empty()) {
        for (const std::string& fault : faults) {
            LogError("Animator graph is not valid: " + fault);
        }
        self.m_refused = true;
        return;
    }
    self.Compile();
}

// Expects `m_description` to have passed `Validate`, since the name lookups below use their
// results directly. Parameters come first because the conditions refer to them by index.
void Animator::Compile() {
    m_parameters.clear();
    m_parameterIndex.clear();
    for (const AnimatorParameter& p : m_description.Parameters) {
        Parameter value{p.Type};
        value.FloatValue = p.Type == AnimatorParameterType::Float ? p.Default : 0.0f;
        // The default is authored as a float and cut toward zero for an int: 2.9 becomes 2.
        // Triggers get no default and start unset.
        value.IntValue = p.Type == AnimatorParameterType::Int ? static_cast<int>(p.Default) : 0;
        value.BoolValue = p.Type == AnimatorParameterType::Bool && p.Default != 0.0f;
        m_parameterIndex.emplace(p.Name, m_parameters.size());
        m_parameters.push_back(value);
    }

    m_transitions.clear();
    // Two passes put the transitions from any state first and keep the authored order within each
    // group: A to B, any to C, B to A becomes any to C, A to B, B to A. `Advance` relies on this
    // order for priority.
    for (int pass = 0; pass < 2; ++pass) {
        const bool wantAny = pass == 0;
        for (const AnimatorTransition& t : m_description.Transitions) {
            const bool fromAny = t.From == AnimatorGraph::AnyState;
            if (fromAny != wantAny) {
                continue;
            }
            Transition compiled{fromAny ? -1 : FindState(t.From),
                                FindState(t.To),
                                {},
                                t.HasExitTime,
                                t.ExitTime,
                                t.CanTransitionToSelf};
            for (const AnimatorCondition& c : t.Conditions) {
                compiled.Conditions.push_back(
                    {m_parameterIndex.find(c.Parameter)->second, c.Mode, c.Threshold});
            }
            m_transitions.push_back(std::move(compiled));
        }
    }

    // Behaviours added by code are kept and stay in front, so in a shared state their callbacks
    // run before those created from the new graph.
    std::vector<BehaviourEntry> kept;
    for (BehaviourEntry& entry : m_behaviours) {
        if (!entry.FromGraph) {
            kept.push_back(std::move(entry));
        }
    }
    m_behaviours = std::move(kept);
    for (const AnimatorStateDescription& state : m_description.States) {
        for (const std::string& type : state.Behaviours) {
            m_behaviours.push_back({state.Name, StateBehaviourRegistry::Shared().Create(type), true});
            // Before the animator's own injection has finished, the loops in `InjectDependencies`
            // and `OnInjected` are left to do this.
            if (m_injected) {
                InjectBehaviour(*m_behaviours.back().Behaviour);
            }
        }
    }

    m_entryState = FindState(m_description.EntryState);
    // No current state makes the next `Advance` enter the entry state; none is entered here, so
    // compiling runs no state callbacks.
    m_currentState = -1;
    m_stateTime = 0.0f;
    m_cycleOffset = 0.0f;
    m_pendingPlay = -1;
    m_compiled = true;
    m_refused = false;
}

int Animator::FindState(std::string_view name) const {
    for (size_t i = 0; i < m_description.States.size(); ++i) {
        if (m_description.States[i].Name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void Animator::LogError(const std::string& message) const {
    // The animator can be used before it is created, for example from another component's
    // injection; the object's name is left out of the message then.
    const SceneObject* object = IsCreated() || IsDestroyRequested() ? &GetObject() : nullptr;
    WriteLog(LogChannel::Error, "[" + TypeNameOfValue(*this).Full + "] " + message +
                                    (object ? " (on '" + object->Name() + "')" : std::string()));
}

Animator::Parameter* Animator::FindParameter(std::string_view name, AnimatorParameterType type,
                                             const char* call) {
    return const_cast<Parameter*>(static_cast<const Animator*>(this)->FindParameter(name, type, call));
}

// Returns null after logging when the name is unknown or the type differs; setters then do nothing
// and getters return false or zero. The pointer goes into `m_parameters`, which `Compile`
// rebuilds, so it must not be kept.
const Animator::Parameter* Animator::FindParameter(std::string_view name, AnimatorParameterType type,
                                                   const char* call) const {
    EnsureCompiled();
    // The map's transparent comparison accepts the view directly, without building a string.
    const auto it = m_parameterIndex.find(name);
    if (it == m_parameterIndex.end()) {
        LogError(std::string(call) + ": no parameter named '" + std::string(name) + "'");
        return nullptr;
    }
    const Parameter& p = m_parameters[it->second];
    if (p.Type != type) {
        LogError(std::string(call) + ": parameter '" + std::string(name) + "' is a " + ToString(p.Type) +
                 ", not a " + ToString(type));
        return nullptr;
    }
    return &p;
}

void Animator::SetTrigger(std::string_view name) {
    if (Parameter* p = FindParameter(name, AnimatorParameterType::Trigger, "SetTrigger")) {
        p->BoolValue = true;
    }
}

void Animator::ResetTrigger(std::string_view name) {
    if (Parameter* p = FindParameter(name, AnimatorParameterType::Trigger, "ResetTrigger")) {
        p->BoolValue = false;
    }
}

bool Animator::IsTriggerSet(std::string_view name) const {
    const Parameter* p = FindParameter(name, AnimatorParameterType::Trigger, "IsTriggerSet");
    return p && p->BoolValue;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (Parameter* p = FindParameter(name, AnimatorParameterType::Bool, "SetBool")) {
        p->BoolValue = value;
    }
}

bool Animator::GetBool(std::string_view name) const {
    const Parameter* p = FindParameter(name, AnimatorParameterType::Bool, "GetBool");
    return p && p->BoolValue;
}

void Animator::SetInt(std::string_view name, int value) {
    if (Parameter* p = FindParameter(name, AnimatorParameterType::Int, "SetInt")) {
        p->IntValue = value;
    }
}

int Animator::GetInt(std::string_view name) const {
    const Parameter* p = FindParameter(name, AnimatorParameterType::Int, "GetInt");
    return p ? p->IntValue : 0;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (Parameter* p = FindParameter(name, AnimatorParameterType::Float, "SetFloat")) {
        p->FloatValue = value;
    }
}

float Animator::GetFloat(std::string_view name) const {
    const Parameter* p = FindParameter(name, AnimatorParameterType::Float, "GetFloat");
    return p ? p->FloatValue : 0.0f;
}

// Ignores the type and logs nothing, so it suits code that only wants to ask whether a parameter
// exists.
bool Animator::HasParameter(std::string_view name) const {
    EnsureCompiled();
    return m_parameterIndex.find(name) != m_parameterIndex.end();
}

bool Animator::Play(std::string_view stateName) {
    EnsureCompiled();
    // `m_compiled` is tested first because a refused graph still has its states in
    // `m_description`, and `FindState` would find them.
    const int state = m_compiled ? FindState(stateName) : -1;
    if (state < 0) {
        LogError("Play: no state named '" + std::string(stateName) + "'");
        return false;
    }
    // Only noted here; `ChangeState` picks it up. A second call during the same change overwrites
    // the first, so true means accepted, not yet entered.
    if (m_changing) {
        m_pendingPlay = state;
        return true;
    }
    ChangeState(state);
    return true;
}

const std::string& Animator::CurrentStateName() const {
    return m_currentState < 0 ? NoState : m_description.States[static_cast<size_t>(m_currentState)].Name;
}

bool Animator::IsInState(std::string_view stateName) const {
    // Without the first test, an empty name would match before any state is entered, because the
    // current name is empty then.
    return m_currentState >= 0 && CurrentStateName() == stateName;
}

float Animator::NormalizedTime() const {
    if (m_currentState < 0) {
        return 0.0f;
    }
    // Not wrapped at 1, so it keeps counting passes: with length 2, state time 3 and offset 0.25
    // it is 1.75. Exit times are compared with this sum, so an offset brings them forward.
    return m_cycleOffset + m_stateTime / m_description.States[static_cast<size_t>(m_currentState)].Length;
}

StateBehaviour& Animator::AddBehaviour(std::string_view stateName,
                                       std::unique_ptr<StateBehaviour> behaviour) {
    if (!behaviour) {
        throw std::invalid_argument("Animator::AddBehaviour: the behaviour is null");
    }
    EnsureCompiled();
    // Without a compiled graph there is nothing to check the name against, so any name is accepted
    // here.
    if (m_compiled && FindState(stateName) < 0) {
        throw std::invalid_argument("Animator::AddBehaviour: no state named '" + std::string(stateName) +
                                    "'");
    }
    // Taken before the pointer is moved into the entry; the object itself does not move, so the
    // reference stays good when the vector grows.
    StateBehaviour& ref = *behaviour;
    m_behaviours.push_back({std::string(stateName), std::move(behaviour), false});
    if (m_injected) {
        InjectBehaviour(ref);
    }
    return ref;
}

std::vector<StateBehaviour*> Animator::BehavioursOf(std::string_view stateName) const {
    std::vector<StateBehaviour*> out;
    for (const BehaviourEntry& entry : m_behaviours) {
        if (entry.State == stateName) {
            out.push_back(entry.Behaviour.get());
        }
    }
    return out;
}

void Animator::InjectDependencies(Container& container) {
    Component::InjectDependencies(container);
    // Remembered for behaviours that arrive later through `AddBehaviour` or a new graph.
    m_container = &container;
    // Runs by index against the live size, so a behaviour's injection may append entries without
    // breaking the loop.
    for (size_t i = 0; i < m_behaviours.size(); ++i) {
        m_behaviours[i].Behaviour->InjectDependencies(container);
    }
}

void Animator::OnInjected() {
    for (size_t i = 0; i < m_behaviours.size(); ++i) {
        m_behaviours[i].Behaviour->OnInjected();
    }
    // Set after the loop; from here on, new behaviours are injected as they are attached.
    m_injected = true;
}

void Animator::InjectBehaviour(StateBehaviour& behaviour) {
    if (Container* container = m_container.Get()) {
        behaviour.InjectDependencies(*container);
        behaviour.OnInjected();
    }
}

void Animator::OnLateUpdate() {
    EnsureCompiled();
    if (!m_compiled) {
        return;
    }
    Advance(GetScene().GetTime().DeltaTime());
}

void Animator::Advance(float deltaSeconds) {
    // The first update only enters the entry state; its delta is dropped, so the state starts at
    // time zero.
    if (m_currentState < 0) {
        ChangeState(m_entryState);
        return;
    }
    const AnimatorStateDescription& state = m_description.States[static_cast<size_t>(m_currentState)];
    // Time is scaled by the state's speed: a delta of 0.5 at speed 2 adds 1.
    m_stateTime += deltaSeconds * state.Speed;
    const float normalized = NormalizedTime();
    for (const Transition& t : m_transitions) {
        if (t.From >= 0 && t.From != m_currentState) {
            continue;
        }
        // Without this, a transition from any state would restart its own target on each update
        // while its conditions hold. A transition authored from a state to itself is not affected.
        if (t.From < 0 && t.To == m_currentState && !t.CanTransitionToSelf) {
            continue;
        }
        if (t.HasExitTime && normalized + ExitTimeSlack < t.ExitTime) {
            continue;
        }
        if (!ConditionsHold(t)) {
            continue;
        }
        // Cleared before the change, so a trigger set again by an exit or enter callback survives
        // for the next update.
        for (const Condition& c : t.Conditions) {
            Parameter& p = m_parameters[c.Parameter];
            if (p.Type == AnimatorParameterType::Trigger) {
                p.BoolValue = false;
            }
        }
        ChangeState(t.To);
        return;
    }
}

// A transition without conditions holds at once, so one with just an exit time fires when that
// time is reached.
bool Animator::ConditionsHold(const Transition& transition) const {
    for (const Condition& c : transition.Conditions) {
        const Parameter& p = m_parameters[c.Parameter];
        const float value =
            p.Type == AnimatorParameterType::Int ? static_cast<float>(p.IntValue) : p.FloatValue;
        bool holds = false;
        switch (c.Mode) {
            case AnimatorConditionMode::If:
                holds = p.BoolValue;
                break;
            case AnimatorConditionMode::IfNot:
                holds = !p.BoolValue;
                break;
            case AnimatorConditionMode::Greater:
                // Strict, like `Less`: a value equal to the threshold meets neither.
                holds = value > c.Threshold;
                break;
            case AnimatorConditionMode::Less:
                holds = value < c.Threshold;
                break;
            // Compared as double: a threshold beyond the int range equals no int (as an int it would wrap).
            case AnimatorConditionMode::Equals:
                // The threshold is rounded to a whole number, halves away from zero, so 2.5
                // matches the int 3.
                holds = static_cast<double>(p.IntValue) == std::round(static_cast<double>(c.Threshold));
                break;
            case AnimatorConditionMode::NotEqual:
                holds = static_cast<double>(p.IntValue) != std::round(static_cast<double>(c.Threshold));
                break;
        }
        if (!holds) {
            return false;
        }
    }
    return true;
}

void Animator::ChangeState(int state) {
    // A Play from inside a callback lands in m_pendingPlay; each one is a change of its own. The bound
    // stops two behaviours that keep playing each other's state from hanging the frame.
    constexpr int MaxChainedChanges = 16;
    for (int chained = 0; state >= 0; ++chained) {
        // Sixteen changes run, the first one included; a seventeenth is dropped and the animator
        // stays in the state it reached.
        if (chained == MaxChainedChanges) {
            LogError("state callbacks kept calling Play; stopped in state '" + CurrentStateName() + "'");
            m_pendingPlay = -1;
            return;
        }
        m_changing = true;
        // Exit callbacks run while the old state is still current, so they can read its name and
        // final time. The very first change has no state to leave.
        if (m_currentState >= 0) {
            RunCallbacks(m_currentState, false);
        }
        m_currentState = state;
        m_stateTime = 0.0f;
        const std::string& offsetParameter =
            m_description.States[static_cast<size_t>(state)].CycleOffsetParameter;
        // Read after the exit callbacks, so one of them can still set the offset for the state
        // being entered. It is fixed on entry; later changes of the parameter have no effect on
        // this stay.
        m_cycleOffset = offsetParameter.empty()
                            ? 0.0f
                            : m_parameters[m_parameterIndex.find(offsetParameter)->second].FloatValue;
        RunCallbacks(state, true);
        m_changing = false;
        // Takes over a `Play` noted by the callbacks; -1 means there was none and ends the loop.
        state = m_pendingPlay;
        m_pendingPlay = -1;
    }
}

void Animator::RunCallbacks(int state, bool enter) {
    const std::string& name = m_description.States[static_cast<size_t>(state)].Name;
    // By index and with the count fixed first: a callback may attach behaviours, which join next time.
    const size_t count = m_behaviours.size();
    for (size_t i = 0; i < count; ++i) {
        if (m_behaviours[i].State != name) {
            continue;
        }
        // Fetched before the call, since a callback that attaches a behaviour may reallocate the
        // vector; the behaviour itself stays where it is.
        StateBehaviour* behaviour = m_behaviours[i].Behaviour.get();
        try {
            if (enter) {
                behaviour->OnStateEnter(*this, name);
            } else {
                behaviour->OnStateExit(*this, name);
            }
        } catch (...) {
            // A throwing behaviour is logged and the next one still runs. As the exception stops
            // here, `ChangeState` goes on to clear `m_changing`, without which later `Play` calls
            // would only be noted.
            std::string what = "unknown exception";
            try {
                // Rethrows the current exception just to read its text; one not derived from
                // `std::exception` keeps the default wording.
                throw;
            } catch (const std::exception& e) {
                what = e.what();
            } catch (...) {
            }
            WriteLog(LogChannel::Error, "[" + TypeNameOfValue(*behaviour).Full + "] Exception in " +
                                            (enter ? "OnStateEnter" : "OnStateExit") + " of state '" + name +
                                            "': " + what);
        }
    }
}

}  // namespace engine
