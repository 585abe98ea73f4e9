// The one thing an energy pickup needs of the saucer's energy.
#pragma once

namespace Quellar::Scripts {

/// Raises the saucer's energy by an amount (clamped by the implementer). The saucer's energy controller
/// implements it and lists it among its container interfaces; it must be a scene component, so that
/// pickups can hold it by handle.
class IEnergyIncrease {
public:
    virtual ~IEnergyIncrease() = default;
    virtual void Increase(float amount) = 0;
};

}  // namespace Quellar::Scripts
