// The level-complete panel (kept at this path for the level flow's includes).
#pragma once

#include "game/UI/Progress/WinPanel.h"
