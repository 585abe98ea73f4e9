// Gives every container of the level that an in-progress task may ask for a task-bound navigation.
#pragma once

#include <vector>

#include "engine/assets/ObjectTemplate.h"
#include "engine/base/Object.h"
#include "engine/data/AssetRef.h"
#include "framework/Controllers/BaseController.h"
#include "game/Levels/IReceiveLevelEvents.h"

namespace engine {
class Container;
}

namespace Quellar::Scripts {

class DestroyableObjectsContainer;
class LevelInstaller;
class Task;
class TaskController;
struct DestroyableEditorContext;

/// A level controller. When the level is loaded and `m_autoResolve` is set, it takes every container
/// below the level installer's object (all depths) and resolves their navigations with its own
/// container; nothing happens on unload.
class TaskObjectivesNavigationResolver : public Corvane::BaseController, public IReceiveLevelEvents {
public:
    using ContainerInterfaces = engine::AddInterfaces<Corvane::BaseController, IReceiveLevelEvents>;

    /// For each container of `m_containers`: the first task (controller order) that matches it; for
    /// each `Collect` objective of that task, an instance of `m_prefab` below the container, bound to
    /// the container, the task and the objective's entity, and initialised.
    void ResolveNavigation(engine::Container& diContainer, TaskController& taskController);
    /// False when either record of `context` has entity ID 0; else true as soon as one `Collect`
    /// objective of `task` names one record's group and one record's ID (either record for each).
    static bool IsObjectiveMatch(const DestroyableEditorContext& context, const Task& task);

    void OnLevelLoaded() override;
    void OnLevelUnloaded() override {}

    std::vector<engine::Ref<DestroyableObjectsContainer>>& Containers() { return m_containers; }

    // Code-built levels.
    TaskObjectivesNavigationResolver& SetPrefab(const engine::ObjectTemplate* prefab);
    TaskObjectivesNavigationResolver& SetAutoResolve(bool autoResolve);

    void InjectDependencies(engine::Container& container) override;

    template <class V>
    void VisitFields(V& v) {
        BaseController::VisitFields(v);
        v("m_containers", m_containers);
        v("m_prefab", m_prefab);
        v("m_autoResolve", m_autoResolve);
        v("m_levelInstaller", m_levelInstaller);
    }

private:
    const engine::ObjectTemplate* Prefab() const;

    std::vector<engine::Ref<DestroyableObjectsContainer>> m_containers;
    engine::AssetRef<engine::ObjectTemplate> m_prefab;
    engine::Ref<engine::ObjectTemplate> m_codePrefab;  // a code-set template; the authored one otherwise
    bool m_autoResolve = true;
    engine::Ref<LevelInstaller> m_levelInstaller;
    engine::Ref<TaskController> m_taskController;
};

}  // namespace Quellar::Scripts
