// The scene: the object tree, the frame loop and its time.
#pragma once

#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/core/SceneSystem.h"
#include "engine/core/Time.h"
#include "engine/routine/MainThreadQueue.h"
#include "engine/routine/RoutineScheduler.h"

namespace engine {

/// Owns the root objects and runs the loop. A test drives it by hand with `Step(dt)`.
///
/// One `Step` runs: queued main-thread work; pending starts; each due fixed step (components'
/// `OnFixedUpdate`, systems' `OnFixedStep`, next-fixed-step routines); pending starts; `OnUpdate`; frame
/// routines; systems' `OnUpdate`; `OnLateUpdate`; systems' `OnLateUpdate`; end-of-frame routines;
/// deferred destruction; systems' `OnEndOfFrame`.
class Scene {
public:
    /// At most this much scaled time is turned into fixed steps in one frame; the rest is dropped, so a
    /// long stall does not cause a burst of physics.
    static constexpr double MaxFixedTimePerFrame = 1.0 / 3.0;

    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    /// Creates an object at the end of the roots, or of `parent`'s children.
    SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
    const std::vector<std::unique_ptr<SceneObject>>& Roots() const { return m_roots; }
    /// Finds an object by its path of names from a root ("World/Farm/Barn").
    SceneObject* Find(std::string_view path) const;
    /// An inactive holder under which trees are built before they go live (template instantiation).
    SceneObject& StagingRoot() { return *m_staging; }

    /// Runs one frame of `deltaSeconds` (unscaled); a negative, NaN or infinite delta counts as 0.
    void Step(double deltaSeconds);
    /// Runs `frames` frames of `deltaSeconds` each.
    void Run(int frames, double deltaSeconds);

    /// True while `Step` runs a frame; work started between frames belongs to the next frame.
    bool IsStepping() const { return m_stepping; }

    const Time& GetTime() const { return m_time; }
    Time& GetTime() { return m_time; }
    RoutineScheduler& Routines() { return m_routines; }
    /// The queue of work other threads hand to this scene, drained at the start of each frame (before
    /// the process-wide `MainThreadQueue::Shared()`). Keep the pointer to post from a worker thread:
    /// once the scene is gone, posted work is dropped.
    const std::shared_ptr<MainThreadQueue>& MainThread() const { return m_mainThread; }

    /// Tells every enabled component that the application was paused or resumed.
    void SetApplicationPaused(bool paused);

    /// Adds a system; the scene owns it.
    template <class T, class... Args>
    T& AddSystem(Args&&... args) {
        auto system = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *system;
        m_systems.push_back({std::type_index(typeid(T)), std::move(system)});
        return ref;
    }
    template <class T>
    T* GetSystem() const {
        for (const auto& entry : m_systems) {
            if (entry.Type == std::type_index(typeid(T))) {
                return static_cast<T*>(entry.System.get());
            }
        }
        for (const auto& entry : m_systems) {
            if (auto* t = dynamic_cast<T*>(entry.System.get())) {
                return t;
            }
        }
        return nullptr;
    }

    /// Logs an exception that escaped a component's hook, with the component's type name.
    static void ReportHookError(const Component& component, const char* hook, std::exception_ptr error);

    /// Number of components whose enable hook has run and that are not disabled.
    size_t LiveComponentCount() const { return m_lists[AllLive].Count; }
    /// Number of live components whose type overrides `hook` (one of the update hooks): the ones its
    /// pass calls.
    size_t DispatchCount(Hook hook) const;

private:
    friend class SceneObject;
    friend class Component;

    struct SystemEntry {
        std::type_index Type;
        std::unique_ptr<SceneSystem> System;
    };

    // Brings the component's live state in line with its flags, running created/enabled/disabled hooks.
    void RefreshComponent(Component& component);
    void RefreshSubtree(SceneObject& root);
    // Works out the active-in-hierarchy flags of the subtree (no hook runs) and lists it in pre-order.
    static void SettleActive(SceneObject& object, std::vector<Ref<SceneObject>>& out);
    void MakeLive(Component& component);
    void MakeDormant(Component& component);
    void RequestDestroy(Object& object);
    void FlushStarts();
    void FlushDestroys();
    void TearDown(SceneObject& object);
    void TearDown(Component& component);
    // The live components of one pass, in the order they became live; null where one left, filled in
    // at the end of a frame once at least half are holes (so leaving costs amortised O(1)).
    struct DispatchList {
        std::vector<Component*> Items;
        size_t Count = 0;
    };
    enum ListId : size_t {
        AllLive = 0,
        FixedUpdateList = 1,
        UpdateList = 2,
        LateUpdateList = 3,
        ListCount = 4
    };

    void Enlist(ListId list, Component& component);
    void Delist(ListId list, Component& component);
    template <class F>
    void ForEachLive(ListId list, const char* hook, F&& call);
    void CompactLive();
    template <class F>
    void ForEachSystem(F&& call);

    // A list of objects borrowed for one walk of a subtree and given back after, so walks (which may
    // nest, through hooks) do not allocate once the scene has run a while.
    struct ScratchList {
        explicit ScratchList(Scene& scene);
        ~ScratchList();
        ScratchList(const ScratchList&) = delete;
        ScratchList& operator=(const ScratchList&) = delete;
        std::vector<Ref<SceneObject>> List;

    private:
        Scene& m_scene;
    };

    std::vector<std::unique_ptr<SceneObject>> m_roots;
    std::unique_ptr<SceneObject> m_staging;
    DispatchList m_lists[ListCount];
    std::vector<std::vector<Ref<SceneObject>>> m_scratch;
    std::vector<Ref<Component>> m_pendingStarts;
    std::vector<Ref<Object>> m_pendingDestroys;
    std::vector<SystemEntry> m_systems;
    Time m_time;
    RoutineScheduler m_routines;
    std::shared_ptr<MainThreadQueue> m_mainThread = std::make_shared<MainThreadQueue>();
    bool m_tearingDown = false;
    bool m_stepping = false;
};

}  // namespace engine
