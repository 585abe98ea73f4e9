// A scene with the panel controller and the bundled panels, the wallet, the catalogues, the signal bus,
// a recording tracker and a level record kept across "reloads", for the construction parts and panels.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/Registration.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/PlatformServices.h"
#include "engine/ui/Canvas.h"
#include "framework/AssetLoading/AssetDatabase.h"
#include "framework/Controllers/LogController.h"
#include "framework/Controllers/StateController.h"
#include "framework/Registration.h"
#include "framework/UI/UIController.h"
#include "game/Construction/ConstructionsData.h"
#include "game/Controllers/LogEventController.h"
#include "game/Controllers/SignalController.h"
#include "game/Entities/EntitiesDatabase.h"
#include "game/GameResources/GameResourcesConfig.h"
#include "game/GameResources/GameResourcesController.h"
#include "game/Levels/LevelData.h"
#include "game/Levels/SaveSignal.h"
#include "game/Objects/DefaultDestroyObject.h"
#include "game/Objects/DestroyableObjectsContainer.h"
#include "game/Player/PlayerController.h"
#include "game/Registration.h"
#include "game/Tasks/TaskObjectiveContext.h"

namespace Quellar::Scripts::constructiontests {

/// The progression events, as "status p1:p2:p3".
class RecordingTracker final : public engine::IProgressionTracker {
public:
    // The tests look at progression events alone, so initialization and design events are dropped.
    void InitializeTracker() override {}
    void AddDesignEvent(std::string_view) override {}
    void AddProgressionEvent(engine::ProgressionStatus status, std::string_view p1, std::string_view p2,
                             std::string_view p3) override {
        // The views are copied into one string because the list outlives the call. Building step 0
        // of "Mill" on level 3 gives "Complete Construction_Level_3:Mill:0".
        m_events.push_back(
            *engine::EnumNamesOf<engine::ProgressionStatus>().NameOf(static_cast<int64_t>(status)) + " " +
            std::string(p1) + ":" + std::string(p2) + ":" + std::string(p3));
    }
    std::vector<std::string> m_events;
};

// Sets the price and leaves the step's other fields at their defaults. An empty list makes a step
// that costs nothing.
inline ConstructionStep Step(std::vector<CurrencyWithAmount> costs) {
    ConstructionStep step;
    step.currencyWithAmounts = std::move(costs);
    return step;
}

// Splits its state by lifetime. The level record, the configs, the assets and the recorded signals
// belong to the fixture and last for the whole test, while the scene, the container and their
// components belong to m_run and are replaced by Start. A test therefore plays a reload by calling
// Start and placing its objects again, and must drop its pointers into the old scene.
class ConstructionFixture : public ::testing::Test {
protected:
    ConstructionFixture() {
        // Clears whatever an earlier process with the same id may have left under this test's
        // name.
        std::filesystem::remove_all(m_data);
        // This state is static and outlives a fixture, so it is reset here and again in the
        // destructor to keep tests independent.
        LogEventController::ResetForTests();
        LogEventController::SetTrackerInitialized(true);
        // The default registry is shared by the whole process, so a function-local static runs the
        // registration once however many fixtures are built.
        static const bool registered = [] {
            engine::TypeRegistry& types = engine::TypeRegistry::Default();
            engine::RegisterEngineTypes(types);
            Corvane::RegisterFrameworkTypes(types);
            RegisterGameTypes(types);
            return true;
        }();
        (void)registered;
        m_assets = std::make_unique<engine::AssetDatabase>(engine::AssetDatabase::DefaultRoot(),
                                                           &engine::TypeRegistry::Default());
        engine::RegisterEngineLoaders(*m_assets);
        m_panels = std::make_unique<Corvane::AssetDatabase>(*m_assets);
        engine::Task<void> load = m_panels->LoadAssets({"UIPanels"});
        // Nothing here pumps or awaits the task, so the load has to be finished by the time the
        // call returns.
        EXPECT_TRUE(load.IsDone());
        if (load.IsFaulted()) {
            try {
                // Result rethrows the stored exception, which puts the loader's own message into
                // the failure. ADD_FAILURE does not stop the constructor, so Start still runs.
                load.Result();
            } catch (const std::exception& error) {
                ADD_FAILURE() << "the bundled panels do not load: " << error.what();
            }
        }
        Start();
    }
    ~ConstructionFixture() override {
        // The run goes first, while the level, configs, assets and tracker it may refer to are
        // still alive; the data folder is deleted last.
        m_run.reset();
        LogEventController::ResetForTests();
        std::filesystem::remove_all(m_data);
    }

    /// A fresh scene and container around the same level record (a reload of the level).
    void Start() {
        // Destroys the old scene before the new one is made, so two runs never exist side by side.
        m_run.reset();
        m_run = std::make_unique<Run>();
        engine::Scene& scene = m_run->Scene;
        engine::Container& container = m_run->Container;
        auto& services = scene.CreateObject("Services");
        container.BindInstance(services.AddComponent<Corvane::LogController>());
        container.BindInstance(services.AddComponent<Corvane::StateController>());
        auto& ui = services.AddComponent<Corvane::UIController>();
        ui.SetCanvas(engine::Canvas::Create(scene, "Canvas"));
        container.BindInstance(ui);
        auto& signals = services.AddComponent<SignalController>();
        container.BindInstance(signals);
        auto& resources = services.AddComponent<GameResourcesController>();
        // With loading and auto-saving switched off, a test sets the balances it needs through
        // Wallet.
        resources.SetLoadFromSave(false).SetAutoSave(false);
        container.BindInstance(resources);
        container.BindInstance(m_assets->Load<EntitiesDatabase>("configs/entities_database"));
        container.BindInstance(m_assets->Load<GameResourcesConfig>("configs/game_resources"));
        // The container gets the fixture's own level, so records written in one run are found by
        // the next.
        container.BindInstanceConcreteOnly(m_level);
        // Must stay ahead of container.Start(), since what a suite binds here has to be there when
        // the container starts.
        BindMore(container);
        container.Start();
        ui.LoadAssets(*m_panels);
        m_ui = &ui;
        m_resources = &resources;
        m_bus = signals.SignalBus();
        // The lists are not cleared on a reload: signals of a new run are appended to those of the
        // earlier ones.
        m_bus->Subscribe<TaskEventSignal>(
            [this](const TaskEventSignal& signal) { m_taskSignals.push_back(signal); });
        m_bus->Subscribe<SaveSignal>(
            [this](const SaveSignal& signal) { m_saves.push_back(signal.SaveType); });
        // The saucer died with the old scene; clearing the pointer makes Player create one in the
        // new scene.
        m_player = nullptr;
    }
    /// Lets a suite bind more before the container starts.
    virtual void BindMore(engine::Container& container) { (void)container; }

    // Advances the scene by fixed steps rather than real time: at the default length 60 steps are
    // one second and 40 are about 0.67 seconds.
    void Steps(int count, double seconds = 1.0 / 60.0) {
        for (int i = 0; i < count; ++i) {
            m_run->Scene.Step(seconds);
        }
    }
    engine::Scene& Scene() { return m_run->Scene; }
    engine::Container& Container() { return m_run->Container; }
    Corvane::IntGameResource& Wallet(CurrencyType type) { return m_resources->GetResource(type); }
    /// A saucer that is never injected: the areas only pass it along.
    PlayerController& Player() {
        if (!m_player) {
            m_player = &Scene().CreateObject("Saucer").AddComponent<PlayerController>();
        }
        return *m_player;
    }
    // The configs are held through unique_ptr, so the returned reference stays valid when later
    // calls grow the vector, and also across Start. Two calls with the same name give two separate
    // configs.
    ConstructionTaskConfig& Config(std::string name, std::vector<ConstructionStep> steps, int id = 5) {
        auto config = std::make_unique<ConstructionTaskConfig>();
        config->SetID(id).SetName(std::move(name)).SetSteps(std::move(steps));
        m_configs.push_back(std::move(config));
        return *m_configs.back();
    }
    /// A group of `count` sinkable objects.
    DestroyableObjectsContainer& Group(int count) {
        auto& root = Scene().CreateObject("Group");
        std::vector<DefaultDestroyObject*> objects;
        for (int i = 0; i < count; ++i) {
            objects.push_back(&Single(&root));
        }
        auto& container = root.AddComponent<DestroyableObjectsContainer>();
        container.SetObjects(objects);
        // The link is needed in both directions: the container lists its objects, and Sink later
        // calls RemoveFromContainer on the object without naming a container.
        for (DefaultDestroyObject* object : objects) {
            object->SetContainer(&container);
        }
        return container;
    }
    // Makes an object that belongs to no container; Group sets that link itself. Without a parent
    // it lands at the top of the scene, outside any area's hierarchy.
    DefaultDestroyObject& Single(engine::SceneObject* parent = nullptr) {
        auto& prop = Scene().CreateObject("Prop", parent);
        auto& object = prop.AddComponent<DefaultDestroyObject>();
        DestroyableObjectContext context;
        context.EntityID = 1;  // pays money
        object.SetContext(context);
        object.SetTarget(&prop.GetTransform());
        return object;
    }
    // Takes an object away in two steps, switching it off and then reporting it to its group.
    // Tests sink index 0 and then 1 of a group of two, so a sunk object has to keep its place in
    // the list. An index past the end throws.
    static void Sink(DestroyableObjectsContainer& container, std::size_t i) {
        DefaultDestroyObject& object = *container.ObjectsContainer().Objects().at(i).Get();
        object.SetActiveAndTriggers(false);
        object.RemoveFromContainer();
    }
    // Returns a copy of the error lines logged since the fixture was built, including those from
    // before a Start.
    std::vector<std::string> ErrorLines() const {
        std::vector<std::string> errors;
        for (const auto& line : m_log.Lines()) {
            if (line.Channel == engine::LogChannel::Error) {
                errors.push_back(line.Text);
            }
        }
        return errors;
    }
    // Returns the first record of that name, or null. The pointer leads into the level's vector,
    // so adding a record can invalidate it; ask again after making a new site or model.
    const ConstructionData* Record(const std::string& name) const {
        for (const ConstructionData& record : m_level.ConstructionTaskData.Data) {
            if (record.Name == name) {
                return &record;
            }
        }
        return nullptr;
    }

    struct Run {
        // Declared before the container, so the container is destroyed first, while the scene's
        // components still exist.
        engine::Scene Scene;
        engine::Container Container{nullptr, "Level"};
    };

    // The test name and process id keep tests running in parallel processes out of each other's
    // files. Declared first because m_folder is built from it.
    const std::filesystem::path m_data =
        std::filesystem::temp_directory_path() /
        ("quellar-construction-" +
         std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
         std::to_string(::getpid()));
    engine::ScopedDataFolder m_folder{m_data};
    engine::ScopedLogCapture m_log;
    // Declared before m_services, which keeps its address, and therefore destroyed after it.
    RecordingTracker m_tracker;
    engine::ScopedPlatformServices m_services{{.Tracker = &m_tracker}};
    std::unique_ptr<engine::AssetDatabase> m_assets;
    std::unique_ptr<Corvane::AssetDatabase> m_panels;
    // Level number 3 shows up in the tracked event names as "Construction_Level_3".
    LevelData m_level{3};
    std::vector<std::unique_ptr<ConstructionTaskConfig>> m_configs;
    std::unique_ptr<Run> m_run;
    // This pointer and the three after it own nothing; they lead into the current run and are
    // replaced or cleared by Start.
    Corvane::UIController* m_ui = nullptr;
    GameResourcesController* m_resources = nullptr;
    engine::SignalBus* m_bus = nullptr;
    PlayerController* m_player = nullptr;
    std::vector<TaskEventSignal> m_taskSignals;
    std::vector<SaveSignal::Type> m_saves;
};

}  // namespace Quellar::Scripts::constructiontests
