// One place that hooks every framework type into the data layer at start-up.
#pragma once

namespace engine {
class TypeRegistry;
}

namespace Corvane {

/// Registers the framework's components, configs and records under their content names, and its game
/// states with the state-behaviour registry.
void RegisterFrameworkTypes(engine::TypeRegistry& types);

}  // namespace Corvane
