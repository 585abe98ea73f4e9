// Bindings, resolution through parents, injection order, contexts and disposal.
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

using Journal = std::vector<std::string>;

class IGreeter {
public:
    virtual ~IGreeter() = default;
    virtual std::string Greet() const = 0;
};
// Has no operations of its own; it serves purely as a second interface to bind under.
class INamed {
public:
    virtual ~INamed() = default;
};

/// A service component that records its injection and disposal.
class Service : public Component, public IGreeter, public IDisposable {
public:
    using ContainerInterfaces = Interfaces<IGreeter, IDisposable>;
    // Keeps a reference to the journal, which must therefore outlive the component.
    Service(Journal& journal, std::string name) : m_journal(journal), m_name(std::move(name)) {}
    std::string Greet() const override { return m_name; }
    void OnInjected() override { m_journal.push_back("init:" + m_name); }
    void Dispose() override { m_journal.push_back("dispose:" + m_name); }

protected:
    Journal& m_journal;
    std::string m_name;
};

/// Inherits its base's interfaces and adds one.
class NamedService : public Service, public INamed {
public:
    using ContainerInterfaces = AddInterfaces<Service, INamed>;
    using Service::Service;
};

/// Depends on a greeter that may be bound later than itself.
class Client : public Component {
public:
    Client(Journal& journal, std::string name) : m_journal(journal), m_name(std::move(name)) {}
    // Resolving during injection is what pulls a dependency forward: the greeter is injected
    // before Resolve returns, whatever the binding order. If no greeter is bound, Resolve throws,
    // and neither the "resolved" entry nor OnInjected follows.
    void InjectDependencies(Container& container) override {
        Component::InjectDependencies(container);
        m_greeter = &container.Resolve<IGreeter>();
        m_journal.push_back("resolved:" + m_greeter->Greet());
    }
    void OnInjected() override { m_journal.push_back("init:" + m_name); }
    const IGreeter* m_greeter = nullptr;

private:
    Journal& m_journal;
    std::string m_name;
};

// Members are destroyed in reverse order, so the scene and its components go first, while the
// journal they write to and the log capture still exist.
class DiFixture : public ::testing::Test {
protected:
    Journal m_journal;
    ScopedLogCapture m_log;
    Scene m_scene;
};

TEST_F(DiFixture, BindsUnderConcreteTypeAndDeclaredInterfacesButNotBaseClasses) {
    Container container;
    auto& object = m_scene.CreateObject("Services");
    auto& named = object.AddComponent<NamedService>(m_journal, "a");
    container.BindInstance(named);

    EXPECT_EQ(&container.Resolve<NamedService>(), &named);
    // With several bases the IGreeter part may lie at another address than the object, so the
    // expected pointer is converted the same way before comparing.
    EXPECT_EQ(&container.Resolve<IGreeter>(), static_cast<IGreeter*>(&named));
    EXPECT_EQ(container.TryResolve<INamed>(), static_cast<INamed*>(&named));
    EXPECT_EQ(container.TryResolve<IDisposable>(), static_cast<IDisposable*>(&named));
    // Service is a base class of the bound type, but neither the concrete type nor a declared
    // interface, so it is no key. TryResolve answers with null where Resolve throws.
    EXPECT_EQ(container.TryResolve<Service>(), nullptr);
    EXPECT_EQ(container.TryResolve<Component>(), nullptr);
    EXPECT_EQ(&container.Resolve<Container>(), &container);
    EXPECT_THROW(container.Resolve<Service>(), ResolveError);
}

TEST_F(DiFixture, DynamicBindingUsesTheRuntimeTypeAndConcreteOnlySkipsInterfaces) {
    // At the call the static type is only Component&, so the container must already know how to
    // turn the runtime type into its concrete type and interfaces. Without this registration
    // BindDynamic throws, as the last check shows.
    Container::RegisterBindable<NamedService>();
    Container container;
    auto& object = m_scene.CreateObject("Services");
    Component& asBase = object.AddComponent<NamedService>(m_journal, "dyn");
    container.BindDynamic(asBase);
    EXPECT_NE(container.TryResolve<NamedService>(), nullptr);
    EXPECT_NE(container.TryResolve<IGreeter>(), nullptr);

    Container concreteOnly;
    concreteOnly.BindDynamic(asBase, true);
    EXPECT_NE(concreteOnly.TryResolve<NamedService>(), nullptr);
    EXPECT_EQ(concreteOnly.TryResolve<IGreeter>(), nullptr);

    // A local type that is never registered, though it is a perfectly ordinary component
    // otherwise.
    struct Unregistered : Component {};
    Component& other = object.AddComponent<Unregistered>();
    EXPECT_THROW(container.BindDynamic(other), ResolveError);
}

TEST_F(DiFixture, ResolveAllGivesOwnBindingsInOrderThenEachParentsAndResolveTakesTheNearest) {
    auto& object = m_scene.CreateObject("Services");
    Container root(nullptr, "root");
    // Each container names its parent: spawned looks in itself, then in level, then in root.
    Container level(&root, "level");
    Container spawned(&level, "spawned");
    root.BindInstance(object.AddComponent<Service>(m_journal, "r1"));
    root.BindInstance(object.AddComponent<Service>(m_journal, "r2"));
    level.BindInstance(object.AddComponent<Service>(m_journal, "l1"));
    spawned.BindInstance(object.AddComponent<Service>(m_journal, "s1"));
    spawned.BindInstance(object.AddComponent<Service>(m_journal, "s2"));

    std::vector<std::string> names;
    for (IGreeter* g : spawned.ResolveAll<IGreeter>()) {
        names.push_back(g->Greet());
    }
    // Own bindings come first in binding order, then l1 from the parent, then r1 and r2 from the
    // root.
    EXPECT_EQ(names, (std::vector<std::string>{"s1", "s2", "l1", "r1", "r2"}));
    // The search stops at the first container with a match, so the two greeters in the root cause
    // no ambiguity here.
    EXPECT_EQ(level.Resolve<IGreeter>().Greet(), "l1");
    EXPECT_THROW(root.Resolve<IGreeter>(), ResolveError);  // two in the nearest container
    // ResolveAll treats no match as an empty list, not as an error.
    EXPECT_TRUE(spawned.ResolveAll<INamed>().empty());
}

TEST_F(DiFixture, StartInjectsInBindingOrderButDependenciesFirstAndEachOnce) {
    auto& object = m_scene.CreateObject("Services");
    Container container;
    container.BindInstance(object.AddComponent<Client>(m_journal, "client"));
    container.BindInstance(object.AddComponent<Service>(m_journal, "greeter"));
    // Bound without its interfaces, so that IGreeter keeps a single match; otherwise the client's
    // Resolve would be ambiguous and throw.
    container.BindInstanceConcreteOnly(object.AddComponent<Service>(m_journal, "late"));
    EXPECT_TRUE(m_journal.empty());  // nothing before the start

    container.Start();
    // The second start must add nothing to the journal.
    container.Start();
    // The client has the first turn, and its Resolve injects the greeter, giving "init:greeter"
    // and then "resolved:greeter". The client's own OnInjected follows. The greeter's turn is then
    // skipped as done, and "late" comes last.
    EXPECT_EQ(m_journal, (Journal{"init:greeter", "resolved:greeter", "init:client", "init:late"}));
}

TEST_F(DiFixture, DisposeRunsInReverseBindingOrderOnceAndOnDestruction) {
    auto& object = m_scene.CreateObject("Services");
    {
        Container container;
        auto& a = object.AddComponent<Service>(m_journal, "a");
        container.BindInstance(a);
        container.BindInstance(object.AddComponent<Service>(m_journal, "b"));
        // Implements IDisposable but isn't bound under it, so the container never disposes it.
        container.BindInstanceConcreteOnly(object.AddComponent<Service>(m_journal, "not-disposable"));
        container.Start();
        // Drops the "init" entries, so that only disposal is compared below.
        m_journal.clear();
        container.Dispose();
        container.Dispose();
        // Bound as a, b and disposed as b, a, so something bound later can still use what was
        // bound before it. The second Dispose, and later the destructor, add nothing.
        EXPECT_EQ(m_journal, (Journal{"dispose:b", "dispose:a"}));
    }
    m_journal.clear();
    {
        Container container;
        container.BindInstance(object.AddComponent<Service>(m_journal, "c"));
        container.Start();
        // Nobody calls Dispose in this block, so the entry checked after it can only come from the
        // container's destructor.
        m_journal.clear();
    }
    EXPECT_EQ(m_journal, (Journal{"dispose:c"}));
}

/// A container-owned record that reports its disposal and its release.
struct OwnedConfig : IDisposable {
    using ContainerInterfaces = Interfaces<IDisposable>;
    Journal* J;
    explicit OwnedConfig(Journal* j) : J(j) {}
    ~OwnedConfig() override { J->push_back("freed"); }
    void Dispose() override { J->push_back("disposed"); }
};

TEST_F(DiFixture, OwnedInstancesAreReleasedAfterDisposal) {
    {
        Container container;
        // Ownership passes to the container; the returned reference is valid only while the
        // container lives.
        OwnedConfig& config = container.BindOwned(std::make_unique<OwnedConfig>(&m_journal));
        EXPECT_EQ(&container.Resolve<OwnedConfig>(), &config);
    }
    // Dispose needs a live object, so all memory is released only after it has run.
    EXPECT_EQ(m_journal, (Journal{"disposed", "freed"}));
}

/// Records its injection with the object's name.
class Probe : public Component {
public:
    explicit Probe(Journal& journal) : m_journal(journal) {}
    void InjectDependencies(Container& container) override {
        Component::InjectDependencies(container);
        // Remembered here because OnInjected has no container argument and uses the pointer to
        // report who injected the object. OnInjected must therefore run after this.
        m_container = &container;
    }
    void OnInjected() override { m_journal.push_back(GetObject().Name() + "@" + m_container->Name()); }
    void OnCreated() override { m_journal.push_back(GetObject().Name() + ":created"); }
    Container* m_container = nullptr;

private:
    Journal& m_journal;
};

/// Installs one greeter found on its own object.
class GreeterInstaller : public Component, public IInstaller {
public:
    // The object must carry a Service, since the result is dereferenced at once.
    void InstallBindings(Container& container) override {
        container.BindInstance(*GetObject().GetComponent<Service>());
    }
};

TEST_F(DiFixture, InjectObjectWalksPreOrderAndHandsObjectContextsTheirSubtree) {
    Container root(nullptr, "root");
    // Built under the staging root, where components are not yet created in the engine's sense, so
    // injection can come before OnCreated.
    auto& top = m_scene.StagingRoot().CreateChild("Top");
    top.AddComponent<Probe>(m_journal);
    auto& a = top.CreateChild("A");
    a.AddComponent<Probe>(m_journal);
    a.CreateChild("A1").AddComponent<Probe>(m_journal);
    auto& spawned = top.CreateChild("Spawned");
    spawned.AddComponent<ObjectContext>();
    spawned.AddComponent<Service>(m_journal, "local");
    spawned.AddComponent<GreeterInstaller>();
    spawned.AddComponent<Probe>(m_journal);
    spawned.CreateChild("Inner").AddComponent<Probe>(m_journal);
    auto& waiting = top.CreateChild("Level");
    auto& levelContext = waiting.AddComponent<ObjectContext>();
    // The walk leaves this object and its children alone until Run is called, so "Level" is absent
    // from the first journal.
    levelContext.SetRunOnInject(false);
    waiting.AddComponent<Probe>(m_journal);
    top.CreateChild("B").AddComponent<Probe>(m_journal);

    root.InjectObject(top);
    // Parents come before children and siblings go in order. At "Spawned" the context takes over:
    // its installer binds the local service, which is injected first as "init:local", and then the
    // object and its child receive the new container, not the root's. "B" lies outside and gets
    // the root again.
    EXPECT_EQ(m_journal, (Journal{"Top@root", "A@root", "A1@root", "init:local", "Spawned@Spawned",
                                  "Inner@Spawned", "B@root"}));
    auto* spawnedContainer = spawned.GetComponent<ObjectContext>()->GetContainer();
    ASSERT_NE(spawnedContainer, nullptr);
    // The parent link lets the subtree still resolve what the outer container binds.
    EXPECT_EQ(spawnedContainer->Parent(), &root);
    EXPECT_EQ(spawnedContainer->Resolve<IGreeter>().Greet(), "local");

    m_journal.clear();
    EXPECT_FALSE(levelContext.HasRun());
    levelContext.Run();
    EXPECT_EQ(m_journal, (Journal{"Level@Level"}));
    // Although it ran later, the context still links to the container whose walk reached it.
    EXPECT_EQ(levelContext.GetContainer()->Parent(), &root);

    // Injected once in a life: a second pass changes nothing; activation comes after injection.
    m_journal.clear();
    root.InjectObject(top);
    EXPECT_TRUE(m_journal.empty());
    // Leaving the staging root is what triggers OnCreated, the top object first.
    top.SetParent(nullptr);
    EXPECT_EQ(m_journal.front(), "Top:created");
}

TEST_F(DiFixture, SceneContextInstallsItsInstallersInjectsTheSceneAndDisposesOnDestroy) {
    auto& sceneObject = m_scene.CreateObject("Scene");
    sceneObject.SetActive(false);
    auto& context = sceneObject.AddComponent<SceneContext>();
    sceneObject.AddComponent<Service>(m_journal, "svc");
    sceneObject.AddComponent<GreeterInstaller>();
    m_scene.CreateObject("Other").AddComponent<Probe>(m_journal);

    context.Run();
    context.Run();
    // "Other:created" is already there when its component is added, before the context runs. The
    // installed service is then injected ahead of the scene's other objects. Running twice adds no
    // entries.
    EXPECT_EQ(m_journal, (Journal{"Other:created", "init:svc", "Other@Scene"}));
    m_journal.clear();
    sceneObject.Destroy();
    m_scene.Step(0.016);
    // Destroying the context's object disposes its container, and the service's entry appears
    // once.
    EXPECT_EQ(m_journal, (Journal{"dispose:svc"}));
}

TEST_F(DiFixture, AnInjectionErrorIsLoggedWithTheTypeAndTheOthersGoOn) {
    auto& object = m_scene.CreateObject("Services");
    Container container;
    container.BindInstance(object.AddComponent<Client>(m_journal, "lonely"));  // no greeter bound
    container.BindInstance(object.AddComponent<Probe>(m_journal));
    container.Start();
    EXPECT_TRUE(m_log.Contains("Client"));
    EXPECT_TRUE(m_log.Contains("Unable to resolve"));
    // "Services:created" comes from adding the probe, before Start. There is no "init:lonely",
    // because the failed Resolve ended that component's injection, yet the probe bound after it is
    // still injected. A container given no name reports itself as "Container".
    EXPECT_EQ(m_journal, (Journal{"Services:created", "Services@Container"}));
}

}  // namespace
}  // namespace engine
