// Contexts tie a container to a part of the object tree: one for the scene, one per level or spawned object.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/di/Container.h"

namespace engine {

/// Base of the two contexts: owns a container, runs the installers found on its own object (every
/// component that implements `IInstaller`, in component order), starts the container and injects its
/// tree. The container is disposed when the context is destroyed (with its object or alone), first of
/// the tree it serves, so every bound instance is still there.
class Context : public Component {
public:
    /// The context's container; null until it runs.
    Container* GetContainer() const { return m_container.get(); }
    bool HasRun() const { return m_container != nullptr; }

protected:
    /// Creates the container under `parent`, installs, starts, then injects `root`'s tree.
    void RunWith(Container* parent, SceneObject& root);

private:
    std::unique_ptr<Container> m_container;
};

/// The scene's context. `Run()` is called by whoever builds the scene (the executable, after
/// instantiating the start scene template and before activating it); it injects every object of the
/// scene that exists then, root by root. Its container's parent is the project container given to
/// `Run` (what outlives scenes: the asset database, say), or none.
class SceneContext : public Context {
public:
    /// Installs and injects; harmless to repeat.
    void Run(Container* project = nullptr);
};

/// A child context (a level, a spawned object). When a container injects a tree and reaches this
/// context's object, it hands the subtree over: the context remembers that container as its parent
/// and, when `RunOnInject` is set (the default), runs at once. A context that waits (`SetRunOnInject(false)`)
/// runs when `Run()` is called, so the owner can queue bindings first.
class ObjectContext : public Context {
public:
    bool RunOnInject() const { return m_runOnInject; }
    ObjectContext& SetRunOnInject(bool run) {
        m_runOnInject = run;
        return *this;
    }
    /// The container that handed this context its subtree, or null.
    Container* ParentContainer() const { return m_parent; }

    /// Installs, starts and injects the subtree under the parent container; harmless to repeat.
    void Run();

    /// Called by the parent container when its injection reaches this object.
    void OnParentInjects(Container& parent);

    template <class V>
    void VisitFields(V& v) {
        v("m_runOnInject", m_runOnInject);
    }

private:
    Container* m_parent = nullptr;
    bool m_runOnInject = true;
};

}  // namespace engine
