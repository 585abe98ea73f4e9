// A HUD panel with no behaviour of its own (a money counter authored in content).
#pragma once

#include "framework/UI/UIPanel.h"

namespace Quellar::Scripts {

/// Shown and hidden by the panel controller; everything on it is authored.
class MoneyPanel : public Corvane::UIPanel {};

}  // namespace Quellar::Scripts
