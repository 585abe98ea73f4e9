// Registration of the animators that content names.
#include "framework/Animators/AnimatorsRegistration.h"

#include <string>

#include "engine/base/NamedMethods.h"
#include "engine/base/TypeName.h"
#include "engine/data/TypeRegistry.h"
#include "framework/Animators/QueueAnimator.h"
#include "framework/Animators/ReverseBehaviourAnimator.h"
#include "framework/Animators/SetAnimator.h"

namespace Corvane {

namespace {

/// Registers `T` and its paramless operations (once per process for the methods).
template <class T>
void RegisterAnimator(engine::TypeRegistry& types) {
    types.Register<T>();
    engine::NamedMethods& methods = engine::NamedMethods::Shared();
    const std::string type = engine::TypeNameOf<T>().Short;
    const auto add = [&](const char* name, void (*call)(T&)) {
        if (!methods.Contains(type, name)) {
            methods.Register(type, name, [call](void* target, const std::vector<std::string>&) {
                call(*static_cast<T*>(target));
            });
        }
    };
    add("ShowParamless", [](T& a) { a.ShowParamless(); });
    add("HideParamless", [](T& a) { a.HideParamless(); });
    add("ShowImmediatelyParamless", [](T& a) { a.ShowImmediatelyParamless(); });
    add("HideImmediatelyParamless", [](T& a) { a.HideImmediatelyParamless(); });
}

}  // namespace

void RegisterAnimatorTypes(engine::TypeRegistry& types) {
    RegisterAnimator<BaseAnimator>(types);
    RegisterAnimator<SetAnimator>(types);
    RegisterAnimator<QueueAnimator>(types);
    RegisterAnimator<ReverseBehaviourAnimator>(types);
}

}  // namespace Corvane
