// Smooth rows and columns: the standard horizontal and vertical groups with gliding children.
#pragma once

#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "framework/SmoothLayout/SLayoutGroup.h"

namespace Corvane {

/// Children top to bottom, as the standard vertical group places them, gliding to their places.
class SVerticalLayoutGroup : public SLayoutGroup<engine::VerticalLayoutGroup> {};

/// Children left to right, as the standard horizontal group places them, gliding to their places.
class SHorizontalLayoutGroup : public SLayoutGroup<engine::HorizontalLayoutGroup> {};

}  // namespace Corvane
