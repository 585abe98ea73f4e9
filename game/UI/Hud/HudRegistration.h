// Registration of the HUD panels and small UI components.
#pragma once

namespace engine {
class TypeRegistry;
}

namespace Quellar::Scripts {

/// Registers the HUD's types (the steering panel is registered with the level panels) and the toggler's
/// methods that authored event lists call.
void RegisterHudTypes(engine::TypeRegistry& types);

}  // namespace Quellar::Scripts
