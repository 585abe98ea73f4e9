// The base of everything attached to a scene object, with the hooks the loop calls.
#pragma once

#include <cstdint>
#include <functional>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

namespace engine {

class SceneObject;
class Scene;
class Transform;
class Container;
class Collider;
struct Collision;

/// The hooks that the scene and physics call only on components whose type overrides them, so that
/// a frame costs what the components that do something per frame cost, not what exists.
enum class Hook : std::uint8_t {
    FixedUpdate = 1 << 0,
    Update = 1 << 1,
    LateUpdate = 1 << 2,
    TriggerStay = 1 << 3,
    CollisionStay = 1 << 4,
};
/// A set of `Hook` bits.
using HookMask = std::uint8_t;
inline constexpr HookMask AllHooks = 0x1F;

/// A behaviour attached to one `SceneObject`. Override only the hooks you use; the scene calls them.
///
/// Order (decided here, tested in the core tests):
/// - When an object becomes active in the hierarchy (added active, instantiated, activated, re-parented
///   under an active parent), its subtree is walked in depth-first pre-order and each component, in the
///   order it was added, gets `OnCreated` (once in its life, even if disabled) and then, if enabled,
///   `OnEnabled`.
/// - `OnStarted` runs once, before the component's first fixed step or frame update, in the order the
///   components became enabled.
/// - Each frame: fixed steps (`OnFixedUpdate`, then physics and its trigger and collision hooks), then
///   `OnUpdate`, routines, scene systems (tweens), `OnLateUpdate`, end-of-frame routines, then deferred
///   destruction. Within a pass, components run in the order they became enabled.
/// - Deactivating an object (or disabling a component) calls `OnDisabled` in pre-order; deactivating also
///   stops the routines of its components. Disabling a component alone leaves its routines running.
/// - Destroying runs at the end of the frame: `OnDisabled` for each enabled component of the subtree in
///   pre-order, then `OnDestroyed` for each one that was created, then disposers, then deletion.
class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    SceneObject& GetObject() const { return *m_object; }
    Transform& GetTransform() const;
    Scene& GetScene() const;

    /// The component's own enabled flag.
    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    /// True when enabled and its object is active in the hierarchy (and the enable hook has run).
    bool IsActiveAndEnabled() const { return m_live; }

    /// Asks for this component to be removed at the end of the frame; harmless to repeat.
    void Destroy();

    /// Starts a routine owned by this component: its first step runs now. Fails (logged, empty handle)
    /// when the object is not active in the hierarchy.
    RoutineHandle StartRoutine(Routine routine);
    /// Stops every routine this component owns.
    void StopAllRoutines();

    /// Runs `disposer` when this component is destroyed (after `OnDestroyed`).
    void AddDisposer(std::function<void()> disposer);

    // Injection, called by a `Container`: first `InjectDependencies` (overrides call the base first, then
    // resolve their own collaborators), then `OnInjected` (the injection method).
    virtual void InjectDependencies(Container& container);
    virtual void OnInjected() {}

    // Hooks called by the scene. Exceptions escaping them are caught, logged with the type name, and
    // the frame goes on.
    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    virtual void OnStarted() {}
    virtual void OnFixedUpdate() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnDisabled() {}
    virtual void OnDestroyed() {}
    virtual void OnTriggerEnter(Collider& other) { (void)other; }
    virtual void OnTriggerStay(Collider& other) { (void)other; }
    virtual void OnTriggerExit(Collider& other) { (void)other; }
    virtual void OnCollisionEnter(const Collision& collision) { (void)collision; }
    virtual void OnCollisionStay(const Collision& collision) { (void)collision; }
    virtual void OnCollisionExit(const Collision& collision) { (void)collision; }
    virtual void OnApplicationPause(bool paused) { (void)paused; }

    /// True when this component's type overrides `hook`. Known exactly for components added by type
    /// (`AddComponent<T>`, the type registry); a component added any other way counts as overriding
    /// every hook.
    bool Overrides(Hook hook) const { return (m_hooks & static_cast<HookMask>(hook)) != 0; }
    /// The hooks a component type overrides, found at compile time. Hook overrides must be public.
    template <class T>
    static constexpr HookMask OverriddenHooks();
    /// Set by whoever creates the component from its type, before it is attached.
    void DeclareHooks(HookMask hooks) { m_hooks = hooks; }

    bool IsCreated() const { return m_created; }
    /// True once a container has injected this component (it is injected once in its life).
    bool IsInjected() const { return m_injected; }
    bool IsStarted() const { return m_started; }

private:
    friend class SceneObject;
    friend class Scene;
    friend class RoutineScheduler;
    friend class Container;
    friend class Transform;

    SceneObject* m_object = nullptr;
    bool m_enabled = true;
    bool m_created = false;
    bool m_started = false;
    bool m_live = false;
    bool m_torn = false;
    bool m_injected = false;
    int m_routineCount = 0;
    // The routines this component owns, in the order they started (linked through the entries).
    RoutineEntry* m_firstRoutine = nullptr;
    RoutineEntry* m_lastRoutine = nullptr;
    // Place in each of the scene's dispatch lists (all live, fixed update, update, late update).
    uint32_t m_listIndex[4] = {NotListed, NotListed, NotListed, NotListed};
    static constexpr uint32_t NotListed = 0xFFFFFFFFu;
    HookMask m_hooks = AllHooks;
    std::vector<std::function<void()>> m_disposers;
};

template <class T>
constexpr HookMask Component::OverriddenHooks() {
    static_assert(std::is_base_of_v<Component, T>);
    HookMask hooks = 0;
    // `&T::OnUpdate` names the nearest declaration: Component's own unless T or a base between overrides it.
    if constexpr (!std::is_same_v<decltype(&T::OnFixedUpdate), void (Component::*)()>) {
        hooks |= static_cast<HookMask>(Hook::FixedUpdate);
    }
    if constexpr (!std::is_same_v<decltype(&T::OnUpdate), void (Component::*)()>) {
        hooks |= static_cast<HookMask>(Hook::Update);
    }
    if constexpr (!std::is_same_v<decltype(&T::OnLateUpdate), void (Component::*)()>) {
        hooks |= static_cast<HookMask>(Hook::LateUpdate);
    }
    if constexpr (!std::is_same_v<decltype(&T::OnTriggerStay), void (Component::*)(Collider&)>) {
        hooks |= static_cast<HookMask>(Hook::TriggerStay);
    }
    if constexpr (!std::is_same_v<decltype(&T::OnCollisionStay), void (Component::*)(const Collision&)>) {
        hooks |= static_cast<HookMask>(Hook::CollisionStay);
    }
    return hooks;
}

}  // namespace engine
