// The game's scene installer.
#pragma once

#include "framework/Installers/GameInstaller.h"

namespace Quellar::Scripts {

/// Binds every listed config asset, then every listed controller, in list order, each as that very
/// instance under its run-time type and its interfaces, created at once: the framework installer's step.
class ComponentInstaller : public Corvane::GameInstaller {};

}  // namespace Quellar::Scripts
