// The authored levels: each level's template, configs, reward and expeditions, and the per-level HUD
// switches and camera override.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetRef.h"
#include "engine/assets/ObjectTemplate.h"
#include "game/Boosters/BoostersConfig.h"
#include "game/GameResources/CurrencyType.h"
#include "game/Tasks/TasksDatabase.h"
#include "game/Upgrades/UpgradeConfig.h"
#include "game/Zones/ZoneDatabase.h"

namespace Quellar::Scripts {

class SublevelsConfig;

/// Which HUD parts a level shows; all on unless authored off.
class PanelsConfig : public engine::ConfigAsset {
public:
    bool ShowUpgradesButton() const { return m_showUpgradesButton; }
    bool ShowBoosters() const { return m_showBoosters; }
    bool ShowTasks() const { return m_showTasks; }
    bool ShowXPLevel() const { return m_showXPLevel; }

    template <class V>
    void VisitFields(V& v) {
        v("m_showUpgradesButton", m_showUpgradesButton);
        v("m_showBoosters", m_showBoosters);
        v("m_showTasks", m_showTasks);
        v("m_showXPLevel", m_showXPLevel);
    }

private:
    bool m_showUpgradesButton = true;
    bool m_showBoosters = true;
    bool m_showTasks = true;
    bool m_showXPLevel = true;
};

/// A level's own camera rig in place of the saucer's, when the flag is on.
class LevelCameraConfig : public engine::ConfigAsset {
public:
    /// The flag; `camera` is the rig template when it is on (null when it is off or has none).
    bool GetOverrideCamera(const engine::ObjectTemplate*& camera) const {
        camera = m_overridePlayerCamera ? m_cameraPrefab.Get() : nullptr;
        return m_overridePlayerCamera;
    }

    template <class V>
    void VisitFields(V& v) {
        v("m_overridePlayerCamera", m_overridePlayerCamera);
        v("m_cameraPrefab", m_cameraPrefab);
    }

private:
    bool m_overridePlayerCamera = false;
    engine::AssetRef<engine::ObjectTemplate> m_cameraPrefab;
};

/// What completing a level pays.
struct LevelReward {
    const std::vector<CurrencyWithAmount>& Rewards() const { return m_rewards; }
    LevelReward& SetRewards(std::vector<CurrencyWithAmount> rewards) {
        m_rewards = std::move(rewards);
        return *this;
    }

    template <class V>
    void VisitFields(V& v) {
        v("m_rewards", m_rewards);
    }

private:
    std::vector<CurrencyWithAmount> m_rewards;
};

/// The configs of one level, in binding order after `SubLevelsConfig`.
struct LevelConfigs {
    engine::AssetRef<Quellar::Scripts::SublevelsConfig> SubLevelsConfig;
    engine::AssetRef<Quellar::Scripts::ZoneDatabase> ZoneDatabase;
    engine::AssetRef<Quellar::Scripts::TasksDatabase> TasksDatabase;
    engine::AssetRef<Quellar::Scripts::UpgradeConfig> UpgradeConfig;
    engine::AssetRef<Quellar::Scripts::BoostersConfig> BoostersConfig;
    engine::AssetRef<Quellar::Scripts::LevelCameraConfig> LevelCameraConfig;
    engine::AssetRef<Quellar::Scripts::PanelsConfig> PanelsConfig;

    /// The six after `SubLevelsConfig`, in order; an unset one is null.
    std::vector<engine::ConfigAsset*> Enumerate() const;

    template <class V>
    void VisitFields(V& v) {
        v("SubLevelsConfig", SubLevelsConfig);
        v("ZoneDatabase", ZoneDatabase);
        v("TasksDatabase", TasksDatabase);
        v("UpgradeConfig", UpgradeConfig);
        v("BoostersConfig", BoostersConfig);
        v("LevelCameraConfig", LevelCameraConfig);
        v("PanelsConfig", PanelsConfig);
    }
};

/// One level or expedition: its ID, the object template with its `LevelInstaller`, its configs and reward.
struct LevelContext {
    std::int32_t ID = 0;
    engine::AssetRef<engine::ObjectTemplate> InstallerPrefab;
    Quellar::Scripts::LevelConfigs LevelConfigs;
    Quellar::Scripts::LevelReward LevelReward;

    template <class V>
    void VisitFields(V& v) {
        v("ID", ID);
        v("InstallerPrefab", InstallerPrefab);
        v("LevelConfigs", LevelConfigs);
        v("LevelReward", LevelReward);
    }
};

/// An expedition: its level (whose ID is the expedition's), the tasks that complete it and the tasks
/// kept when a finished expedition is replayed.
struct SublevelContext {
    Quellar::Scripts::LevelContext LevelContext;
    std::vector<std::int32_t> RequiredTasks;
    std::vector<std::int32_t> TasksToNotReset;

    template <class V>
    void VisitFields(V& v) {
        v("LevelContext", LevelContext);
        v("RequiredTasks", RequiredTasks);
        v("TasksToNotReset", TasksToNotReset);
    }
};

struct SublevelConfig {
    const SublevelContext& Context() const { return m_context; }
    SublevelConfig& SetContext(SublevelContext context) {
        m_context = std::move(context);
        return *this;
    }

    template <class V>
    void VisitFields(V& v) {
        v("m_context", m_context);
    }

private:
    SublevelContext m_context;
};

/// The expeditions of a level, in list order.
class SublevelsConfig : public engine::ConfigAsset {
public:
    const std::vector<SublevelConfig>& Configs() const { return m_levels; }
    /// Each entry's level context.
    std::vector<LevelContext> BaseLevels() const;
    /// Each entry's expedition context.
    std::vector<SublevelContext> Levels() const;
    /// The first expedition whose level has `id`; false and an empty context when none has.
    bool TryGetLevelContext(std::int32_t id, SublevelContext& context) const;

    SublevelsConfig& SetConfigs(std::vector<SublevelConfig> configs) {
        m_levels = std::move(configs);
        return *this;
    }

    template <class V>
    void VisitFields(V& v) {
        v("m_levels", m_levels);
    }

private:
    std::vector<SublevelConfig> m_levels;
};

struct LevelConfig {
    const LevelContext& Context() const { return m_context; }
    LevelConfig& SetContext(LevelContext context) {
        m_context = std::move(context);
        return *this;
    }

    template <class V>
    void VisitFields(V& v) {
        v("m_context", m_context);
    }

private:
    LevelContext m_context;
};

/// Every level of the game, the version that keeps or drops the saved records, and the start-level
/// override.
class LevelsConfig : public engine::ConfigAsset {
public:
    /// Compared with the saved `Version`: a difference drops every saved level record.
    std::int32_t Version() const { return m_configVersion; }
    /// The level from which interstitials run.
    std::int32_t ShowInterstitialAfter() const { return m_showInterstitialAfterID; }
    /// The context of every level, in list order.
    std::vector<LevelContext> Levels() const;
    bool OverrideLoadAtStart() const { return m_overrideLoadAtStart; }
    std::int32_t OverrideLevelID() const { return m_levelID; }

    /// The first level with `id`; false and an empty context when none has.
    bool TryGetLevelContext(std::int32_t id, LevelContext& context) const;
    /// Whether the start-level override gives a level: with the override on, the first level whose ID
    /// is `m_levelID` (false and an empty context when none is); with it off, false and the first level
    /// of the list (an empty context for an empty list).
    bool LoadAtStart(LevelContext& context) const;
    /// The level `id`, then its expedition `sublevelId`; false and empty outputs when either is missing.
    bool TryGetSublevelContext(std::int32_t id, std::int32_t sublevelId, LevelContext& level,
                               SublevelContext& sublevel) const;

    LevelsConfig& SetVersion(std::int32_t version) {
        m_configVersion = version;
        return *this;
    }
    LevelsConfig& SetShowInterstitialAfter(std::int32_t id) {
        m_showInterstitialAfterID = id;
        return *this;
    }
    LevelsConfig& SetOverrideLoadAtStart(bool on, std::int32_t levelID) {
        m_overrideLoadAtStart = on;
        m_levelID = levelID;
        return *this;
    }
    LevelsConfig& SetLevels(std::vector<LevelConfig> levels) {
        m_levels = std::move(levels);
        return *this;
    }

    template <class V>
    void VisitFields(V& v) {
        v("m_configVersion", m_configVersion);
        v("m_showInterstitialAfterID", m_showInterstitialAfterID);
        v("m_overrideLoadAtStart", m_overrideLoadAtStart);
        v("m_levelID", m_levelID);
        v("m_levels", m_levels);
    }

private:
    std::int32_t m_configVersion = 0;
    std::int32_t m_showInterstitialAfterID = 3;
    bool m_overrideLoadAtStart = false;
    std::int32_t m_levelID = 0;
    std::vector<LevelConfig> m_levels;
};

}  // namespace Quellar::Scripts
