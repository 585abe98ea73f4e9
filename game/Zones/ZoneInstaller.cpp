// The mark on the root of a zone's scene objects.
#include "game/Zones/ZoneInstaller.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Container.h"
#include "game/Zones/ZoneController.h"

namespace Quellar::Scripts {

// Links a zone's scene object to the zone controller: once injected it registers itself under its
// zone ID, and the controller then calls back to switch the object on or off. The controller must
// be set up before this runs.
void ZoneInstaller::InjectDependencies(engine::Container& container) {
    engine::Component::InjectDependencies(container);
    m_zoneController.Reset(container.TryResolve<ZoneController>());
}

void ZoneInstaller::OnInjected() {
    if (ZoneController* controller = m_zoneController.Get()) {
        Initialize(*controller);
    } else {
        engine::WriteLog(engine::LogChannel::Error, "ZoneInstaller on '" + GetObject().Name() + "' (zone " +
                                                        std::to_string(m_zoneID) +
                                                        "): no ZoneController in the level's container");
    }
}

// `InitializeZone` may call `Show` or `Hide` on this installer before it returns, so the object
// must be ready to be switched.
void ZoneInstaller::Initialize(ZoneController& zoneController) {
    m_zoneController.Reset(&zoneController);
    zoneController.InitializeZone(*this);
}

void ZoneInstaller::Show() {
    GetObject().SetActive(true);
}

void ZoneInstaller::Hide() {
    GetObject().SetActive(false);
}

}  // namespace Quellar::Scripts
