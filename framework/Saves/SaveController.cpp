// The aggregate store.
#include "framework/Saves/SaveController.h"

#include "framework/Saves/GameSave.h"

namespace Corvane {

// Loads the aggregate into a fresh record and moves it over the member, so a failed load leaves it
// empty rather than keeping earlier entries.
void SaveController::Initialize() {
    BaseController::Initialize();
    GameData loaded;
    GameSave::TryLoad(loaded);
    GameGameData = std::move(loaded);
}

void SaveController::Save() {
    GameSave::Save(GameGameData);
}

void RegisterSaveTypes(engine::TypeRegistry& types) {
    types.Register<SaveController>();
}

}  // namespace Corvane
