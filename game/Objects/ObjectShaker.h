// A marker of objects that shake; it has no behaviour.
#pragma once

#include "engine/core/Component.h"

namespace Quellar::Scripts {

/// An empty marker.
class ObjectShaker : public engine::Component {};

}  // namespace Quellar::Scripts
