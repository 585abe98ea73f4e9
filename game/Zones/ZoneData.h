// A zone's authored definition and its saved state, and the zones record of a level.
#pragma once

#include <cstdint>
#include <set>
#include <vector>

#include "engine/assets/AssetRef.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/base/OrderedMap.h"
#include "engine/data/EnumNames.h"
#include "framework/Saves/IGameSave.h"

namespace Quellar::Scripts {

/// `Unlocked` is a passing state: the zone controller turns an unlocked zone `Active` at once.
enum class ZoneState : std::int32_t { Locked = 0, Unlocked = 1, Active = 2 };
QUELLAR_ENUM_NAMES(ZoneState, Locked, Unlocked, Active)

/// One authored zone of a level's zone database.
struct ZoneContext {
    /// The zone's identifier and the key everywhere.
    std::int32_t ID = 0;
    /// The state of a zone with no saved record yet.
    ZoneState DefaultState = ZoneState::Locked;
    /// No code reads it.
    engine::AssetRef<engine::ObjectTemplate> Prefab;

    /// Task IDs that unlock the zone.
    const std::vector<std::int32_t>& RequiredTasks() const { return m_requiredTasks; }
    ZoneContext& SetRequiredTasks(std::vector<std::int32_t> ids) {
        m_requiredTasks = std::move(ids);
        return *this;
    }

    template <class V>
    void VisitFields(V& v) {
        v("ID", ID);
        v("DefaultState", DefaultState);
        v("Prefab", Prefab);
        v("m_requiredTasks", m_requiredTasks);
    }

private:
    std::vector<std::int32_t> m_requiredTasks;
};

/// The saved state of one zone. `Context` is overwritten from the database whenever the zone is
/// registered, so the copy in the file is never read back.
struct ZoneData {
    std::int32_t ID = 0;
    ZoneState State = ZoneState::Locked;
    /// The required tasks seen complete.
    std::set<std::int32_t> RequiredTasksStatus;
    ZoneContext Context;

    ZoneData() = default;
    /// A fresh record: the context's ID, its default state, nothing seen.
    explicit ZoneData(const ZoneContext& context)
        : ID(context.ID), State(context.DefaultState), Context(context) {}

    template <class V>
    void VisitFields(V& v) {
        v("ID", ID);
        v("State", State);
        v("RequiredTasksStatus", RequiredTasksStatus);
        v("Context", Context);
    }
};

/// The zones of one level record, by zone ID in the order they were first registered. The zone
/// controller adds and changes entries in place and never replaces the object.
struct ZonesData : Corvane::IGameSave {
    engine::OrderedMap<std::int32_t, ZoneData> Data;

    template <class V>
    void VisitFields(V& v) {
        IGameSave::VisitFields(v);
        v("Data", Data);
    }
};

}  // namespace Quellar::Scripts
