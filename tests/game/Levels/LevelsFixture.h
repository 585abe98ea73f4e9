// A scene with the level controller, the panel controller with the level panels, the signal bus, a
// recording tracker, and levels authored in a temporary content folder.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Registration.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "engine/data/TypeRegistry.h"
#include "engine/platform/PlatformServices.h"
#include "engine/ui/Canvas.h"
#include "framework/AssetLoading/AssetDatabase.h"
#include "framework/Controllers/LogController.h"
#include "framework/Controllers/StateController.h"
#include "framework/Registration.h"
#include "framework/UI/UIController.h"
#include "game/Controllers/AdsController.h"
#include "game/Controllers/LogEventController.h"
#include "game/Controllers/SignalController.h"
#include "game/Levels/LevelData.h"
#include "game/Levels/LevelInstaller.h"
#include "game/Levels/LevelsConfig.h"
#include "game/Levels/LevelsController.h"
#include "game/Levels/LevelsTestSupport.h"
#include "game/Registration.h"
#include "game/Tasks/ITaskEvents.h"
#include "engine/assets/ContentFolder.h"

namespace Quellar::Scripts::levelstests {

/// What the level parts and the tracker saw, in order.
inline std::vector<std::string>& Journal() {
    // The static inside an inline function is one list for the whole test program, whichever
    // source file calls it. It outlives each test, so the fixture constructor has to empty it.
    static std::vector<std::string> journal;
    return journal;
}

// Keeps progression events as text lines in m_events, in the order they arrive. Initialization and
// design events are dropped, so a test can compare the list without filtering it.
class RecordingTracker final : public engine::IProgressionTracker {
public:
    void InitializeTracker() override {}
    void AddDesignEvent(std::string_view) override {}
    void AddProgressionEvent(engine::ProgressionStatus status, std::string_view p1, std::string_view p2,
                             std::string_view p3) override {
        // The line is the status name, a space and p1, then a colon before each further part that
        // isn't empty. With p1 "a", p2 empty and p3 "c" it ends in "a:c", so a skipped middle part
        // leaves no double colon. The name lookup is dereferenced at once, so the status must be
        // one that has a name.
        std::string line =
            *engine::EnumNamesOf<engine::ProgressionStatus>().NameOf(static_cast<int64_t>(status)) + " " +
            std::string(p1);
        for (std::string_view part : {p2, p3}) {
            if (!part.empty()) {
                line += ":" + std::string(part);
            }
        }
        m_events.push_back(line);
    }
    std::vector<std::string> m_events;
};

/// A part of a level that records what its container handed it and the level events it heard.
class RecordingLevelPart : public Corvane::BaseController, public IReceiveLevelEvents {
public:
    using ContainerInterfaces = engine::AddInterfaces<Corvane::BaseController, IReceiveLevelEvents>;

    // The base class takes its own dependencies first. The rest use TryResolve and a null test, so
    // a binding that is absent becomes a word in the journal and doesn't end the injection.
    void InjectDependencies(engine::Container& container) override {
        BaseController::InjectDependencies(container);
        const LevelData* data = container.TryResolve<LevelData>();
        const TasksDatabase* tasks = container.TryResolve<TasksDatabase>();
        const SublevelContext* sublevel = container.TryResolve<SublevelContext>();
        // Compares addresses, not contents: the bound zones must be the very member of the
        // resolved record, and an equal copy counts as "no zones". Testing data first keeps a
        // missing record from being dereferenced.
        const bool zonesOfRecord = data && container.TryResolve<ZonesData>() == &data->ZonesData;
        // A part named A that resolves record 0, that record's zones and a task set called "A
        // tasks", but no sublevel, writes "A injected: record 0, its zones, tasks A tasks". The
        // expedition ending appears only when a SublevelContext resolves. Tests match this text,
        // so a change of wording must be made there too.
        Journal().push_back(m_name + " injected: record " + (data ? std::to_string(data->ID) : "none") +
                            (zonesOfRecord ? ", its zones" : ", no zones") + ", tasks " +
                            (tasks ? tasks->SetName() : "none") +
                            (sublevel ? ", expedition " + std::to_string(sublevel->LevelContext.ID) : ""));
    }
    void OnLevelLoaded() override { Journal().push_back(m_name + " loaded"); }
    void OnLevelUnloaded() override { Journal().push_back(m_name + " unloaded"); }
    void OnLevelComplete() override { Journal().push_back(m_name + " complete"); }

    // The key "m_name" is the one LevelTemplate writes in its JSON, so the two must stay the same
    // for a part to get its name.
    template <class V>
    void VisitFields(V& v) {
        BaseController::VisitFields(v);
        v("m_name", m_name);
    }

private:
    std::string m_name;
};

/// The task controller of an expedition, as its listeners see it: tasks set complete by the test.
class FakeTaskEvents : public Corvane::BaseController, public ITaskEvents {
public:
    using ContainerInterfaces = engine::AddInterfaces<Corvane::BaseController, ITaskEvents>;

    // Both events are only handed out here; nothing in the fake raises them. A test that wants
    // listeners to hear of a change has to raise the event through the returned reference.
    engine::Event<const TaskContexts&>& OnTaskActivate() override { return m_activate; }
    engine::Event<const TaskContexts&>& OnTasksComplete() override { return m_complete; }
    // The return value says whether the id is known, and the out parameter says whether it is
    // done. For an unknown id such as 99 the result is false and complete keeps the caller's
    // value.
    bool TryGetTaskComplete(std::int32_t id, bool& complete) const override {
        for (const auto& [known, done] : Known()) {
            if (known == id) {
                complete = done;
                return true;
            }
        }
        return false;
    }
    /// The tasks every fake knows (shared, as each expedition makes its own fake).
    static std::vector<std::pair<std::int32_t, bool>>& Known() {
        // Being static, the list outlives every fake and every test. The fixture constructor
        // assigns it anew, so tasks completed in one test don't leak into the next.
        static std::vector<std::pair<std::int32_t, bool>> known;
        return known;
    }
    // Changes the shared list without raising OnTasksComplete, so listeners hear nothing from this
    // call. An id that isn't in the list changes nothing.
    static void SetComplete(std::int32_t id) {
        for (auto& [known, done] : Known()) {
            // A task that is already done stays done. From {1, false}, {2, true}, completing 1
            // gives true for both.
            done = done || known == id;
        }
    }

    template <class V>
    void VisitFields(V& v) {
        BaseController::VisitFields(v);
    }

private:
    engine::Event<const TaskContexts&> m_activate;
    engine::Event<const TaskContexts&> m_complete;
};

// A test first adjusts the switches or rewrites levels.json, then calls Start and works through
// m_levels, m_ui and m_ads. Stop followed by Start plays a restart: the scene and container are
// new, while the data folder, content, log and tracker carry over.
class LevelsFixture : public ::testing::Test {
protected:
    // The journal, the known tasks and the state of LogEventController are static, so they are
    // reset before anything else. Members are already built at this point, so the data folder and
    // the tracker service are in place.
    LevelsFixture() {
        Journal().clear();
        FakeTaskEvents::Known() = {{1, false}, {2, false}};
        LogEventController::ResetForTests();
        LogEventController::SetTrackerInitialized(true);
        engine::RegisterEngineTypes(m_types);
        Corvane::RegisterFrameworkTypes(m_types);
        RegisterGameTypes(m_types);
        // The test types go into two registries: m_types, which Start gives to the asset loader,
        // and the default one, where TemporaryDataFolder has already put the game types. A new
        // test component needs both lines.
        m_types.Register<RecordingLevelPart>();
        m_types.Register<FakeTaskEvents>();
        engine::TypeRegistry::Default().Register<RecordingLevelPart>();
        engine::TypeRegistry::Default().Register<FakeTaskEvents>();
        WriteContent();
    }
    // Clears the static tracker state set in the constructor, so tests that run later in the same
    // program don't inherit it.
    ~LevelsFixture() override { LogEventController::ResetForTests(); }

    // The type name serves twice, as the component's $type and as the text of the Title child, so
    // each panel shows which template it came from.
    static std::string Panel(const std::string& type) {
        return R"({"$kind": "template", "transform": {"$type": "RectTransform"}, "components": [{"$type": ")" +
               type + R"("}], "children": [{"name": "Title", "transform": {"$type": "RectTransform"},
                 "components": [{"$type": "Text", "m_text": ")" +
               type + R"("}]}]})";
    }
    /// A level template whose container holds a recording part named `name` (and, for an expedition, the
    /// completion parts and a task double).
    static std::string LevelTemplate(const std::string& name, bool expedition) {
        // "Tasks" and "Checker" are the names of the two children added below for an expedition,
        // so the list and the children must change together.
        const std::string controllers = expedition ? R"(["", "Tasks", "Checker"])" : R"([""])";
        const std::string children =
            expedition ? R"(, {"name": "Tasks", "components": [{"$type": "FakeTaskEvents"}]},
                          {"name": "Checker", "components": [{"$type": "SublevelCompleteChecker"}]})"
                       : "";
        // The name is used both for the template and for the recording part, which is how journal
        // lines can be traced to a level. It is pasted into the JSON without escaping, so it must
        // hold no quotes or backslashes.
        return R"({"$kind": "template", "name": ")" + name + R"(", "components": [
                {"$type": "ObjectContext", "m_runOnInject": false},
                {"$type": "LevelInstaller", "m_context": ""},
                {"$type": "GameInstaller", "m_controllersList": )" +
               controllers + R"(},
                {"$type": "RecordingLevelPart", "m_name": ")" +
               name + R"("}],
            "children": [{"name": "Listener", "components": [{"$type": "SublevelCompleteListener"}]})" +
               children + "]}";
    }
    void WriteContent() {
        const std::vector<std::string> panels = {"MainStatePanel",    "TopTaskPanel",
                                                 "SublevelPanel",     "SublevelWinButtonPanel",
                                                 "SublevelTaskPanel", "PlayerPanel"};
        std::string labels;
        for (const std::string& panel : panels) {
            m_content.Write("ui/" + panel + ".json", Panel(panel));
            // The comma goes before every entry but the first, and the address leaves out the
            // ".json" that the file name has.
            labels += std::string(labels.empty() ? "" : ", ") + "\"ui/" + panel + "\"";
        }
        // This panel has its own template because its fields point at children by path: "Button"
        // and "Button/Text" must match the names in the tree below.
        m_content.Write("ui/OneButtonPanel.json",
                        R"({"$kind": "template", "transform": {"$type": "RectTransform"},
            "components": [{"$type": "OneButtonPanel", "m_text": "Button/Text", "m_button": "Button"}],
            "children": [{"name": "Button", "transform": {"$type": "RectTransform"}, "components": [{"$type": "Button"}],
                          "children": [{"name": "Text", "transform": {"$type": "RectTransform"}, "components": [{"$type": "Text"}]}]}]})");
        labels += R"(, "ui/OneButtonPanel")";
        m_content.Write("labels.json", R"({"UIPanels": [)" + labels + "]}");
        m_content.Write("levels/level_a.json", LevelTemplate("A", false));
        m_content.Write("levels/level_b.json", LevelTemplate("B", false));
        m_content.Write("levels/expedition.json", LevelTemplate("X", true));
        m_content.Write("levels/tasks_a.json",
                        R"({"$kind": "config", "$type": "TasksDatabase", "m_setName": "A tasks"})");
        // Tasks 1 to 3 are authored here, while expedition 7 below requires 1, 2 and 99. So 3 is
        // authored but not required, and 99 is required but known neither here nor to the fake.
        m_content.Write("levels/tasks_x.json",
                        R"({"$kind": "config", "$type": "TasksDatabase", "m_setName": "X tasks",
            "m_tasksData": [{"ID": 1}, {"ID": 2}, {"ID": 3}]})");
        m_content.Write("levels/zones.json", R"({"$kind": "config", "$type": "ZoneDatabase"})");
        m_content.Write("levels/panels.json", R"({"$kind": "config", "$type": "PanelsConfig"})");
        // Both expeditions share one installer template and differ in their records: 7 brings a
        // task set and required tasks, 8 brings neither.
        m_content.Write("levels/sublevels_a.json",
                        R"({"$kind": "config", "$type": "SublevelsConfig", "m_levels": [
            {"m_context": {"LevelContext": {"ID": 7, "InstallerPrefab": "levels/expedition",
                                            "LevelConfigs": {"TasksDatabase": "levels/tasks_x"}},
                           "RequiredTasks": [1, 2, 99]}},
            {"m_context": {"LevelContext": {"ID": 8, "InstallerPrefab": "levels/expedition"}}}]})");
        WriteLevels(0);
    }
    // Replaces levels.json as a whole, so call it before Start, which loads the file through a new
    // loader. A non-empty overrideLevel is pasted in as a bare JSON value, so "1" gives
    // "m_levelID": 1; an empty one leaves out both override fields. Level 0 carries all four
    // configs and a reward, level 1 just its installer.
    void WriteLevels(int version, const std::string& overrideLevel = "", int showInterstitialAfter = 3) {
        m_content.Write("levels/levels.json",
                        R"({"$kind": "config", "$type": "LevelsConfig", "m_configVersion": )" +
                            std::to_string(version) + R"(, "m_showInterstitialAfterID": )" +
                            std::to_string(showInterstitialAfter) +
                            (overrideLevel.empty()
                                 ? std::string()
                                 : R"(, "m_overrideLoadAtStart": true, "m_levelID": )" + overrideLevel) +
                            R"(, "m_levels": [
            {"m_context": {"ID": 0, "InstallerPrefab": "levels/level_a",
                           "LevelConfigs": {"SubLevelsConfig": "levels/sublevels_a", "ZoneDatabase": "levels/zones",
                                            "TasksDatabase": "levels/tasks_a", "PanelsConfig": "levels/panels"},
                           "LevelReward": {"m_rewards": [{"Type": "Money", "Amount": 50}]}}},
            {"m_context": {"ID": 1, "InstallerPrefab": "levels/level_b"}}]})");
    }

    /// One run of the game: a fresh scene and container over the same data folder.
    void Start() {
        m_run = std::make_unique<Run>();
        m_run->Loader = std::make_unique<engine::AssetDatabase>(
            m_contentRoot.empty() ? m_content.Root() : m_contentRoot, &m_types);
        engine::RegisterEngineLoaders(*m_run->Loader);
        Corvane::AssetDatabase database(*m_run->Loader);
        // A failed ASSERT returns from Start alone, not from the test, so the test goes on with
        // m_levels and m_ui not set by this run.
        ASSERT_FALSE(database.LoadAssets({m_panelsLabel}).IsFaulted());
        auto& config = m_run->Loader->Load<LevelsConfig>(m_configAddress);
        engine::Scene& scene = m_run->Scene;
        engine::Container& container = m_run->Container;
        auto& services = scene.CreateObject("Services");
        container.BindInstance(services.AddComponent<Corvane::LogController>());
        container.BindInstance(services.AddComponent<Corvane::StateController>());
        auto& ui = services.AddComponent<Corvane::UIController>();
        ui.SetCanvas(engine::Canvas::Create(scene, "Canvas"));
        container.BindInstance(ui);
        container.BindInstance(services.AddComponent<SignalController>());
        // The config is loaded above in either case; the switch decides only whether the container
        // knows it.
        if (m_withConfig) {
            container.BindInstance(config);
        }
        if (m_withAds) {
            m_ads = &services.AddComponent<AdsController>();
            // The behaviour is set before the container starts, so no controller can meet an ad
            // service that is in another mode.
            m_ads->SetBehaviour(AdsController::Behaviour::AlwaysUnavailable);
            container.BindInstance(*m_ads);
        }
        m_levels = &services.AddComponent<LevelsController>();
        container.BindInstance(*m_levels);
        // Comes after all the bindings, so that whatever starts here can find every service the
        // switches allow.
        container.Start();
        // The wrapper and the database behind it are locals of Start, so the panel controller must
        // be done reading from them when LoadAssets returns.
        PanelsUnder panels(database, m_panelsLabel);
        ui.LoadAssets(panels);
        m_ui = &ui;
    }
    // The raw pointers lead into the scene owned by m_run, so they are cleared before it goes.
    // Calling this with no run started does no harm, as resetting an empty unique_ptr does
    // nothing.
    void Stop() {
        m_levels = nullptr;
        m_ads = nullptr;
        m_ui = nullptr;
        m_run.reset();
    }
    // Reads the log from the start of the test, so after a restart the list also holds the
    // switches of earlier runs.
    std::vector<std::string> StateSwitches() const {
        std::vector<std::string> states;
        for (const auto& line : m_log.Lines()) {
            if (const auto at = line.Text.find("GameState switched to "); at != std::string::npos) {
                // 22 is the length of "GameState switched to " with its last space, so "GameState
                // switched to Play" yields "Play". The number must follow the text searched for.
                states.push_back(line.Text.substr(at + 22));
            }
        }
        return states;
    }
    // Matches any part of a line, and lines from before a Stop still count.
    bool Logged(const std::string& text) const {
        for (const auto& line : m_log.Lines()) {
            if (line.Text.find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    /// Serves the templates of `label` as the panel controller's own label.
    class PanelsUnder final : public Corvane::IAssetDatabase {
    public:
        PanelsUnder(const Corvane::IAssetDatabase& database, std::string label)
            : m_database(database), m_label(std::move(label)) {}
        // The requested label is ignored on purpose: whatever the caller asks for, it gets the
        // assets of m_label. That lets a test change m_panelsLabel without touching the
        // controller.
        const std::vector<engine::Ref<engine::Asset>>& GetAssets(const std::string&) const override {
            return m_database.GetAssets(m_label);
        }

    private:
        // A borrowed reference, so the database must outlive this wrapper.
        const Corvane::IAssetDatabase& m_database;
        std::string m_label;
    };

    // Members are destroyed in reverse order, so the container goes before the scene whose
    // components were bound into it.
    struct Run {
        engine::Scene Scene;
        engine::Container Container;
        std::unique_ptr<engine::AssetDatabase> Loader;
    };

    // Declared first, so it is built before the other members and destroyed after them, and what
    // they log at either end is captured as well.
    engine::ScopedLogCapture m_log;
    // Must stay above m_services, which holds a pointer to it; the tracker is then destroyed after
    // the services that use it.
    RecordingTracker m_tracker;
    engine::ScopedPlatformServices m_services{{.Tracker = &m_tracker}};
    TemporaryDataFolder m_folder;
    engine::testing::ContentFolder m_content;
    // Must stay above m_run, whose loader is given its address.
    engine::TypeRegistry m_types;
    std::unique_ptr<Run> m_run;
    // Points into the scene of m_run, like m_ui and m_ads; valid from a successful Start until
    // Stop.
    LevelsController* m_levels = nullptr;
    Corvane::UIController* m_ui = nullptr;
    // Read only inside Start, like m_withConfig, so a change takes effect with the next run.
    bool m_withAds = false;
    bool m_withConfig = true;
    /// Another content root (the bundled content) and the address of its levels config.
    std::filesystem::path m_contentRoot;
    std::string m_configAddress = "levels/levels";
    std::string m_panelsLabel = "UIPanels";
    AdsController* m_ads = nullptr;
};

}  // namespace Quellar::Scripts::levelstests
