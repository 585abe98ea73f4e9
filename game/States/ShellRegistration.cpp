// Registration of the game shell.
#include "game/States/ShellRegistration.h"

#include <mutex>

#include "engine/anim/StateBehaviour.h"
#include "engine/data/TypeRegistry.h"
#include "framework/Saves/IGameSave.h"
#include "game/States/ComponentInstaller.h"
#include "game/States/EntryState.h"
#include "game/States/LevelStates.h"
#include "game/States/ShellStates.h"
#include "game/States/StaticGameData.h"
#include "game/UI/AttentionSign.h"
#include "game/UI/HandPointer.h"
#include "game/UI/LoadingPanel.h"
#include "game/UI/SettingsData.h"
#include "game/UI/SettingsPanel.h"
#include "game/UI/ViewTransitionPanel.h"
#include "game/UI/WinPanel.h"
#include "game/Utils/GameViews.h"
#include "game/Utils/PlayOnStart.h"

namespace Quellar::Scripts {

void RegisterShellTypes(engine::TypeRegistry& types) {
    types.Register<ComponentInstaller>();
    types.Register<LoadingPanel>();
    types.Register<ViewTransitionPanel>();
    types.Register<WinPanel>();
    types.Register<SettingsPanel>();
    types.Register<HandPointer>();
    types.Register<ClickHandlePanel>();
    types.Register<AttentionSign>();
    types.Register<DefaultView>();
    types.Register<ReserveView>();
    types.Register<PlayOnStart>();
    types.Register<SettingsData, Corvane::IGameSave>();
    types.Register<StaticGameData::Data, Corvane::IGameSave>();
    types.Register<LoadingPanel::LoadingData, Corvane::IGameSave>();

    static std::once_flag states;
    std::call_once(states, [] {
        engine::StateBehaviourRegistry& behaviours = engine::StateBehaviourRegistry::Shared();
        behaviours.Register<EntryState>("EntryState");
        behaviours.Register<LoadingScreenState>("LoadingScreenState");
        behaviours.Register<ViewTransitionState>("ViewTransitionState");
        behaviours.Register<MainState>("MainState");
        behaviours.Register<SublevelState>("SublevelState");
        behaviours.Register<WinState>("WinState");
    });
}

}  // namespace Quellar::Scripts
