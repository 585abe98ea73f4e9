// Containers whose bindings change while they resolve, and bound components that go away first.
#include "engine/di/Container.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "engine/di/Context.h"

namespace engine {
namespace {

struct Extra {
    int Value = 0;
};

/// Binds helpers of its own while it is injected, which grows the container's binding list.
class Binder : public Component {
public:
    void InjectDependencies(Container& container) override {
        Component::InjectDependencies(container);
        // Bound by reference: a copy in the loop would leave the container pointing at a dead
        // local. Sixteen additions are enough to make a typical growing array move its storage, so
        // a reference into the binding list held across this injection would dangle.
        for (auto& extra : m_extras) {
            container.BindInstance(extra);
        }
    }
    Extra m_extras[16];
};

/// Resolves the binder while it is injected, before the binder's own turn.
class NeedsBinder : public Component {
public:
    // The flag chooses between ResolveAll and Resolve, as both inject what they find and must
    // survive the list growing meanwhile.
    explicit NeedsBinder(bool all) : m_all(all) {}
    void InjectDependencies(Container& container) override {
        Component::InjectDependencies(container);
        if (m_all) {
            m_found = container.ResolveAll<Binder>().size();
        } else {
            m_found = &container.Resolve<Binder>() != nullptr ? 1 : 0;
        }
    }
    bool m_all;
    size_t m_found = 0;
};

TEST(ContainerLifetime, AResolveThatInjectsABinderWhichBindsMoreStillReturnsTheBinder) {
    for (const bool all : {false, true}) {
        SCOPED_TRACE(all ? "ResolveAll" : "Resolve");
        ScopedLogCapture log;
        Scene scene;
        auto& object = scene.CreateObject("Services");
        auto& client = object.AddComponent<NeedsBinder>(all);
        auto& binder = object.AddComponent<Binder>();
        // Declared after the scene, so it is destroyed first, while the components it refers to
        // still exist.
        Container container;
        container.BindInstance(client);  // injected first, and resolves the binder before its turn
        container.BindInstance(binder);
        container.Start();
        EXPECT_EQ(client.m_found, 1u);
        EXPECT_TRUE(binder.IsInjected());
        // Exactly 16 shows that the binder was injected once, although it was resolved early and
        // also has its own turn; a second injection would give 32.
        EXPECT_EQ(container.ResolveAll<Extra>().size(), 16u);
        EXPECT_TRUE(log.Lines().empty());
    }
}

// Bound under its own type and IDisposable, so both entries must vanish when the component does.
class Greeter : public Component, public IDisposable {
public:
    using ContainerInterfaces = Interfaces<IDisposable>;
    void Dispose() override { ++m_disposed; }
    int m_disposed = 0;
};

TEST(ContainerLifetime, ABoundComponentDestroyedBeforeItsContainerIsNoLongerResolvedNorDisposed) {
    ScopedLogCapture log;
    Scene scene;
    Container container;
    auto& survivor = scene.CreateObject("Survivor").AddComponent<Greeter>();
    auto& doomed = scene.CreateObject("Doomed").AddComponent<Greeter>();
    container.BindInstance(doomed);
    container.Start();
    EXPECT_EQ(container.TryResolve<Greeter>(), &doomed);
    // The scene step after this lets the destruction complete before the container is asked again.
    doomed.GetObject().Destroy();
    scene.Step(0.02);

    EXPECT_EQ(container.TryResolve<Greeter>(), nullptr);
    EXPECT_FALSE(container.HasBinding<Greeter>());
    EXPECT_TRUE(container.ResolveAll<IDisposable>().empty());
    // A new binding of the type is the only one now, not one of two.
    container.BindInstance(survivor);
    // Resolve throws when the nearest container holds two matches, so a leftover entry would fail
    // here.
    EXPECT_EQ(&container.Resolve<Greeter>(), &survivor);
    container.Dispose();
    EXPECT_EQ(survivor.m_disposed, 1);
}

class ThrowsOddly : public IDisposable {
public:
    using ContainerInterfaces = Interfaces<IDisposable>;
    // An int is not a std::exception, so only a catch-all handler stops it.
    void Dispose() override { throw 42; }
};
class CountsDispose : public IDisposable {
public:
    using ContainerInterfaces = Interfaces<IDisposable>;
    void Dispose() override { ++m_count; }
    int m_count = 0;
};

TEST(ContainerLifetime, ADisposeThatThrowsSomethingOtherThanAnExceptionIsLoggedAndTheRestAreDisposed) {
    ScopedLogCapture log;
    // Both objects live outside the block, so they outlast the container that disposes them and
    // the count can be read afterwards.
    CountsDispose first;
    ThrowsOddly thrower;
    {
        Container container;
        // Bound first and therefore disposed last: its count reaches 1 only if disposal goes on
        // after the thrower.
        container.BindInstance(first);
        container.BindInstance(thrower);
        // Disposed on destruction, where an escaping throw would end the program.
    }
    EXPECT_EQ(first.m_count, 1);
    EXPECT_TRUE(log.Contains("Dispose of"));
}

TEST(ContainerLifetime, AHandleToAContextsContainerReadsEmptyOnceTheContextIsDestroyed) {
    Scene scene;
    Container root(nullptr, "Scene");
    SceneObject& level = scene.CreateObject("Level");
    level.AddComponent<ObjectContext>();
    root.Start();
    // Injecting the object runs its ObjectContext, which creates the container fetched next.
    root.InjectObject(level);
    Container* levelContainer = level.GetComponent<ObjectContext>()->GetContainer();
    ASSERT_NE(levelContainer, nullptr);
    // The raw pointer dangles once the level is destroyed, whereas this handle must then read as
    // empty. The handle to the root shows that only the destroyed container's handles are cleared.
    const Ref<Container> held(levelContainer);
    const Ref<Container> heldRoot(root);
    EXPECT_EQ(held.Get(), levelContainer);
    level.Destroy();
    scene.Step(0.02);
    EXPECT_FALSE(held);
    EXPECT_EQ(heldRoot.Get(), &root);
}

}  // namespace
}  // namespace engine
