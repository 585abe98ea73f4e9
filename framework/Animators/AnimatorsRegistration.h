// Registration of the animators that content names.
#pragma once

namespace engine {
class TypeRegistry;
class NamedMethods;
}  // namespace engine

namespace Corvane {

/// Registers every animator type by name, and the paramless show and hide of each as named methods
/// ("ShowParamless", "HideParamless", "ShowImmediatelyParamless", "HideImmediatelyParamless") that
/// authored event lists call.
void RegisterAnimatorTypes(engine::TypeRegistry& types);

}  // namespace Corvane
