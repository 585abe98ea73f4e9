// The opaque screen shown while one view gives way to another.
#pragma once

#include "framework/UI/UIPanel.h"

namespace Quellar::Scripts {

/// A panel with no behaviour of its own.
class ViewTransitionPanel : public Corvane::UIPanel {};

}  // namespace Quellar::Scripts
