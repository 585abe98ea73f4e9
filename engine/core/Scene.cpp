/*
 * Drives a tree of objects frame by frame and decides when the hooks of their components run.
 * Changes to active and enabled flags go through the refresh methods, which make a component live
 * or dormant and so move it into or out of the dispatch lists that Step walks. Starts and
 * destructions are queued and flushed at set points, so destruction asked for in an update pass
 * waits until the frame's passes are over. Hooks may change the tree during a walk, which is why
 * walks rely on weak handles, indices and nulled entries.
 */
#include "engine/core/Scene.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/base/Log.h"
#include "engine/base/TypeName.h"
#include "engine/core/Transform.h"
#include "engine/routine/MainThreadQueue.h"

namespace engine {
namespace {

// Keeps an exception from a hook inside the scene, so the pass that called it goes on with the
// next component.
template <class F>
void Guarded(Component& component, const char* hook, F&& call) {
    try {
        call();
    } catch (...) {
        Scene::ReportHookError(component, hook, std::current_exception());
    }
}

/// Runs an object's disposers; one that throws is logged and the others still run (they also run from
/// the scene's destructor, where an escaping exception would end the program).
void RunObjectDisposers(SceneObject& object, std::vector<std::function<void()>> disposers) {
    for (auto& dispose : disposers) {
        try {
            dispose();
        } catch (const std::exception& e) {
            WriteLog(LogChannel::Error, "Exception in a disposer on '" + object.Name() + "': " + e.what());
        } catch (...) {
            WriteLog(LogChannel::Error,
                     "Exception in a disposer on '" + object.Name() + "': unknown exception");
        }
    }
}

// Lists parents before their children. The entries are weak handles because the hooks run over the
// list may change the tree.
void CollectPreOrder(SceneObject& root, std::vector<Ref<SceneObject>>& out) {
    out.emplace_back(root);
    for (const auto& child : root.Children()) {
        CollectPreOrder(*child, out);
    }
}

}  // namespace

// A child reads its parent's settled flag, so the parent must be written before the recursion. The
// visited objects are collected on the way, which saves the caller a second walk.
void Scene::SettleActive(SceneObject& object, std::vector<Ref<SceneObject>>& out) {
    object.m_activeInHierarchy =
        object.m_activeSelf && (object.m_parent ? object.m_parent->m_activeInHierarchy : true);
    out.emplace_back(object);
    for (const auto& child : object.m_children) {
        SettleActive(*child, out);
    }
}

// Borrows a list from the scene's pool. Hooks can start another subtree walk while one is running,
// so each walk takes a list of its own and the pool grows to the deepest nesting reached.
Scene::ScratchList::ScratchList(Scene& scene) : m_scene(scene) {
    if (scene.m_scratch.empty()) {
        List.reserve(16);
    } else {
        List = std::move(scene.m_scratch.back());
        scene.m_scratch.pop_back();
    }
}

Scene::ScratchList::~ScratchList() {
    // Clearing drops the handles but keeps the capacity, so later walks can avoid allocating.
    List.clear();
    m_scene.m_scratch.push_back(std::move(List));
}

Scene::Scene() : m_routines(*this) {
    // The staging object is not put in m_roots, so Find does not see it and the destructor has to
    // tear it down separately.
    m_staging.reset(new SceneObject(*this, "<staging>"));
    m_staging->m_activeSelf = false;
    m_staging->AddComponent<Transform>();
}

Scene::~Scene() {
    m_mainThread->Close();
    // From here on RefreshComponent returns at once, so components that a hook adds or enables
    // during tear-down get no OnCreated or OnEnabled through it.
    m_tearingDown = true;
    while (!m_roots.empty()) {
        // Last first, each deleted after its tear-down. A hook may add roots meanwhile, which are torn
        // down in their turn; only then is the root looked for, so the whole is linear in the roots.
        SceneObject* root = m_roots.back().get();
        TearDown(*root);
        if (m_roots.back().get() == root) {
            m_roots.pop_back();
        } else {
            std::erase_if(m_roots, [root](const auto& p) { return p.get() == root; });
        }
    }
    TearDown(*m_staging);
    m_staging.reset();
    m_routines.StopAll();
    // Systems go after the objects, since OnDestroyed hooks and disposers may still use them, and
    // one at a time from the back, so later entries are destroyed before earlier ones.
    while (!m_systems.empty()) {
        m_systems.pop_back();
    }
}

SceneObject& Scene::CreateObject(std::string name, SceneObject* parent) {
    if (parent && &parent->GetScene() != this) {
        throw std::logic_error("Cannot create '" + name + "' under an object of another scene");
    }
    if (parent && parent->m_dying) {
        throw std::logic_error("Cannot create '" + name + "' under '" + parent->Name() +
                               "': it is being destroyed");
    }
    std::unique_ptr<SceneObject> object(new SceneObject(*this, std::move(name)));
    SceneObject& ref = *object;
    ref.m_parent = parent;
    // The new object takes over its parent's state before the transform is added, so that
    // component already finds its object linked into the tree with a settled active flag.
    ref.m_activeInHierarchy = parent ? parent->m_activeInHierarchy : true;
    (parent ? parent->m_children : m_roots).push_back(std::move(object));
    ref.AddComponent<Transform>();
    return ref;
}

// Only the first root with a matching name is searched: for "Level/Door" the root "Level" is asked
// for "Door", and if it has none the result is null even when a second root named "Level" has one.
SceneObject* Scene::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (const auto& root : m_roots) {
        if (root->Name() == head) {
            return slash == std::string_view::npos ? root.get() : root->Find(path.substr(slash + 1));
        }
    }
    return nullptr;
}

void Scene::ReportHookError(const Component& component, const char* hook, std::exception_ptr error) {
    std::string what = "unknown exception";
    try {
        // Rethrowing is the way to get at the type behind an exception_ptr; anything not derived
        // from std::exception keeps the default text.
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    const std::string objectName = component.m_object ? component.m_object->Name() : std::string("?");
    WriteLog(LogChannel::Error, "[" + TypeNameOfValue(component).Full + "] Exception in " + hook + " on '" +
                                    objectName + "': " + what);
}

void Scene::RefreshSubtree(SceneObject& root) {
    // Below the root, each object's state follows from its own flag and the root's: when the root's does
    // not change, nothing in the subtree does (a pooled instance moved while inactive costs nothing).
    const bool active = root.m_activeSelf && (root.m_parent ? root.m_parent->m_activeInHierarchy : true);
    if (active == root.m_activeInHierarchy) {
        return;
    }
    // First settle every flag of the subtree, then run the hooks, so hooks see a consistent tree.
    ScratchList scratch(*this);
    std::vector<Ref<SceneObject>>& order = scratch.List;
    SettleActive(root, order);
    for (const Ref<SceneObject>& ref : order) {
        SceneObject* o = ref.Get();
        if (!o || o->m_torn) {
            continue;
        }
        // The size is read again on each turn because a hook may add components to this object
        // while the loop runs.
        for (size_t i = 0; i < o->m_components.size(); ++i) {
            RefreshComponent(*o->m_components[i]);
        }
    }
}

// Brings one component in line with its flags and its object's state. It can be called repeatedly,
// since hooks run only when the wanted state differs from the current one.
void Scene::RefreshComponent(Component& component) {
    if (component.m_torn || m_tearingDown) {
        return;
    }
    SceneObject& object = *component.m_object;
    if (object.m_activeInHierarchy && !component.m_created) {
        // Set before the hook, so a refresh triggered from inside OnCreated does not call it a
        // second time.
        component.m_created = true;
        Ref<Component> alive(component);
        Guarded(component, "OnCreated", [&] { component.OnCreated(); });
        if (!alive || component.m_torn) {
            return;
        }
    }
    // Worked out after OnCreated so that the hook's own changes count: if it calls
    // SetEnabled(false), the nested refresh finds nothing to do, wanted is false here, and
    // OnEnabled is not called.
    const bool wanted = object.m_activeInHierarchy && component.m_enabled;
    if (wanted && !component.m_live) {
        MakeLive(component);
    } else if (!wanted && component.m_live) {
        MakeDormant(component);
    }
    // Deactivation stops the routines of a disabled component too.
    if (!object.m_activeInHierarchy && component.m_routineCount > 0) {
        m_routines.StopOwnedBy(component);
    }
}

void Scene::Enlist(ListId list, Component& component) {
    DispatchList& l = m_lists[list];
    component.m_listIndex[list] = static_cast<uint32_t>(l.Items.size());
    l.Items.push_back(&component);
    ++l.Count;
}

// Leaves a null in place of the component instead of erasing it, so the indices of the others, and
// of a pass now walking the list, stay correct. Calling it for a list the component is not in does
// nothing.
void Scene::Delist(ListId list, Component& component) {
    uint32_t& index = component.m_listIndex[list];
    if (index == Component::NotListed) {
        return;
    }
    DispatchList& l = m_lists[list];
    l.Items[index] = nullptr;
    --l.Count;
    index = Component::NotListed;
}

size_t Scene::DispatchCount(Hook hook) const {
    switch (hook) {
        case Hook::FixedUpdate:
            return m_lists[FixedUpdateList].Count;
        case Hook::Update:
            return m_lists[UpdateList].Count;
        case Hook::LateUpdate:
            return m_lists[LateUpdateList].Count;
        // The trigger and collision hooks have no dispatch list here, so they report zero whatever
        // components exist.
        default:
            return 0;
    }
}

void Scene::MakeLive(Component& component) {
    component.m_live = true;
    Enlist(AllLive, component);
    // The update passes call only the components whose type overrides their hook.
    if (component.Overrides(Hook::FixedUpdate)) {
        Enlist(FixedUpdateList, component);
    }
    if (component.Overrides(Hook::Update)) {
        Enlist(UpdateList, component);
    }
    if (component.Overrides(Hook::LateUpdate)) {
        Enlist(LateUpdateList, component);
    }
    // A component switched off and on again before its start is queued twice; FlushStarts skips
    // the second entry because m_started is set by then.
    if (!component.m_started) {
        m_pendingStarts.emplace_back(component);
    }
    Guarded(component, "OnEnabled", [&] { component.OnEnabled(); });
}

// The component leaves its lists before OnDisabled runs, so the rest of a pass in progress no
// longer reaches it, and a refresh from within the hook sees it as dormant already.
void Scene::MakeDormant(Component& component) {
    component.m_live = false;
    for (size_t list = 0; list < ListCount; ++list) {
        Delist(static_cast<ListId>(list), component);
    }
    Guarded(component, "OnDisabled", [&] { component.OnDisabled(); });
    // Neither condition holds when only the component's own flag was turned off, so its routines
    // keep running in that case.
    if (component.m_routineCount > 0 &&
        (!component.m_object->m_activeInHierarchy || component.m_destroyRequested)) {
        m_routines.StopOwnedBy(component);
    }
}

void Scene::RequestDestroy(Object& object) {
    if (object.m_destroyRequested) {
        return;
    }
    // The flag admits an object to the queue once, however often destruction is asked for.
    object.m_destroyRequested = true;
    m_pendingDestroys.emplace_back(&object);
}

void Scene::FlushStarts() {
    // The size is read on each turn, so components enabled by an OnStarted hook are started in
    // this same flush. One disabled before its turn is dropped here, and MakeLive queues it again
    // when it is next enabled.
    for (size_t i = 0; i < m_pendingStarts.size(); ++i) {
        Component* component = m_pendingStarts[i].Get();
        if (!component || !component->m_live || component->m_started) {
            continue;
        }
        component->m_started = true;
        Guarded(*component, "OnStarted", [&] { component->OnStarted(); });
    }
    m_pendingStarts.clear();
}

template <class F>
void Scene::ForEachLive(ListId list, const char* hook, F&& call) {
    // Components that become live during the pass join at the end and first run in the next pass;
    // ones that leave are nulled, and the list is only compacted between frames.
    std::vector<Component*>& items = m_lists[list].Items;
    const size_t count = items.size();
    for (size_t i = 0; i < count; ++i) {
        Component* component = items[i];
        // A component enabled since the last FlushStarts is listed but not started; skipping it
        // keeps OnStarted ahead of its first update.
        if (!component || !component->m_started) {
            continue;
        }
        Guarded(*component, hook, [&] { call(*component); });
    }
}

// Works in three passes, so every OnDisabled in the subtree comes before the first OnDestroyed,
// and object disposers run after all components are torn down. Nothing is deleted here; the caller
// removes the objects from their owning lists.
void Scene::TearDown(SceneObject& root) {
    ScratchList scratch(*this);
    std::vector<Ref<SceneObject>>& order = scratch.List;
    CollectPreOrder(root, order);
    // Before any hook: from here on the subtree takes no new children or components and none of it
    // moves, so the list above stays the whole tree.
    for (const Ref<SceneObject>& ref : order) {
        ref->m_dying = true;
    }
    for (const Ref<SceneObject>& ref : order) {
        SceneObject* o = ref.Get();
        if (!o || o->m_torn) {
            continue;
        }
        for (size_t i = 0; i < o->m_components.size(); ++i) {
            Component& c = *o->m_components[i];
            // Must be set before MakeDormant, which checks it to decide whether the routines stop
            // as well.
            c.m_destroyRequested = true;
            if (c.m_live) {
                MakeDormant(c);
            }
        }
    }
    for (const Ref<SceneObject>& ref : order) {
        SceneObject* o = ref.Get();
        if (!o || o->m_torn) {
            continue;
        }
        for (size_t i = 0; i < o->m_components.size(); ++i) {
            Component& c = *o->m_components[i];
            if (!c.m_torn) {
                TearDown(c);
            }
        }
    }
    for (const Ref<SceneObject>& ref : order) {
        SceneObject* o = ref.Get();
        if (!o || o->m_torn) {
            continue;
        }
        o->m_torn = true;
        o->m_destroyRequested = true;
        RunObjectDisposers(*o, std::move(o->m_disposers));
    }
}

void Scene::TearDown(Component& component) {
    component.m_destroyRequested = true;
    // True when a component is destroyed on its own; in a subtree tear-down the earlier pass has
    // already made it dormant.
    if (component.m_live) {
        MakeDormant(component);
    }
    m_routines.StopOwnedBy(component);
    // Set ahead of OnDestroyed so that a refresh caused by the hook or by a disposer cannot bring
    // the component back to life.
    component.m_torn = true;
    if (component.m_created) {
        Guarded(component, "OnDestroyed", [&] { component.OnDestroyed(); });
    }
    // Moved to a local list first, so a disposer that calls AddDisposer does not alter the vector
    // being walked.
    auto disposers = std::move(component.m_disposers);
    for (auto& dispose : disposers) {
        Guarded(component, "a disposer", dispose);
    }
}

void Scene::FlushDestroys() {
    while (!m_pendingDestroys.empty()) {
        std::vector<Ref<Object>> batch;
        // Requests made by hooks during this batch land in the emptied queue, and the outer loop
        // handles them before the frame ends.
        batch.swap(m_pendingDestroys);
        // Torn-down objects and components leave their lists in one pass per list after the batch, so
        // destroying many siblings costs linear time. Owners are recorded (null: the roots) and a list
        // whose owner is torn down too is left to go with its owner.
        std::vector<SceneObject*> objectOwners;
        std::vector<SceneObject*> componentOwners;
        bool roots = false;
        for (const Ref<Object>& ref : batch) {
            Object* target = ref.Get();
            if (!target) {
                continue;
            }
            if (auto* object = dynamic_cast<SceneObject*>(target)) {
                // When a parent and its child are both in the batch with the parent first, the
                // child was torn down along with it and needs no second pass.
                if (object->m_torn) {
                    continue;
                }
                TearDown(*object);
                if (object->m_parent) {
                    objectOwners.push_back(object->m_parent);
                } else {
                    roots = true;
                }
            } else if (auto* component = dynamic_cast<Component*>(target)) {
                if (component->m_torn) {
                    continue;
                }
                TearDown(*component);
                componentOwners.push_back(component->m_object);
            }
        }
        // Reduces the owners to one entry each, so 100 destroyed siblings cost one sweep of their
        // parent's list instead of 100.
        auto keepLiveOwners = [](std::vector<SceneObject*>& owners) {
            std::sort(owners.begin(), owners.end());
            owners.erase(std::unique(owners.begin(), owners.end()), owners.end());
            std::erase_if(owners, [](SceneObject* o) { return o->m_torn; });
        };
        // Both lists are filtered before anything is erased: erasing can delete torn owners, and
        // reading m_torn through their pointers afterwards would touch freed memory.
        keepLiveOwners(componentOwners);
        keepLiveOwners(objectOwners);
        for (SceneObject* owner : componentOwners) {
            std::erase_if(owner->m_components, [](const auto& p) { return p->m_torn; });
        }
        for (SceneObject* owner : objectOwners) {
            std::erase_if(owner->m_children, [](const auto& p) { return p->m_torn; });
        }
        if (roots) {
            std::erase_if(m_roots, [](const auto& p) { return p->m_torn; });
        }
    }
}

void Scene::CompactLive() {
    for (size_t list = 0; list < ListCount; ++list) {
        DispatchList& l = m_lists[list];
        const size_t holes = l.Items.size() - l.Count;
        // Compaction waits for at least 256 holes that make up half the list or more. With 1000
        // entries, 400 holes are left alone (800 < 1000) while 500 are squeezed out; 200 holes
        // among 300 entries stay, being under 256.
        if (holes < 256 || holes * 2 < l.Items.size()) {
            continue;
        }
        size_t out = 0;
        for (Component* component : l.Items) {
            if (component) {
                // Entries keep their relative order, and with it the order of calls; the stored
                // index must follow the move or Delist would null another component's entry.
                component->m_listIndex[list] = static_cast<uint32_t>(out);
                l.Items[out++] = component;
            }
        }
        l.Items.resize(out);
    }
}

template <class F>
void Scene::ForEachSystem(F&& call) {
    // By index: a hook run from a system may add another (the tween manager, on first use).
    for (size_t i = 0; i < m_systems.size(); ++i) {
        call(*m_systems[i].System);
    }
}

// Reaches live components that have started; disabled ones and those still waiting for OnStarted
// are not told.
void Scene::SetApplicationPaused(bool paused) {
    ForEachLive(AllLive, "OnApplicationPause", [paused](Component& c) { c.OnApplicationPause(paused); });
}

void Scene::Step(double deltaSeconds) {
    // A clock that goes back, or gives NaN or infinity, counts as no time: one bad value must not poison
    // the times and the fixed-step accumulator for good.
    if (!(deltaSeconds >= 0.0) || !std::isfinite(deltaSeconds)) {
        deltaSeconds = 0.0;
    }
    m_stepping = true;
    Time& t = m_time;
    t.m_unscaledDelta = static_cast<float>(deltaSeconds);
    const double scaled = deltaSeconds * static_cast<double>(t.m_timeScale);
    t.m_delta = static_cast<float>(scaled);
    t.m_time += scaled;
    t.m_unscaledTime += deltaSeconds;

    // Both queues are drained before FlushStarts, so components enabled by the queued work can
    // start and update within this frame.
    m_mainThread->Drain();
    MainThreadQueue::Shared().Drain();
    FlushStarts();

    // The cap bounds how many fixed steps a long frame can cause. Time above it is dropped, not
    // carried over, so fixed time can fall behind scaled time.
    t.m_accumulator += std::min(scaled, MaxFixedTimePerFrame);
    const double fixed = static_cast<double>(t.m_fixedDelta);
    // With a step of 0.02, an accumulated 0.05 runs two steps and leaves 0.01 for the next frame.
    // The small tolerance lets a sum that rounding left just under a full step still count as one.
    while (t.m_accumulator + 1e-9 >= fixed) {
        t.m_accumulator -= fixed;
        t.m_fixedTime += fixed;
        t.m_inFixedStep = true;
        FlushStarts();
        ForEachLive(FixedUpdateList, "OnFixedUpdate", [](Component& c) { c.OnFixedUpdate(); });
        ForEachSystem([this](SceneSystem& system) { system.OnFixedStep(*this); });
        m_routines.RunFixedStepPass();
        t.m_inFixedStep = false;
    }
    // A step granted by the tolerance can leave a tiny negative remainder, which is not carried
    // into later frames.
    if (t.m_accumulator < 0.0) {
        t.m_accumulator = 0.0;
    }

    FlushStarts();
    ForEachLive(UpdateList, "OnUpdate", [](Component& c) { c.OnUpdate(); });
    m_routines.RunFramePass();
    ForEachSystem([this](SceneSystem& system) { system.OnUpdate(*this); });
    // Components enabled during the update pass start here and join the late pass at once, so
    // their first OnLateUpdate comes before their first OnUpdate.
    FlushStarts();
    ForEachLive(LateUpdateList, "OnLateUpdate", [](Component& c) { c.OnLateUpdate(); });
    ForEachSystem([this](SceneSystem& system) { system.OnLateUpdate(*this); });
    m_routines.RunEndOfFramePass();
    // Runs once the component and routine passes are done, and before OnEndOfFrame, so systems see
    // the tree without the destroyed objects.
    FlushDestroys();
    ForEachSystem([this](SceneSystem& system) { system.OnEndOfFrame(*this); });
    // Moves entries and rewrites their indices, so it must stay outside the passes that walk these
    // lists.
    CompactLive();
    ++t.m_frameCount;
    m_stepping = false;
}

void Scene::Run(int frames, double deltaSeconds) {
    for (int i = 0; i < frames; ++i) {
        Step(deltaSeconds);
    }
}

}  // namespace engine
