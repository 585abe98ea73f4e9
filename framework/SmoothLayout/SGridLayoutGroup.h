// A smooth grid: the standard grid group with gliding children.
#pragma once

#include "engine/ui/GridLayoutGroup.h"
#include "framework/SmoothLayout/SLayoutGroup.h"

namespace Corvane {

/// Cells as the standard grid group places them, each child gliding to its cell.
class SGridLayoutGroup : public SLayoutGroup<engine::GridLayoutGroup> {};

}  // namespace Corvane
