// Registration of the smooth layout types that content names.
#pragma once

namespace engine {
class TypeRegistry;
}  // namespace engine

namespace Corvane {

/// Registers `SVerticalLayoutGroup`, `SHorizontalLayoutGroup`, `SGridLayoutGroup`, `SContentSizeFitter`
/// and `AdjustGridLayoutCellSize`.
void RegisterSmoothLayoutTypes(engine::TypeRegistry& types);

}  // namespace Corvane
