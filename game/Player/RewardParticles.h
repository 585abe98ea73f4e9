// The one place the saucer pays a currency out as particles flying to the HUD counters.
#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "game/GameResources/CurrencyType.h"

namespace engine {
class Container;
}

namespace Quellar::Scripts {

/// Shows the reward particles of `amount` of `currency` starting at `worldStart`, in `particles` particles;
/// the effect credits the wallet. Bound in a container by the resource-particles panel's owner.
class IRewardParticles {
public:
    virtual ~IRewardParticles() = default;
    virtual void EmitReward(const glm::vec3& worldStart, CurrencyType currency, std::int32_t amount,
                            std::int32_t particles) = 0;
};

/// Pays `amount` of `currency` out: through the `IRewardParticles` that `container` resolves when one is
/// bound (a replacement effect), else as a `ResourceParticlesPanel` shown by the panel controller (which
/// credits the wallet as the particles fly), else by crediting the wallet (`GameResourcesController`)
/// directly so nothing earned is lost. `container` may be null.
void EmitRewardParticles(engine::Container* container, const glm::vec3& worldStart, CurrencyType currency,
                         std::int32_t amount, std::int32_t particles);

}  // namespace Quellar::Scripts
