// The scene installer.
#include "framework/Installers/GameInstaller.h"

#include "engine/base/Log.h"
#include "engine/base/TypeName.h"

namespace Corvane {

// Registers the authored configs and then the controllers with the container, both through Bind.
// An entry that yields no object is logged as an error and skipped, so one gap does not stop the
// entries after it from being bound.
void GameInstaller::InstallBindings(engine::Container& container) {
    BindConfigs(container);
    BindControllers(container);
}

void GameInstaller::BindConfigs(engine::Container& container) {
    for (auto& config : m_configsList) {
        if (engine::ConfigAsset* asset = config.Get()) {
            // The asset goes in by reference, not as a copy.
            Bind(container, *asset);
        } else {
            engine::WriteLog(engine::LogChannel::Error, "[" + engine::TypeNameOf<GameInstaller>().Full +
                                                            "] Config '" + config.Address() +
                                                            "' is not loaded");
        }
    }
}

void GameInstaller::BindControllers(engine::Container& container) {
    for (auto& controller : m_controllersList) {
        if (BaseController* c = controller.Get()) {
            // The static type here is just BaseController, so the concrete type has to be found at
            // run time.
            Bind(container, *c);
        } else {
            engine::WriteLog(engine::LogChannel::Error, "[" + engine::TypeNameOf<GameInstaller>().Full +
                                                            "] A controller entry is empty");
        }
    }
}

}  // namespace Corvane
