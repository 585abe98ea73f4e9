// The saved level-progress record: one record per level, each with the records of its expeditions.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/data/EnumNames.h"
#include "framework/Saves/IGameSave.h"
#include "game/Construction/ConstructionsData.h"
#include "game/Objects/ContainersData.h"
#include "game/Tasks/TaskData.h"
#include "game/Utils/Option.h"
#include "game/Utils/SerializableVector3.h"
#include "game/Zones/ZoneData.h"

namespace Quellar::Scripts {

/// Where a level or expedition stands.
enum class LevelState : std::int32_t { Locked = 0, Unlocked = 1, Complete = 2 };
QUELLAR_ENUM_NAMES(LevelState, Locked, Unlocked, Complete)

struct LevelData;

/// The root record (saved whole, one file), and the nested expedition records of a level (only `Data`
/// is used there). Each record sits on the heap, so a record handed to a level's parts stays where it
/// is while others are added.
struct LevelsData : Corvane::IGameSave {
    std::int32_t CurrentLevelID = 0;
    std::vector<std::unique_ptr<LevelData>> Data;
    std::int32_t Version = 0;

    LevelsData();
    LevelsData(LevelsData&&) noexcept;
    LevelsData& operator=(LevelsData&&) noexcept;
    ~LevelsData() override;

    /// The first record with `id`, or null.
    LevelData* TryGetData(std::int32_t id) const;
    /// The level record, then its expedition record `sublevelId`; null when either is missing.
    LevelData* TryGetSublevelData(std::int32_t id, std::int32_t sublevelId) const;
    /// The first record with `id`, created (fresh) and appended when missing.
    LevelData& GetOrCreate(std::int32_t id);
    /// Drops entries a broken file left empty (`null` in the list), here and in every nested list.
    void Validate();

    template <class V>
    void VisitFields(V& v) {
        IGameSave::VisitFields(v);
        v("CurrentLevelID", CurrentLevelID);
        v("Data", Data);
        v("Version", Version);
    }
};

/// The progress of one level or expedition. Progression parts hold references to its nested records and
/// change them in place.
struct LevelData : Corvane::IGameSave {
    /// The level's or expedition's ID.
    std::int32_t ID = 0;
    Quellar::Scripts::ZonesData ZonesData;
    Quellar::Scripts::ContainersData ContainersData;
    /// The records of this level's expeditions.
    LevelsData SublevelData;
    Quellar::Scripts::TasksData TasksData;
    ConstructionsData ConstructionTaskData;

    LevelData() = default;
    explicit LevelData(std::int32_t id) : ID(id) {}

    std::int32_t LevelIndex() const { return ID; }
    Quellar::Scripts::ZonesData& Zones() { return ZonesData; }
    Quellar::Scripts::ContainersData& Containers() { return ContainersData; }
    LevelsData& Sublevels() { return SublevelData; }
    Quellar::Scripts::TasksData& Tasks() { return TasksData; }
    ConstructionsData& Constructions() { return ConstructionTaskData; }
    LevelState State() const { return m_state; }
    void SetState(LevelState state) { m_state = state; }
    Option<SerializableVector3> SpawnPosition() const { return CreateOption(m_spawnPosition); }
    void SetSpawnPosition(const Option<SerializableVector3>& position) {
        SerializableVector3 value;
        m_spawnPosition = position.IsSome(value) ? std::optional<SerializableVector3>(value) : std::nullopt;
    }

    /// The expedition record `id`, or null.
    LevelData* TryGetSublevelData(std::int32_t id) const { return SublevelData.TryGetData(id); }
    /// Makes the record whole before it is bound into a level: a nested kind a save did not have
    /// loads empty, and entries a broken file left empty are dropped.
    void Validate() { SublevelData.Validate(); }

    template <class V>
    void VisitFields(V& v) {
        IGameSave::VisitFields(v);
        v("ID", ID);
        v("ZonesData", ZonesData);
        v("ContainersData", ContainersData);
        v("SublevelData", SublevelData);
        v("TasksData", TasksData);
        v("ConstructionTaskData", ConstructionTaskData);
        v("m_state", m_state);
        v("m_spawnPosition", m_spawnPosition);
    }

private:
    LevelState m_state = LevelState::Locked;
    // Saved as `null` or the position.
    std::optional<SerializableVector3> m_spawnPosition;
};

}  // namespace Quellar::Scripts
