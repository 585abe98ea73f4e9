// The dependency-injection container: instance bindings, resolution through a parent chain, injection.
#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/base/TypeName.h"
#include "engine/core/Object.h"

namespace engine {

class Component;
class SceneObject;
class ObjectContext;

/// The interfaces a type is bound under besides its own type. A class declares them with
/// `using ContainerInterfaces = engine::Interfaces<IDisposable, INeedAssets>;` or, to keep what its base
/// declared, `using ContainerInterfaces = engine::AddInterfaces<Base, INeedAssets>;`. A class that
/// declares nothing inherits its base's list. Base classes are never bound unless listed.
template <class... I>
struct Interfaces {};

namespace detail {
template <class List, class... I>
struct AppendInterfaces;
template <class... Have, class... I>
struct AppendInterfaces<Interfaces<Have...>, I...> {
    using Type = Interfaces<Have..., I...>;
};
template <class T>
struct InterfacesOf {
    using Type = Interfaces<>;
};
template <class T>
requires requires {
    typename T::ContainerInterfaces;
}
struct InterfacesOf<T> {
    using Type = typename T::ContainerInterfaces;
};
}  // namespace detail

/// The interface list of `Base` followed by `I...`.
template <class Base, class... I>
using AddInterfaces =
    typename detail::AppendInterfaces<typename detail::InterfacesOf<Base>::Type, I...>::Type;

/// The standard disposable interface: a container calls `Dispose` on tear-down for instances bound
/// under it.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

/// A resolution that cannot be satisfied: nothing bound, or several where one was asked for.
class ResolveError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class Container;

/// Something that adds bindings to a container when its context installs.
class IInstaller {
public:
    virtual ~IInstaller() = default;
    virtual void InstallBindings(Container& container) = 0;
};

/// Holds bindings of existing instances and injects components.
///
/// Contract (the order is behaviour):
/// - `BindInstance(x)` binds `x` as a single instance under its concrete type and under every
///   interface its type declares (`ContainerInterfaces`), never under plain base classes.
///   `BindDynamic(x)` does the same for the run-time type of `x` (the type must be registered with
///   `RegisterBindable<T>()`; `BindInstance<T>` registers `T` itself).
/// - `Start()` injects every bound component, in binding order, that has not been injected yet.
///   Injecting a component calls its `InjectDependencies` and then its `OnInjected`. A resolve that
///   returns a bound component which is still waiting for injection injects it first, so a component
///   always receives collaborators that have run their own injection (a cycle hands out the one
///   already in progress as it is).
/// - `Resolve<T>()` looks in this container's bindings, then the parent's, and so on; two bindings of
///   `T` in the nearest container that has any is an error. `ResolveAll<T>()` gives this container's
///   bindings of `T` in binding order, then the parent's, and so on. Resolving `Container` gives the
///   container asked.
/// - `Dispose()` calls `IDisposable::Dispose` on every instance bound under `IDisposable`, in reverse
///   binding order, once; then releases owned instances in reverse binding order. Destroying a
///   started container disposes it.
/// - A bound component destroyed before its container leaves the bindings: it is no longer resolved,
///   counted, injected or disposed.
/// - `InjectObject(root)` injects every component of the tree in depth-first pre-order, each object's
///   components in order. A subtree whose object carries an `ObjectContext` is handed to that context
///   instead (it gets this container as its parent and, unless it waits to be run explicitly, runs
///   at once). Each component is injected once in its life; an exception from its injection is logged
///   with its type name (as for any hook) and the others are still injected.
/// Main thread only. A container outlives every component it injected: the contexts tie a container
/// to the object tree it serves, so injected collaborators may be held for the component's life. What
/// may outlive it (a panel on the scene's canvas made by a level's container, a pool) holds it through
/// `Ref<Container>`, which reads as empty once the container is gone.
class Container : public Object {
public:
    explicit Container(Container* parent = nullptr, std::string name = "Container");
    ~Container();
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    Container* Parent() const { return m_parent; }
    const std::string& Name() const { return m_name; }
    bool IsStarted() const { return m_started; }

    /// Binds `instance` (owned elsewhere) under `T` and `T`'s declared interfaces.
    template <class T>
    void BindInstance(T& instance) {
        RegisterBindable<T>();
        BindTyped<T>(instance, true);
    }
    /// Binds `instance` under `T` only.
    template <class T>
    void BindInstanceConcreteOnly(T& instance) {
        RegisterBindable<T>();
        BindTyped<T>(instance, false);
    }
    /// Binds an instance the container owns from now on (released after disposal).
    template <class T>
    T& BindOwned(std::unique_ptr<T> instance) {
        T& ref = *instance;
        BindInstance(ref);
        std::shared_ptr<void> holder(instance.release(), [](void* p) { delete static_cast<T*>(p); });
        m_bindings.back().Owned = std::move(holder);
        return ref;
    }
    /// Binds `instance` under its run-time type (and that type's interfaces unless `concreteOnly`).
    /// Throws `ResolveError` when the run-time type was never registered.
    template <class B>
    requires std::is_polymorphic_v<B>
    void BindDynamic(B& instance, bool concreteOnly = false) {
        BindByRuntimeType(typeid(instance), dynamic_cast<void*>(&instance), !concreteOnly);
    }

    /// Makes `T` bindable by its run-time type; harmless to repeat.
    template <class T>
    static void RegisterBindable() {
        RegisterBinder(typeid(T), [](Container& container, void* mostDerived, bool withInterfaces) {
            container.BindTyped<T>(*static_cast<T*>(mostDerived), withInterfaces);
        });
    }

    /// Runs `installer`'s bindings into this container.
    void Install(IInstaller& installer) { installer.InstallBindings(*this); }

    template <class T>
    T& Resolve() {
        if (T* found = TryResolve<T>()) {
            return *found;
        }
        throw ResolveError("Unable to resolve '" + TypeNameOf<T>().Full + "' in container '" + m_name + "'");
    }
    /// The single binding of `T` in the nearest container that has one, or null.
    template <class T>
    T* TryResolve() {
        if constexpr (std::is_same_v<T, Container>) {
            return this;
        } else {
            return static_cast<T*>(TryResolveKey(typeid(T)));
        }
    }
    template <class T>
    std::vector<T*> ResolveAll() {
        std::vector<T*> result;
        for (void* p : ResolveAllKey(typeid(T))) {
            result.push_back(static_cast<T*>(p));
        }
        return result;
    }
    /// True when this container or a parent has a binding of `T`.
    template <class T>
    bool HasBinding() const {
        return HasKey(typeid(T));
    }

    /// Injects every bound component that waits for injection, in binding order.
    void Start();
    /// Disposes and releases the bound instances (see the class comment); harmless to repeat.
    void Dispose();

    /// Injects one component through this container unless it was injected before.
    void InjectComponent(Component& component);
    /// Injects the tree under `root` (see the class comment).
    void InjectObject(SceneObject& root);

private:
    struct Binding {
        void* Instance = nullptr;  // the most-derived object
        Component* AsComponent = nullptr;
        // Set for components: a bound component may be destroyed before its container, and its binding
        // then counts as gone (never resolved, injected or disposed).
        Ref<Object> ComponentAlive;
        IDisposable* AsDisposable = nullptr;
        std::vector<std::pair<std::type_index, void*>> Keys;
        // Type-erased ownership of an instance given to the container; a deleter of the right type is
        // captured at bind time, which `unique_ptr<void>` cannot carry.
        std::shared_ptr<void> Owned;
    };
    using Binder = void (*)(Container&, void*, bool);

    template <class T>
    void BindTyped(T& instance, bool withInterfaces) {
        Binding binding;
        binding.Instance = &instance;
        if constexpr (std::is_base_of_v<Component, T>) {
            binding.AsComponent = &instance;
            binding.ComponentAlive = Ref<Object>(static_cast<Object*>(&instance));
        }
        binding.Keys.emplace_back(std::type_index(typeid(T)), static_cast<void*>(&instance));
        if (withInterfaces) {
            AddInterfaceKeys<T>(instance, binding, typename detail::InterfacesOf<T>::Type{});
        }
        Add(std::move(binding));
    }
    template <class T, class... I>
    static void AddInterfaceKeys(T& instance, Binding& binding, Interfaces<I...>) {
        (AddInterfaceKey<T, I>(instance, binding), ...);
    }
    template <class T, class I>
    static void AddInterfaceKey(T& instance, Binding& binding) {
        static_assert(std::is_base_of_v<I, T>, "a declared container interface must be a base of the type");
        I& asInterface = instance;
        binding.Keys.emplace_back(std::type_index(typeid(I)), static_cast<void*>(&asInterface));
        if constexpr (std::is_same_v<I, IDisposable>) {
            binding.AsDisposable = &asInterface;
        }
    }

    static void RegisterBinder(const std::type_info& type, Binder binder);
    void BindByRuntimeType(const std::type_info& type, void* mostDerived, bool withInterfaces);
    void Add(Binding binding);
    static bool IsGone(const Binding& binding) {
        return binding.AsComponent != nullptr && !binding.ComponentAlive;
    }
    /// The indices of `type`'s bindings here whose instance is still there.
    std::vector<size_t> LiveIndices(const std::type_info& type) const;
    void* TryResolveKey(const std::type_info& type);
    std::vector<void*> ResolveAllKey(const std::type_info& type);
    bool HasKey(const std::type_info& type) const;
    /// Injects the component of binding `index` if it still waits and this container has started.
    void EnsureInjected(size_t index);
    void InjectTree(SceneObject& object);

    Container* m_parent;
    std::string m_name;
    std::vector<Binding> m_bindings;
    std::unordered_map<std::type_index, std::vector<size_t>> m_byKey;
    bool m_started = false;
    bool m_disposed = false;
};

}  // namespace engine
