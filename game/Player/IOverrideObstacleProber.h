// What an obstacle may tell the saucer's obstacle prober about itself.
#pragma once

namespace Quellar::Scripts {

/// Carried by an obstacle to change how the saucer's prober treats it.
class IOverrideObstacleProber {
public:
    virtual ~IOverrideObstacleProber() = default;
    /// The prober takes this object into account (lift, and bump when it cannot be flown through).
    virtual bool ReactOnThis() const = 0;
    /// The saucer may fly through; false bumps it back.
    virtual bool CanMove() const = 0;
};

}  // namespace Quellar::Scripts
