// Registration of the object animators that content names.
#pragma once

namespace engine {
class TypeRegistry;
}

namespace Corvane {

/// Registers `BaseObjectAnimator`, `ScaleObjectAnimator`, `ObjectAnimatorQueue` and `ObjectAnimatorSequence`.
void RegisterObjectAnimatorTypes(engine::TypeRegistry& types);

}  // namespace Corvane
