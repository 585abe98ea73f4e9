// The owner of level progress.
#include "game/Levels/LevelsController.h"

#include <algorithm>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "engine/assets/Instantiate.h"
#include "engine/core/SceneObject.h"
#include "framework/Controllers/StateController.h"
#include "framework/Saves/GameSave.h"
#include "framework/UI/UIController.h"
#include "game/Controllers/AdsController.h"
#include "game/Controllers/PlatformServicesAdapter.h"
#include "game/Levels/LevelInstaller.h"
#include "game/Levels/SaveSignal.h"
#include "game/UI/LevelPanels.h"
#include "game/Utils/DebugSignal.h"

namespace Quellar::Scripts {

namespace {
// Holds the level record in m_levelsData and swaps the loaded level in and out of m_currentLevel.
// Initialize loads the record and fits it to the config; after that the start level or an
// expedition is built by LoadLevel and announced by OnLevelShown. Finishing a level only moves the
// level number and changes the game state, and loading is a separate call that first unloads what
// is there. Loading, progress events and the ads check all read the same CurrentLevelID, so the
// moment it changes matters.
const engine::Color LevelsColor{0.55f, 0.85f, 0.35f, 1.0f};
constexpr const char* World = "World_1";
}  // namespace

void LevelsController::InjectDependencies(engine::Container& container) {
    BaseController::InjectDependencies(container);
    m_config.Reset(container.TryResolve<LevelsConfig>());
    m_uiController.Reset(container.TryResolve<Corvane::UIController>());
    m_adsController.Reset(container.TryResolve<AdsController>());
    m_signalBus = container.TryResolve<engine::SignalBus>();
}

// With no save found, m_levelsData keeps its defaults and goes through the same steps. Without a
// config the method returns before it saves, subscribes to signals or checks ads.
void LevelsController::Initialize() {
    BaseController::Initialize();
    if (std::optional<LevelsData> loaded = Corvane::GameSave::Load<LevelsData>()) {
        m_levelsData = std::move(*loaded);
    }
    m_levelsData.Validate();
    if (!m_config) {
        // Without the authored levels nothing can load; the record stays as it was saved.
        LogLine("No LevelsConfig is bound: no level can be loaded", Corvane::LogLevel::Error);
        return;
    }
    const std::int32_t version = m_config->Version();
    // With a saved version of 2 and a configured version of 3, the per-level records are dropped
    // and the version becomes 3, while a CurrentLevelID of 7 stays 7. Any difference counts, so a
    // lower configured version clears them too.
    if (m_levelsData.Version != version) {
        // Authored levels changed: their old zone, container, task and construction records no longer
        // fit. The level the player reached stays.
        m_levelsData.Data.clear();
        m_levelsData.Version = version;
    }
    Save();
    if (m_signalBus && m_signalBus->IsDeclared<SaveSignal>()) {
        engine::Ref<LevelsController> self(this);
        m_signalBus
            ->Subscribe<SaveSignal>([self](const SaveSignal&) {
                // The signal's SaveType is ignored, since the whole record is written each time.
                // Going through the Ref rather than a raw pointer makes the callback do nothing
                // once the controller is gone.
                if (LevelsController* controller = self.Get()) {
                    controller->Save();
                }
            })
            .AddTo(*this);
    }
    if (m_signalBus) {
        InitializeDebug(*m_signalBus);
    }
    CheckAds();
}

void LevelsController::InitializeDebug(engine::SignalBus& bus) {
    if (!bus.IsDeclared<DebugSignal>()) {
        return;
    }
    engine::Ref<LevelsController> self(this);
    bus.Subscribe<DebugSignal>([self](const DebugSignal& signal) {
           LevelsController* controller = self.Get();
           if (controller && signal.DebugCommand == Command::NextGameLevel) {
               controller->HideUIPanels(false);
               controller->LoadNextLevel();
           }
       })
        .AddTo(*this);
}

void LevelsController::OnDestroyed() {
    Save();
}

void LevelsController::Save() {
    Corvane::GameSave::Save(m_levelsData);
}

engine::Container* LevelsController::LevelContainer() const {
    const LevelInstaller* level = m_currentLevel.Get();
    return level ? level->LevelContainer() : nullptr;
}

void LevelsController::LoadStartLevel() {
    if (!m_config) {
        return;
    }
    LevelContext context;
    // The flag is set before the override is tried, so a failed override is not attempted again
    // and this call falls through to the saved level. A successful override also replaces
    // CurrentLevelID, so progress continues from that level.
    if (!m_levelOverrided && m_config->OverrideLoadAtStart()) {
        m_levelOverrided = true;
        if (m_config->LoadAtStart(context)) {
            m_levelsData.CurrentLevelID = context.ID;
            DestroyCurrentLevel();
            m_currentLevel.Reset(LoadLevel(context, m_levelsData.GetOrCreate(context.ID)));
            OnLevelShown();
            return;
        }
        LogLine(fmt::format("Cannot find level with index {0}", m_config->OverrideLevelID()),
                Corvane::LogLevel::Error);
    }
    DestroyCurrentLevel();
    if (!m_config->TryGetLevelContext(m_levelsData.CurrentLevelID, context)) {
        LogLine(fmt::format("Cannot find level with index {0}", m_levelsData.CurrentLevelID),
                Corvane::LogLevel::Error);
        return;
    }
    m_currentLevel.Reset(LoadLevel(context, m_levelsData.GetOrCreate(context.ID)));
    OnLevelShown();
}

void LevelsController::OnLevelShown() {
    LevelInstaller* level = m_currentLevel.Get();
    engine::Container* container = level ? level->LevelContainer() : nullptr;
    if (!container) {
        // No level: no HUD in a container that is not there, and no start event for it.
        return;
    }
    if (Corvane::UIController* ui = m_uiController.Get()) {
        if (ui->HasPrefab<MainStatePanel>()) {
            ui->ShowPanel<MainStatePanel>(true, nullptr, 0, container);
        } else {
            LogLine("No MainStatePanel template: the level opens without its HUD",
                    Corvane::LogLevel::Warning);
        }
    }
    SendLevelProgression(engine::ProgressionStatus::Start);
}

// Builds the template inactive, injects it, binds the record and configs, runs the level's
// container, and only then activates the object and notifies its parts. A failure after the build
// destroys the new root and returns null. Callers store the result afterwards, so m_currentLevel
// is still empty during the notifications.
LevelInstaller* LevelsController::LoadLevel(const LevelContext& context, LevelData& data,
                                            const std::function<void(LevelInstaller&)>& extra) {
    const engine::ObjectTemplate* prefab = context.InstallerPrefab.Get();
    if (!prefab) {
        LogLine(fmt::format("Level {0} has no object template", context.ID), Corvane::LogLevel::Error);
        return nullptr;
    }
    engine::SceneObject& root = engine::BuildInactive(*prefab, GetObject().GetScene(), m_levelParent.Get());
    auto* installer = root.GetComponent<LevelInstaller>();
    engine::ObjectContext* levelContext = installer ? installer->Context() : nullptr;
    // A context that runs on injection would start during InjectObject, before the record and the
    // configs are bound, so such a template is refused.
    if (!levelContext || levelContext->RunOnInject()) {
        LogLine(
            fmt::format("The template '{0}' of level {1} needs a LevelInstaller with an ObjectContext that "
                        "waits to be run",
                        prefab->Address(), context.ID),
            Corvane::LogLevel::Error);
        root.Destroy();
        return nullptr;
    }
    engine::Container* scene = DiContainer.Get();
    if (!scene) {
        root.Destroy();
        return nullptr;
    }
    // Hands the level's subtree to its own context, which waits for the bindings below.
    scene->InjectObject(root);
    data.Validate();
    installer->BindData(data);
    installer->BindContext(context);
    if (extra) {
        extra(*installer);
    }
    installer->CompleteInitialize();
    // Takes the active flag authored on the template's root, so a template saved inactive stays
    // inactive.
    root.SetActive(prefab->Root().Active);
    installer->InitializeReceivers();
    installer->OnLevelLoaded();
    return installer;
}

// The reference is cleared before the unload call, so code that asks for the current level while
// it unloads gets null. The local pointer keeps the object reachable for the last two calls.
void LevelsController::DestroyCurrentLevel() {
    LevelInstaller* level = m_currentLevel.Get();
    m_currentLevel.Reset();
    if (!level) {
        return;
    }
    level->OnLevelUnloaded();
    level->GetObject().Destroy();
}

// Finishing level 4 sends "Level_4", then makes CurrentLevelID 5 if level 5 is configured. At the
// last configured level the number stays and this method saves nothing, yet "WinState" is still
// entered. The event must go first, because it reads CurrentLevelID.
void LevelsController::LoadNextLevel() {
    SendLevelProgression(engine::ProgressionStatus::Complete);
    LevelContext next;
    if (m_config && m_config->TryGetLevelContext(m_levelsData.CurrentLevelID + 1, next)) {
        ++m_levelsData.CurrentLevelID;
        Save();
        CheckAds();
    }
    if (Corvane::StateController* states = StateController.Get()) {
        states->SetState("WinState");
    }
}

void LevelsController::LevelComplete() {
    OnLevelCompleteEvent.Invoke();
}

void LevelsController::LoadSublevel(std::int32_t sublevelID) {
    // Stored before the state changes, because LoadCurrentSublevel takes no argument and reads the
    // ID from this field.
    m_sublevelToLoad = sublevelID;
    HideUIPanels(true);
    if (Corvane::StateController* states = StateController.Get()) {
        states->SetState("ViewTransitionState");
        states->SetState("SublevelState");
    }
}

void LevelsController::LoadCurrentSublevel() {
    if (!m_config) {
        return;
    }
    DestroyCurrentLevel();
    LevelContext level;
    SublevelContext sublevel;
    if (!m_config->TryGetSublevelContext(m_levelsData.CurrentLevelID, m_sublevelToLoad, level, sublevel)) {
        LogLine(fmt::format("Cannot find expedition {1} of level {0}", m_levelsData.CurrentLevelID,
                            m_sublevelToLoad),
                Corvane::LogLevel::Error);
        return;
    }
    LevelData& data = GetSublevelData(m_levelsData.CurrentLevelID, m_sublevelToLoad);
    // The lambda holds sublevel by reference, which works because LoadLevel calls it before
    // returning. BindCustom supplies the SublevelContext by which the completion parts know they
    // are in an expedition; LoadStartLevel passes no such step.
    m_currentLevel.Reset(LoadLevel(sublevel.LevelContext, data, [&sublevel](LevelInstaller& installer) {
        installer.BindCustom(sublevel);
    }));
    OnLevelShown();
}

void LevelsController::HideUIPanels(bool animate) {
    if (LevelInstaller* level = m_currentLevel.Get()) {
        level->OnLevelComplete();
    }
    OnPanelsHide.Invoke();
    Corvane::UIController* ui = m_uiController.Get();
    if (!ui) {
        return;
    }
    ui->HidePanels<PlayerControlPanel>(animate);
    ui->HidePanels<PlayerPanel>(animate);
    ui->HidePanels<MainStatePanel>(animate);
    // These three are hidden with true whatever the caller passed; only the three above follow
    // animate.
    ui->HidePanels<RewardsPanel>(true);
    ui->HidePanels<BigResourcePanel>(true);
    ui->HidePanels<SublevelPanel>(true);
}

std::vector<LevelContext> LevelsController::GetSublevels() const {
    LevelContext level;
    if (!m_config || !m_config->TryGetLevelContext(m_levelsData.CurrentLevelID, level)) {
        return {};
    }
    const SublevelsConfig* sublevels = level.LevelConfigs.SubLevelsConfig.Get();
    return sublevels ? sublevels->BaseLevels() : std::vector<LevelContext>{};
}

LevelData& LevelsController::GetSublevelData(std::int32_t levelId, std::int32_t sublevelId) {
    return m_levelsData.GetOrCreate(levelId).Sublevels().GetOrCreate(sublevelId);
}

std::vector<const TaskData*> LevelsController::GetSublevelTasks(std::int32_t levelId,
                                                                std::int32_t sublevelId) {
    LevelContext level;
    SublevelContext sublevel;
    if (!m_config || !m_config->TryGetSublevelContext(levelId, sublevelId, level, sublevel)) {
        return {};
    }
    LevelData& data = GetSublevelData(levelId, sublevelId);
    // Filling comes before the pointers are collected, because they point into the record and a
    // later change to it could leave them dangling.
    if (const TasksDatabase* database = sublevel.LevelContext.LevelConfigs.TasksDatabase.Get()) {
        database->FillDataFromDatabase(data.Tasks());
    }
    std::vector<const TaskData*> tasks;
    for (const TaskData& task : data.Tasks().Data) {
        tasks.push_back(&task);
    }
    return tasks;
}

std::vector<const TaskData*> LevelsController::GetRequiredSublevelTasks(std::int32_t levelId,
                                                                        std::int32_t sublevelId) {
    std::vector<const TaskData*> tasks = GetSublevelTasks(levelId, sublevelId);
    LevelContext level;
    SublevelContext sublevel;
    if (tasks.empty()) {
        return tasks;
    }
    // A non-empty list proves that the config is bound and the expedition is configured, so this
    // lookup repeats one that has just succeeded. It is needed for RequiredTasks, which the task
    // list does not carry.
    m_config->TryGetSublevelContext(levelId, sublevelId, level, sublevel);
    const std::vector<std::int32_t>& required = sublevel.RequiredTasks;
    // With tasks 1, 2 and 3 and required IDs 3 and 5, only task 3 is kept. The result follows the
    // record's order, not that of the required list.
    std::erase_if(tasks, [&required](const TaskData* task) {
        return std::find(required.begin(), required.end(), task->ID) == required.end();
    });
    return tasks;
}

bool LevelsController::IsSublevelComplete(std::int32_t levelId, std::int32_t sublevelId) {
    return GetSublevelData(levelId, sublevelId).State() == LevelState::Complete;
}

void LevelsController::SendLevelProgression(engine::ProgressionStatus status) const {
    // The level of now: the action may run later, after the level number has moved on.
    PlatformServicesAdapter::SendProgressionEvent(status, World,
                                                  fmt::format("Level_{0}", m_levelsData.CurrentLevelID));
}

void LevelsController::SendSublevelProgression(engine::ProgressionStatus status,
                                               std::int32_t sublevelID) const {
    // For expedition 2 of level 4 the event carries "World_1", "Level_4" and "Expedition_2".
    PlatformServicesAdapter::SendProgressionEvent(status, World,
                                                  fmt::format("Level_{0}", m_levelsData.CurrentLevelID),
                                                  fmt::format("Expedition_{0}", sublevelID));
}

void LevelsController::CheckAds() {
    AdsController* ads = m_adsController.Get();
    // The threshold is inclusive: with a value of 3, level 2 starts nothing and level 3 starts the
    // loop. The check runs at startup and after each advance, so a player already past the
    // threshold need not finish another level first.
    if (ads && m_config && m_levelsData.CurrentLevelID >= m_config->ShowInterstitialAfter()) {
        ads->StartInterstitialLoop();
    }
}

void LevelsController::LogLine(const std::string& message, Corvane::LogLevel level) const {
    Log(message, LevelsColor, level);
}

}  // namespace Quellar::Scripts
