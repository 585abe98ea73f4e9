// Where a mover's speed comes from: an authored config that hands out a speed record.
#pragma once

#include "engine/data/Asset.h"
#include "game/Movement/SpeedContext.h"

namespace Quellar::Scripts {

/// A speed source authored as a config asset (so a mover's field can name either kind by its address).
class ISpeedProvider : public engine::ConfigAsset {
public:
    /// The speed record; a random provider draws a new `Speed` on each read.
    virtual SpeedContext Context() const = 0;
};

}  // namespace Quellar::Scripts
