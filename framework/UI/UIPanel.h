// The usual screen panel: an animator set with a sort key.
#pragma once

#include "framework/Animators/SetAnimator.h"
#include "framework/UI/PanelOf.h"

namespace Corvane {

/// A panel whose children show and hide together. `ParentOrder` (default 1) places it back to front.
class UIPanel : public PanelOf<SetAnimator> {};

}  // namespace Corvane
