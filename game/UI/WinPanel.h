// The level-complete panel (its rewards and buttons come with the level panels).
#pragma once

#include "framework/UI/UIPanel.h"

namespace Quellar::Scripts {

/// Shown by the win state in the completed level's container.
class WinPanel : public Corvane::UIPanel {};

}  // namespace Quellar::Scripts
