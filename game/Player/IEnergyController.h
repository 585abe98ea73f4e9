// What the saucer's parts ask of its energy.
#pragma once

#include "engine/reactive/Property.h"

namespace Quellar::Scripts {

/// Implemented by the saucer's energy controller; without one, nothing slows the saucer down.
class IEnergyController {
public:
    virtual ~IEnergyController() = default;
    /// The factor the saucer's speed is multiplied by (1: no slowdown).
    virtual float Slowdown() const = 0;
    /// Turns energy use on or off.
    virtual void SetState(bool active) = 0;

    // What the HUD's energy bar shows; a controller that does not publish them leaves the bar inactive.
    /// The energy now; null when not published.
    virtual const engine::Property<float>* Energy() const { return nullptr; }
    /// The most energy the saucer holds; null when not published.
    virtual const engine::Property<float>* MaxEnergy() const { return nullptr; }
    /// The share of energy left, in [0, 1].
    virtual float Progress() const { return 0.0f; }
};

}  // namespace Quellar::Scripts
