// The run's shared flags and the saved launch counter.
#include "game/States/StaticGameData.h"

#include <limits>

#include "framework/Saves/GameSave.h"

namespace Quellar::Scripts {

namespace {

struct State {
    bool AssetsPreloaded = false;
    StaticGameData::Data Record;
};

State& Shared() {
    static State state;
    return state;
}

}  // namespace

bool StaticGameData::IsAssetsPreloaded() {
    return Shared().AssetsPreloaded;
}

void StaticGameData::SetAssetsPreloaded() {
    Shared().AssetsPreloaded = true;
}

void StaticGameData::LoadData() {
    Corvane::GameSave::TryLoad(Shared().Record);
}

std::int32_t StaticGameData::GameCount() {
    return Shared().Record.GameCount;
}

void StaticGameData::IncrementGame() {
    Data& record = Shared().Record;
    // A counter at its limit stays there rather than wrapping to a "first launch".
    if (record.GameCount < std::numeric_limits<std::int32_t>::max()) {
        ++record.GameCount;
    }
    Corvane::GameSave::Save(record);
}

void StaticGameData::ResetForTests() {
    Shared() = State{};
}

}  // namespace Quellar::Scripts
