// Gives every container of the level that an in-progress task may ask for a task-bound navigation.
#include "game/Navigation/TaskObjectivesNavigationResolver.h"

#include "engine/assets/Instantiate.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Container.h"
#include "game/Levels/LevelInstaller.h"
#include "game/Navigation/TaskDestroyablesNavigation.h"
#include "game/Objects/DestroyableObjectsContainer.h"
#include "game/Tasks/TaskController.h"

namespace Quellar::Scripts {

// Matches the level's containers with the tasks that collect from them and spawns navigations for
// the pairs. Injection fetches the task controller and, unless one is set, the installer.
// `OnLevelLoaded` rebuilds the container list from the installer's children and hands over to
// `ResolveNavigation`, which tries the tasks with `IsObjectiveMatch` until one fits. The spawned
// instances are not remembered here: they live below their containers.
void TaskObjectivesNavigationResolver::InjectDependencies(engine::Container& container) {
    BaseController::InjectDependencies(container);
    m_taskController.Reset(container.TryResolve<TaskController>());
    if (!m_levelInstaller) {
        m_levelInstaller.Reset(container.TryResolve<LevelInstaller>());
    }
}

void TaskObjectivesNavigationResolver::OnLevelLoaded() {
    if (!m_autoResolve) {
        return;
    }
    TaskController* tasks = m_taskController.Get();
    engine::Container* container = DiContainer.Get();
    const LevelInstaller* installer = m_levelInstaller.Get();
    if (!tasks || !container || !installer) {
        Log("No task controller or level installer: no task navigations", m_logColor,
            Corvane::LogLevel::Warning);
        return;
    }
    // Authored entries are dropped: with auto-resolve on, the list holds just what the search
    // finds, and a second load does not add doubles.
    m_containers.clear();
    for (DestroyableObjectsContainer* found :
         installer->GetObject().GetComponentsInChildren<DestroyableObjectsContainer>(true)) {
        m_containers.emplace_back(found);
    }
    ResolveNavigation(*container, *tasks);
}

// With `m_autoResolve` off, `OnLevelLoaded` leaves `m_containers` as it is, and a direct call
// works on whatever the list holds.
void TaskObjectivesNavigationResolver::ResolveNavigation(engine::Container& diContainer,
                                                         TaskController& taskController) {
    const engine::ObjectTemplate* prefab = Prefab();
    if (!prefab) {
        Log("No navigation template to resolve with", m_logColor, Corvane::LogLevel::Warning);
        return;
    }
    // A copy: a navigation's initialisation may not change the list, but an instance is built per step.
    const std::vector<engine::Ref<DestroyableObjectsContainer>> containers = m_containers;
    for (const engine::Ref<DestroyableObjectsContainer>& ref : containers) {
        DestroyableObjectsContainer* container = ref.GetAlive();
        if (!container) {
            continue;
        }
        // A container wanted by two tasks gets navigations for the earlier one only. The task's
        // state plays no part here: the navigation checks it in `Initialize` and otherwise waits
        // for the activation.
        const Task* match = nullptr;
        for (const auto& task : taskController.Tasks()) {
            if (IsObjectiveMatch(container->Context(), *task)) {
                match = task.get();
                break;
            }
        }
        if (!match) {
            continue;
        }
        // Runs over all `Collect` objectives of the task, not just the one that matched: a task
        // with three objectives, two of them `Collect`, puts two instances below the container.
        for (const TaskObjectiveContext& objective : match->Objectives()) {
            if (objective.Type != ObjectiveType::Collect) {
                continue;
            }
            engine::SceneObject& instance =
                engine::Instantiate(*prefab, diContainer, container->GetScene(), &container->GetObject());
            auto* navigation = instance.GetComponent<TaskDestroyablesNavigation>();
            // The same template serves every container, so the next one would fail alike: the
            // unusable instance is destroyed and the whole resolve ends.
            if (!navigation) {
                Log("The navigation template has no TaskDestroyablesNavigation on its root", m_logColor,
                    Corvane::LogLevel::Error);
                instance.Destroy();
                return;
            }
            // Container, task and entity must be set before `Initialize`, which looks the task up
            // by ID and may register at once, with the entity ID held at that moment.
            navigation->InitializeContainer(*container);
            navigation->InitializeTasks(match->Context().ID);
            navigation->SetEntityId(objective.EntityID);
            navigation->Initialize();
        }
    }
}

bool TaskObjectivesNavigationResolver::IsObjectiveMatch(const DestroyableEditorContext& context,
                                                        const Task& task) {
    const DestroyableObjectContext& own = context.Context;
    const DestroyableObjectContext& holder = context.ContainerContext;
    if (own.EntityID == 0 || holder.EntityID == 0) {
        return false;
    }
    for (const TaskObjectiveContext& objective : task.Objectives()) {
        if (objective.Type != ObjectiveType::Collect) {
            continue;
        }
        // Group and ID may come from different records. With own (A, 7) and holder (B, 9), an
        // objective (B, 7) matches, while (B, 8) fails on the ID.
        const bool group =
            objective.EntityGroup == own.EntityGroup || objective.EntityGroup == holder.EntityGroup;
        const bool id = objective.EntityID == own.EntityID || objective.EntityID == holder.EntityID;
        if (group && id) {
            return true;
        }
    }
    return false;
}

const engine::ObjectTemplate* TaskObjectivesNavigationResolver::Prefab() const {
    return m_codePrefab ? m_codePrefab.Get() : m_prefab.Get();
}

TaskObjectivesNavigationResolver& TaskObjectivesNavigationResolver::SetPrefab(
    const engine::ObjectTemplate* prefab) {
    // The cast is needed because the `Ref` holds a non-const type; `Prefab` hands the template out
    // as const again. Null brings back the authored template.
    m_codePrefab.Reset(const_cast<engine::ObjectTemplate*>(prefab));
    return *this;
}

TaskObjectivesNavigationResolver& TaskObjectivesNavigationResolver::SetAutoResolve(bool autoResolve) {
    m_autoResolve = autoResolve;
    return *this;
}

}  // namespace Quellar::Scripts
