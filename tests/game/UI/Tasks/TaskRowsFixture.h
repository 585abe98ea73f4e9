// A bare scene over the bundled content for the task list tests: the entity catalogue in the container,
// task records made in code, and the row templates loaded from content.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Registration.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/di/Container.h"
#include "framework/Animators/SetAnimator.h"
#include "framework/Registration.h"
#include "game/Entities/EntitiesDatabase.h"
#include "game/Registration.h"
#include "game/Tasks/Task.h"

namespace Quellar::Scripts::taskrowstests {

/// A task of its own record: one objective (type, group, entity, target), named `Task <id>`.
inline std::unique_ptr<Task> MakeTask(std::int32_t id, TaskState state,
                                      ObjectiveType type = ObjectiveType::Collect, float target = 10.0f,
                                      EntityGroup group = EntityGroup::DestroyableObjects,
                                      std::int32_t entity = 1) {
    // The context is built up field by field and then moved into the task, so nothing here may
    // read it after the last line.
    TaskContext context;
    context.ID = id;
    context.Metadata.Name = "Task " + std::to_string(id);
    context.Metadata.Description = "About task " + std::to_string(id);
    context.InitialState = state;
    // The list holds a single objective. A test that needs a task with several steps has to build
    // its own context.
    context.SetObjectives({TaskObjectiveContext{type, group, entity, target, ProgressSettings::Default()}});
    return std::make_unique<Task>(std::move(context));
}

/// Reports progress `amount` on the task's main objective.
inline void Progress(Task& task, float amount) {
    // The step is a separate object that starts from the task's own objective, so type, group and
    // entity match what the task waits for and Amount alone is changed.
    TaskObjectiveContext step = task.MainObjective();
    step.Amount = amount;
    // The callback does nothing. A test that wants to hear what the task reports through it has to
    // call OnTaskEvent itself.
    task.OnTaskEvent(TaskEventSignal{step}, [](Task&) {});
}

class TaskRowsFixture : public ::testing::Test {
protected:
    // gtest builds a new fixture for each test, so this set-up runs again every time. The types
    // are registered and the loaders added before the first Load, because the database reads the
    // content through both.
    TaskRowsFixture() {
        engine::TypeRegistry& types = engine::TypeRegistry::Default();
        engine::RegisterEngineTypes(types);
        Corvane::RegisterFrameworkTypes(types);
        RegisterGameTypes(types);
        m_assets = std::make_unique<engine::AssetDatabase>(engine::AssetDatabase::DefaultRoot(), &types);
        engine::RegisterEngineLoaders(*m_assets);
        m_entities = &m_assets->Load<EntitiesDatabase>("configs/entities_database");
        m_container.BindInstance(*m_entities);
        m_container.Start();
        // The scene owns the list object, so m_list is a plain pointer that is valid while that
        // object lives.
        m_list = &m_scene.CreateObject("List").AddComponent<Corvane::SetAnimator>();
    }

    engine::ObjectTemplate& Template(const std::string& address) {
        return m_assets->Load<engine::ObjectTemplate>(address);
    }
    void Steps(int count) {
        // A step is a sixtieth of a second, so Steps(30) passes half a second of scene time.
        for (int i = 0; i < count; ++i) {
            m_scene.Step(1.0 / 60.0);
        }
    }
    std::vector<std::string> ErrorLines() const {
        // Returns copies of the texts logged on the Error channel, in the order of the log. An
        // empty result means no error so far; lines on other channels are not counted.
        std::vector<std::string> lines;
        for (const auto& line : m_log.Lines()) {
            if (line.Channel == engine::LogChannel::Error) {
                lines.push_back(line.Text);
            }
        }
        return lines;
    }

    // Declared first, so it is built before the other members and destroyed after them. What they
    // log while starting up or going away is captured too.
    engine::ScopedLogCapture m_log;
    std::unique_ptr<engine::AssetDatabase> m_assets;
    engine::Scene m_scene;
    engine::Container m_container;
    EntitiesDatabase* m_entities = nullptr;
    Corvane::SetAnimator* m_list = nullptr;
};

}  // namespace Quellar::Scripts::taskrowstests
