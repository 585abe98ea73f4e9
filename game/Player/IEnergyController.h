// What the saucer's parts ask of its energy.
#pragma once

namespace Quellar::Scripts {

/// Implemented by the saucer's energy controller; without one, nothing slows the saucer down.
class IEnergyController {
public:
    virtual ~IEnergyController() = default;
    /// The factor the saucer's speed is multiplied by (1: no slowdown).
    virtual float Slowdown() const = 0;
    /// Turns energy use on or off.
    virtual void SetState(bool active) = 0;
};

}  // namespace Quellar::Scripts
