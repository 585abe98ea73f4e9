// Clips everything below its object to its rectangle.
#pragma once

#include "engine/core/Component.h"

namespace engine {

/// A rectangular mask: graphics of its object and its descendants are drawn only inside the
/// axis-aligned bounds of its rect (in canvas units) and are hit only there. Nested masks intersect.
class RectMask : public Component {};

}  // namespace engine
