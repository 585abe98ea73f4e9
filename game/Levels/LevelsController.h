// The owner of level progress: loads the start level and expeditions, keeps and writes the level record,
// and moves the game on when a level is complete or an expedition starts.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/di/SignalBus.h"
#include "engine/platform/Analytics.h"
#include "engine/reactive/Event.h"
#include "framework/Controllers/BaseController.h"
#include "game/Levels/LevelData.h"
#include "game/Levels/LevelsConfig.h"

namespace Corvane {
class UIController;
}

namespace Quellar::Scripts {

class AdsController;
class LevelInstaller;

/// A controller of the scene container. It needs `LevelsConfig` bound there (without it, it logs an
/// error and loads nothing); the panel controller, the
/// ads controller and the signal bus are used when they are bound. Levels are created under
/// `m_levelParent` (the scene's roots when unset). One level or expedition is loaded at a time.
class LevelsController : public Corvane::BaseController {
public:
    using ContainerInterfaces = engine::AddInterfaces<Corvane::BaseController>;

    /// Raised by `LevelComplete`.
    engine::Event<> OnLevelCompleteEvent;
    /// Raised by `HideUIPanels`.
    engine::Event<> OnPanelsHide;

    std::int32_t CurrentLevel() const { return m_levelsData.CurrentLevelID; }
    const LevelsConfig* Levels() const { return m_config.Get(); }
    /// The whole record (written on every save signal).
    LevelsData& Data() { return m_levelsData; }
    /// The loaded level's installer, or null.
    LevelInstaller* CurrentLevelInstaller() const { return m_currentLevel.Get(); }
    /// The loaded level's container, or null with no level loaded.
    engine::Container* LevelContainer() const;

    /// Loads the override level on the first call after launch when the config asks for it, else the
    /// level `CurrentLevel`; opens the main HUD in it and sends the level-start event.
    void LoadStartLevel();
    /// Sends the level-complete event, moves to the next configured level (saving) and enters "WinState".
    void LoadNextLevel();
    /// Raises `OnLevelCompleteEvent` (the level-complete cut-scene plays on it and then asks for the
    /// next level).
    void LevelComplete();
    /// Remembers the expedition, hides the HUD and enters "ViewTransitionState", then "SublevelState".
    void LoadSublevel(std::int32_t sublevelID);
    /// Unloads the level and loads the remembered expedition of the current level.
    void LoadCurrentSublevel();
    /// Tells the level's parts it is complete, raises `OnPanelsHide` and hides the HUD panels.
    void HideUIPanels(bool animate);

    /// The level context of every expedition of the current level, in its order.
    std::vector<LevelContext> GetSublevels() const;
    /// The expedition's saved task records, filled from its task database (valid until the record next
    /// changes); nothing when the expedition is not configured.
    std::vector<const TaskData*> GetSublevelTasks(std::int32_t levelId, std::int32_t sublevelId);
    /// The same, only those whose ID is one of the expedition's required tasks.
    std::vector<const TaskData*> GetRequiredSublevelTasks(std::int32_t levelId, std::int32_t sublevelId);
    /// Whether the expedition's record is `Complete` (the records are created when missing).
    bool IsSublevelComplete(std::int32_t levelId, std::int32_t sublevelId);

    /// The expedition record, created with its level record when missing.
    LevelData& GetSublevelData(std::int32_t levelId, std::int32_t sublevelId);
    /// Writes the whole record.
    void Save();

    /// The progression event of an expedition of the current level, with the ids of now.
    void SendSublevelProgression(engine::ProgressionStatus status, std::int32_t sublevelID) const;

    void SetLevelParent(engine::SceneObject* parent) { m_levelParent.Reset(parent); }

    template <class V>
    void VisitFields(V& v) {
        BaseController::VisitFields(v);
        v("m_levelParent", m_levelParent);
    }

protected:
    void InjectDependencies(engine::Container& container) override;
    void Initialize() override;
    void OnDestroyed() override;

private:
    /// Creates `context`'s template, binds `data`, the context's configs and `extra`, runs its container and
    /// tells its parts; null (logged) when the template is missing or has no installer.
    LevelInstaller* LoadLevel(const LevelContext& context, LevelData& data,
                              const std::function<void(LevelInstaller&)>& extra = {});
    void DestroyCurrentLevel();
    /// Opens the main HUD in the loaded level's container and sends the level-start event.
    void OnLevelShown();
    void SendLevelProgression(engine::ProgressionStatus status) const;
    void CheckAds();
    void InitializeDebug(engine::SignalBus& bus);
    void LogLine(const std::string& message, Corvane::LogLevel level) const;

    engine::Ref<engine::SceneObject> m_levelParent;
    engine::Ref<LevelsConfig> m_config;
    engine::Ref<Corvane::UIController> m_uiController;
    engine::Ref<AdsController> m_adsController;
    // Owned by the scene container, which outlives this controller.
    engine::SignalBus* m_signalBus = nullptr;
    LevelsData m_levelsData;
    engine::Ref<LevelInstaller> m_currentLevel;
    std::int32_t m_sublevelToLoad = 0;
    bool m_levelOverrided = false;
};

}  // namespace Quellar::Scripts
