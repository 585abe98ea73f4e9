// A saucer with its arrows over a level container that holds the navigation registry and the tasks.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/data/TypeRegistry.h"
#include "engine/Registration.h"
#include "framework/Registration.h"
#include "game/Levels/LevelData.h"
#include "game/Navigation/NavigationController.h"
#include "game/Navigation/PlayerNavigationController.h"
#include "game/Objects/SinkablesFixture.h"
#include "game/Registration.h"
#include "game/Tasks/TaskController.h"

namespace Quellar::Scripts::navigationtests {

// The same value serves two ends: inside TaskOf it is a task's objective, and through Send it is
// the event that advances it. An event therefore counts for a task when its group and ID repeat
// the objective's, and its amount is what gets added.
inline TaskObjectiveContext Collect(EntityGroup group, std::int32_t id, float amount) {
    return TaskObjectiveContext{ObjectiveType::Collect, group, id, amount, ProgressSettings::Default()};
}

/// A task waiting for `required` whose objectives are `objectives`.
inline TaskContext TaskOf(std::int32_t id, std::vector<TaskObjectiveContext> objectives,
                          std::vector<std::int32_t> required = {}) {
    TaskContext context;
    context.ID = id;
    context.SetObjectives(std::move(objectives));
    context.SetRequiredTasks(std::move(required));
    return context;
}

// The scene, saucer, signal bus, upgrades and parent services come from the base. This class adds
// the level's half: content, registry, tasks and, once MakeArrows has run, the arrows.
class NavigationFixture : public sinkablestests::SinkablesFixture {
protected:
    NavigationFixture() {
        // The database takes a pointer to this registry, so the types are registered before it is
        // built, and the loaders before the first template is loaded a few lines down.
        engine::RegisterEngineTypes(m_types);
        Corvane::RegisterFrameworkTypes(m_types);
        RegisterGameTypes(m_types);
        const char* root = std::getenv("QUELLAR_CONTENT_DIR");
        m_assets = std::make_unique<engine::AssetDatabase>(
            root ? std::filesystem::path(root) : std::filesystem::path(QUELLAR_SOURCE_DIR) / "content",
            &m_types);
        engine::RegisterEngineLoaders(*m_assets);

        auto& level = m_scene.CreateObject("Level");
        m_navigation = &level.AddComponent<NavigationController>();
        // These 3 units up are the level's share of a sign's offset. A navigation adds its own:
        // for a place at height 0 with an own offset of 1, the sign stands at height 4.
        m_navigation->SetNotification(&Template("templates/task_attention_sign"), {0.0f, 3.0f, 0.0f});
        m_taskController = &level.AddComponent<TaskController>();
        m_level = std::make_unique<engine::Container>(&m_services, "Level");
        // Both components are bound before Start, so whatever the level container starts or
        // injects later can find them.
        m_level->BindInstance(*m_navigation);
        m_level->BindInstance(*m_taskController);
        m_level->Start();
        // The counters run from here on, so they include registrations made before MakeArrows. A
        // refused registration raises no event and leaves them unchanged.
        m_newTargets =
            m_navigation->OnNewTarget.Subscribe([this](const NavigationContextPtr&) { ++m_added; });
        m_removedTargets =
            m_navigation->OnTargetRemoved.Subscribe([this](const NavigationContextPtr&) { ++m_removed; });
    }

    ~NavigationFixture() override {
        // The scene outlives this part of the fixture: its tear-down must not reach these counters.
        m_newTargets.Dispose();
        m_removedTargets.Dispose();
    }

    const engine::ObjectTemplate& Template(const std::string& address) {
        return m_assets->Load<engine::ObjectTemplate>(address);
    }

    /// The saucer's arrows, following the saucer, with the bundled arrow templates.
    PlayerNavigationController& MakeArrows() {
        // Both objects are children of the saucer. The holder's name matters: tests find the
        // arrows' parent by looking up "Arrows" under the saucer.
        engine::SceneObject& saucer = m_player->GetObject();
        auto& arrows = m_scene.CreateObject("Arrows", &saucer);
        auto& object = m_scene.CreateObject("Navigation", &saucer);
        auto& controller = object.AddComponent<PlayerNavigationController>();
        controller
            .SetPrefabs(&Template("templates/navigation_arrow"),
                        &Template("templates/navigation_arrow_trade"))
            .SetArrowsParent(&arrows.GetTransform(), &saucer.GetTransform(), glm::vec3(0.0f));
        // Injection comes before InitializeNavigation, which also makes arrows for the targets
        // registered up to now.
        m_saucerContainer->InjectObject(object);
        // The saucer's container here has no level above it: the level's registry is handed over.
        controller.InitializeNavigation(*m_navigation, *m_player, m_upgrades, *m_saucerContainer);
        // Null until this point, so a test must call MakeArrows before it reads m_arrows.
        m_arrows = &controller;
        return controller;
    }

    /// The level's tasks, loaded as the level would load them.
    void StartTasks(std::vector<TaskContext> tasks) {
        // The database is filled first because Initialize reads the tasks from it. Tasks without
        // required ones are in progress as soon as this returns.
        m_database.SetTasks(std::move(tasks));
        m_taskController->Initialize(m_database, m_bus, m_levels.GetOrCreate(1));
    }
    // Listeners run inside Fire: tests check a task's effects straight after Send, without
    // stepping the scene.
    void Send(const TaskObjectiveContext& objective) { m_bus->Fire(TaskEventSignal{objective}); }

    engine::Transform& MakePlace(const std::string& name, const glm::vec3& position) {
        auto& object = m_scene.CreateObject(name);
        object.GetTransform().SetPosition(position);
        return object.GetTransform();
    }
    // Several short steps are not the same as one long one: an arrow measures its distance in one
    // step and the selection sorts by it in a later one. FixedSteps(3) gives three such rounds
    // over 0.06 seconds.
    void FixedSteps(int count) {
        for (int i = 0; i < count; ++i) {
            m_scene.Step(0.02);
        }
    }
    void MoveSaucer(const glm::vec3& position) { m_player->GetTransform().SetPosition(position); }

    engine::TypeRegistry m_types;
    // Declared after m_types, whose address it keeps, so it is destroyed before the registry.
    std::unique_ptr<engine::AssetDatabase> m_assets;
    std::unique_ptr<engine::Container> m_level;
    NavigationController* m_navigation = nullptr;
    TaskController* m_taskController = nullptr;
    PlayerNavigationController* m_arrows = nullptr;
    TasksDatabase m_database;
    LevelsData m_levels;
    engine::Subscription m_newTargets;
    engine::Subscription m_removedTargets;
    int m_added = 0;
    int m_removed = 0;
};

}  // namespace Quellar::Scripts::navigationtests
