// A behaviour attached to one state of an animator, and the registry that creates them by type name.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Animator;
class Container;

/// Code that runs when its state is entered or left. The animator owns its behaviours; each belongs to
/// one state of one animator. Callbacks run on the main thread, inside the animator's update or inside
/// `Animator::Play`. An exception escaping a callback is logged with the behaviour's type name and the
/// other behaviours still run.
class StateBehaviour {
public:
    virtual ~StateBehaviour() = default;

    /// The state was entered; `stateName` is the state this behaviour is attached to.
    virtual void OnStateEnter(Animator& animator, const std::string& stateName) {
        (void)animator;
        (void)stateName;
    }
    /// The state was left (always before the next state's enter callbacks).
    virtual void OnStateExit(Animator& animator, const std::string& stateName) {
        (void)animator;
        (void)stateName;
    }

    /// Injection, forwarded by the animator when a container injects it (or at once when the behaviour
    /// is added to an animator that was already injected): `InjectDependencies`, then `OnInjected`.
    virtual void InjectDependencies(Container& container) { (void)container; }
    virtual void OnInjected() {}
};

/// Type name → factory, for behaviours named in authored graphs. Game code registers its behaviours at
/// start-up, before graphs are loaded.
class StateBehaviourRegistry {
public:
    using Factory = std::function<std::unique_ptr<StateBehaviour>()>;

    /// The process-wide registry that animators use.
    static StateBehaviourRegistry& Shared();

    /// Registers `T` (default-constructible) under `typeName`; registering a name twice throws
    /// `std::logic_error`.
    template <class T>
    void Register(std::string typeName) {
        Register(std::move(typeName), [] { return std::unique_ptr<StateBehaviour>(new T()); });
    }
    void Register(std::string typeName, Factory factory);

    bool Contains(std::string_view typeName) const;
    /// A new behaviour of the named type; throws `std::invalid_argument` for a name never registered.
    std::unique_ptr<StateBehaviour> Create(std::string_view typeName) const;

private:
    std::map<std::string, Factory, std::less<>> m_factories;
};

}  // namespace engine
