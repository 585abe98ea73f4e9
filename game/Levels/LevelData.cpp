// The saved level-progress record.
#include "game/Levels/LevelData.h"

#include <algorithm>

namespace Quellar::Scripts {

// These members are defined here, where `LevelData` is a complete type. The header only forward
// declares it ahead of `LevelsData`, and destroying the `unique_ptr` entries needs the full type.
LevelsData::LevelsData() = default;
LevelsData::LevelsData(LevelsData&&) noexcept = default;
LevelsData& LevelsData::operator=(LevelsData&&) noexcept = default;
LevelsData::~LevelsData() = default;

LevelData* LevelsData::TryGetData(std::int32_t id) const {
    for (const std::unique_ptr<LevelData>& data : Data) {
        if (data && data->ID == id) {
            return data.get();
        }
    }
    return nullptr;
}

LevelData* LevelsData::TryGetSublevelData(std::int32_t id, std::int32_t sublevelId) const {
    LevelData* level = TryGetData(id);
    return level ? level->TryGetSublevelData(sublevelId) : nullptr;
}

LevelData& LevelsData::GetOrCreate(std::int32_t id) {
    if (LevelData* found = TryGetData(id)) {
        return *found;
    }
    // A fresh record starts `Locked`, with no spawn position.
    Data.push_back(std::make_unique<LevelData>(id));
    return *Data.back();
}

void LevelsData::Validate() {
    // Null entries must go first, because the loop below dereferences each one.
    // `LevelData::Validate` calls back into this method for its expeditions, and the recursion
    // ends at a record whose list is empty.
    std::erase_if(Data, [](const std::unique_ptr<LevelData>& data) { return data == nullptr; });
    for (std::unique_ptr<LevelData>& data : Data) {
        data->Validate();
    }
}

}  // namespace Quellar::Scripts
