// The whole-number counted resource (currencies, health counts).
#pragma once

#include <cstdint>

#include "framework/GameResources/EventGameResource.h"

namespace Corvane {

/// A counted 32-bit whole number with the four events; see `EventGameResource` for their order.
class IntGameResource : public EventGameResource<int32_t> {
public:
    using EventGameResource::EventGameResource;
};

}  // namespace Corvane
