// The saved states of a level's object containers.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/data/EnumNames.h"
#include "framework/Saves/IGameSave.h"

namespace Quellar::Scripts {

/// How far a container of sinkable objects is: untouched, partly sunk, all sunk.
enum class ContainerState : std::int32_t { Filled = 0, InProgress = 1, Sinked = 2 };
QUELLAR_ENUM_NAMES(ContainerState, Filled, InProgress, Sinked)

/// A container's own saved record.
struct ContainerSaveData : Corvane::IGameSave {
    ContainerState State = ContainerState::Filled;

    template <class V>
    void VisitFields(V& v) {
        IGameSave::VisitFields(v);
        v("State", State);
    }
};

/// One container of the level: its authored unique ID and its record. The record is shared with the
/// container, so a change of state is in the level record as soon as it happens.
struct ContainerData {
    std::int32_t ID = 0;
    /// Always a `ContainerSaveData`; saved with its type name.
    std::unique_ptr<Corvane::IGameSave> Data;

    template <class V>
    void VisitFields(V& v) {
        v("ID", ID);
        v("Data", Data);
    }
};

/// The containers of one level record, in the order they were first met.
struct ContainersData : Corvane::IGameSave {
    std::vector<ContainerData> Datas;

    template <class V>
    void VisitFields(V& v) {
        IGameSave::VisitFields(v);
        v("Datas", Datas);
    }
};

}  // namespace Quellar::Scripts
