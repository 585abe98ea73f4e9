// A screen panel whose children animate one after another.
#pragma once

#include "framework/Animators/QueueAnimator.h"
#include "framework/UI/PanelOf.h"

namespace Corvane {

/// A panel built on the queue animator. `ParentOrder` (default 1) places it back to front.
class UIPanelQueue : public PanelOf<QueueAnimator> {};

}  // namespace Corvane
