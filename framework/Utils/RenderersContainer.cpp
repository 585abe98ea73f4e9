// The renderers of a model.
#include "framework/Utils/RenderersContainer.h"

namespace Corvane {

void RegisterContainerTypes(engine::TypeRegistry& types) {
    types.Register<RenderersContainer>();
}

}  // namespace Corvane
