// Registration of the object animators that content names.
#include "framework/ObjectAnimators/ObjectAnimatorsRegistration.h"

#include "engine/data/TypeRegistry.h"
#include "framework/ObjectAnimators/ObjectAnimatorQueue.h"
#include "framework/ObjectAnimators/ObjectAnimatorSequence.h"
#include "framework/ObjectAnimators/ScaleObjectAnimator.h"

namespace Corvane {

// Makes the timed base, the scale animator and the two group animators known to the type registry.
// The abstract ObjectAnimator and ObjectAnimatorGroup are not registered, since they serve only as
// bases here.
void RegisterObjectAnimatorTypes(engine::TypeRegistry& types) {
    types.Register<BaseObjectAnimator>();
    types.Register<ScaleObjectAnimator>();
    types.Register<ObjectAnimatorQueue>();
    types.Register<ObjectAnimatorSequence>();
}

}  // namespace Corvane
