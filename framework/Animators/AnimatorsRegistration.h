// Registration of the animators that content names.
#pragma once

#include <string>
#include <utility>

#include "engine/base/TypeName.h"
#include "engine/data/EventList.h"
#include "framework/Animators/BaseAnimator.h"

namespace engine {
class TypeRegistry;
}  // namespace engine

namespace Corvane {

/// Makes the paramless show and hide of the animated element class `T` ("ShowParamless",
/// "HideParamless", "ShowImmediatelyParamless", "HideImmediatelyParamless") callable from authored event
/// lists on the first `T` of the target object. Once per process; repeating it is harmless.
template <class T>
void RegisterParamlessMethods() {
    engine::NamedMethods& methods = engine::NamedMethods::Shared();
    const std::string& type = engine::TypeNameOf<T>().Short;
    methods.RegisterTargetFinder(type, &engine::detail::FindComponentTarget<T>);
    for (const auto& [name, method] :
         {std::pair{"ShowParamless", &BaseAnimator::ShowParamless},
          std::pair{"HideParamless", &BaseAnimator::HideParamless},
          std::pair{"ShowImmediatelyParamless", &BaseAnimator::ShowImmediatelyParamless},
          std::pair{"HideImmediatelyParamless", &BaseAnimator::HideImmediatelyParamless}}) {
        if (!methods.Contains(type, name)) {
            methods.RegisterFor<T>(type, name, method);
        }
    }
}

/// Registers every animator type by name, and the paramless show and hide of each as named methods
/// ("ShowParamless", "HideParamless", "ShowImmediatelyParamless", "HideImmediatelyParamless") that
/// authored event lists call.
void RegisterAnimatorTypes(engine::TypeRegistry& types);

}  // namespace Corvane
