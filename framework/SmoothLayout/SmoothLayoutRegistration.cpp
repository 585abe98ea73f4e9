// Registration of the smooth layout types that content names.
#include "framework/SmoothLayout/SmoothLayoutRegistration.h"

#include "engine/data/TypeRegistry.h"
#include "framework/SmoothLayout/AdjustGridLayoutCellSize.h"
#include "framework/SmoothLayout/SContentSizeFitter.h"
#include "framework/SmoothLayout/SGridLayoutGroup.h"
#include "framework/SmoothLayout/SHorizontalOrVerticalLayoutGroup.h"

namespace Corvane {

// Adds the smooth layout component types to the registry passed in and keeps no state of its own;
// another smooth type that content should name needs its header included above and its own line
// here.
void RegisterSmoothLayoutTypes(engine::TypeRegistry& types) {
    types.Register<SVerticalLayoutGroup>();
    types.Register<SHorizontalLayoutGroup>();
    types.Register<SGridLayoutGroup>();
    types.Register<SContentSizeFitter>();
    types.Register<AdjustGridLayoutCellSize>();
}

}  // namespace Corvane
