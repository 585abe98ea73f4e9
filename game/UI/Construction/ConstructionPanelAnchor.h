// The world anchor that the construction panels move on the canvas.
#pragma once

#include "framework/UI/AbstractWorldPanel.h"

namespace Quellar::Scripts {

/// Follows the world point its panel tracks; the pay-in and wreck-progress panels move it.
class ConstructionPanelAnchor : public Corvane::AbstractWorldPanel {};

}  // namespace Quellar::Scripts
