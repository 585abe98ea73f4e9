// Authored speed sources.
#include "game/Movement/SpeedConfig.h"

#include "engine/base/Random.h"

namespace Quellar::Scripts {

// Draws the speed into a local copy, so the authored record keeps its own Speed between calls.
SpeedContext RandomSpeedConfig::Context() const {
    SpeedContext context = m_speedContext;
    context.Speed = engine::Random::Shared().Range(m_speedRandomRange.Min, m_speedRandomRange.Max);
    return context;
}

}  // namespace Quellar::Scripts
