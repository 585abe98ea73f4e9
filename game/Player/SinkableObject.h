// The marker of objects the saucer can sink.
#pragma once

#include "engine/core/Component.h"

namespace Quellar::Scripts {

/// An empty marker with no behaviour.
class SinkableObject : public engine::Component {};

}  // namespace Quellar::Scripts
