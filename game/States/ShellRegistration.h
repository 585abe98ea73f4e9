// Registration of the game shell: its states, installer, shell panels, views and small components.
#pragma once

namespace engine {
class TypeRegistry;
}

namespace Quellar::Scripts {

/// Registers the shell's components and records by name, and its game states with the state behaviour
/// registry (once per process).
void RegisterShellTypes(engine::TypeRegistry& types);

}  // namespace Quellar::Scripts
