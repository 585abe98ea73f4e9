// Screen panels opened and hidden by the level flow. The ones still titled panels only are filled in by
// the shop and the booster screens.
#pragma once

#include "framework/UI/UIPanel.h"
#include "game/UI/Hud/MainStatePanel.h"
#include "game/UI/Hud/PlayerControlPanel.h"
#include "game/UI/PlayerPanel.h"
#include "game/UI/Progress/SublevelPanel.h"
#include "game/UI/Progress/SublevelWinButtonPanel.h"
#include "game/UI/Resources/BigResourcePanel.h"
#include "game/UI/TaskHud/TopTaskPanel.h"
#include "game/UI/Tasks/SublevelTaskPanel.h"
#include "game/UI/Upgrades/UpgradesPanel.h"

namespace Quellar::Scripts {

/// The booster and ad rewards.
class RewardsPanel : public Corvane::UIPanel {};

}  // namespace Quellar::Scripts
