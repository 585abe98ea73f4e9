// The component that runs an authored state machine: parameters, states, transitions, behaviours.
#pragma once

#include "engine/anim/AnimatorGraph.h"
#include "engine/anim/StateBehaviour.h"
#include "engine/data/AssetRef.h"
#include "engine/core/Component.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// Runs one `AnimatorGraph` on its object.
///
/// Order (decided here, tested in the anim tests):
/// - The animator runs in its `OnLateUpdate`, on scaled time, so parameters set anywhere earlier in the
///   frame (updates, routines, tweens) are seen in the same frame.
/// - Its first update enters the entry state and does nothing else. Each later update advances the
///   current state's time, then takes at most one transition: those from any state first, then the
///   current state's own, each group in authored order; the first whose conditions all hold (and whose
///   exit time, if it has one, is reached) wins.
/// - Triggers latch: a trigger stays set until a transition that tests it is taken (that consumes the
///   triggers of its own conditions only) or `ResetTrigger` clears it. So two triggers set in one frame
///   both count: the first leads out of the current state on this update, the second is still set for
///   the next one.
/// - A state change runs the exit callbacks of the state left, then the enter callbacks of the state
///   entered, each in the order the behaviours were attached.
/// - `Play` changes state at once, with the same callbacks (before the first update it skips the entry
///   state). Called from inside a callback, it takes effect as soon as the running change has finished.
/// The graph asset named by content (the `m_graph` field) is copied, checked and compiled on first use
/// (which may come before the animator's own creation, from another component's injection); a
/// malformed one is logged and the animator stays idle. Bad calls from gameplay code (an unknown
/// parameter or state, a parameter of another type) are logged as errors and change nothing.
class Animator : public Component {
public:
    Animator() = default;
    ~Animator() override;

    /// Replaces the graph: checks it (throws `std::invalid_argument` listing every fault), resets the
    /// parameters to their defaults, replaces the behaviours the previous graph created by those this one
    /// names (behaviours added by code stay) and leaves the current state, without exit callbacks; the
    /// entry state is entered on the next update. Refused (`std::logic_error`) inside a callback.
    void SetGraph(AnimatorGraph graph);
    const AnimatorGraph& Graph() const { return m_description; }
    bool HasGraph() const {
        EnsureCompiled();
        return m_compiled;
    }

    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool IsTriggerSet(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetInt(std::string_view name, int value);
    int GetInt(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    bool HasParameter(std::string_view name) const;

    /// Enters `stateName` now (leaving the current state, or re-entering it when it is the same); false,
    /// with a logged error, when the graph has no such state.
    bool Play(std::string_view stateName);

    /// The current state's name; empty before the entry state was entered.
    const std::string& CurrentStateName() const;
    bool IsInState(std::string_view stateName) const;
    /// Seconds spent in the current state, times its speed.
    float StateTime() const { return m_stateTime; }
    /// The current state's time in passes of its `Length` (plus its cycle offset); 1 after one pass.
    float NormalizedTime() const;

    /// Attaches a behaviour to `stateName`; the animator owns it. With a graph set, the state must exist
    /// (else `std::invalid_argument`). When the animator was already injected, the behaviour is injected
    /// at once.
    StateBehaviour& AddBehaviour(std::string_view stateName, std::unique_ptr<StateBehaviour> behaviour);
    template <class T, class... Args>
    T& AddBehaviour(std::string_view stateName, Args&&... args) {
        auto behaviour = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *behaviour;
        AddBehaviour(stateName, std::move(behaviour));
        return ref;
    }
    /// The first attached behaviour of type T (or derived), in attach order, or null.
    template <class T>
    T* GetBehaviour() const {
        for (const BehaviourEntry& entry : m_behaviours) {
            if (auto* found = dynamic_cast<T*>(entry.Behaviour.get())) {
                return found;
            }
        }
        return nullptr;
    }
    /// The behaviours attached to `stateName`, in attach order.
    std::vector<StateBehaviour*> BehavioursOf(std::string_view stateName) const;

    /// The authored fields, by their content names.
    template <class V>
    void VisitFields(V& v) {
        v("m_graph", m_graph);
    }

    void InjectDependencies(Container& container) override;
    void OnInjected() override;
    void OnCreated() override;
    void OnLateUpdate() override;

private:
    struct Parameter {
        AnimatorParameterType Type;
        float FloatValue = 0.0f;
        int IntValue = 0;
        bool BoolValue = false;  // a trigger's "set" flag too
    };
    struct Condition {
        size_t Parameter;
        AnimatorConditionMode Mode;
        float Threshold;
    };
    struct Transition {
        int From;  // -1: any state
        int To;
        std::vector<Condition> Conditions;
        bool HasExitTime;
        float ExitTime;
        bool CanTransitionToSelf;
    };
    struct BehaviourEntry {
        std::string State;
        std::unique_ptr<StateBehaviour> Behaviour;
        bool FromGraph;
    };

    void Compile();
    void EnsureCompiled() const;
    void Advance(float deltaSeconds);
    bool ConditionsHold(const Transition& transition) const;
    void ChangeState(int state);
    void RunCallbacks(int state, bool enter);
    void InjectBehaviour(StateBehaviour& behaviour);
    int FindState(std::string_view name) const;
    Parameter* FindParameter(std::string_view name, AnimatorParameterType type, const char* call);
    const Parameter* FindParameter(std::string_view name, AnimatorParameterType type, const char* call) const;
    void LogError(const std::string& message) const;

    AssetRef<AnimatorGraph> m_graph;  // authored: the shared graph asset, copied on first use
    AnimatorGraph m_description;      // the graph this animator runs
    bool m_compiled = false;
    bool m_refused = false;  // the content-filled graph failed its check (logged once)
    std::vector<Parameter> m_parameters;
    std::map<std::string, size_t, std::less<>> m_parameterIndex;
    std::vector<Transition> m_transitions;  // from any state first, then the rest, each in authored order
    std::vector<BehaviourEntry> m_behaviours;
    int m_entryState = -1;
    int m_currentState = -1;
    float m_stateTime = 0.0f;
    float m_cycleOffset = 0.0f;
    bool m_changing = false;
    int m_pendingPlay = -1;
    Ref<Container> m_container;  // the container that injected this animator (a level's may go first)
    bool m_injected = false;
};

}  // namespace engine
