// A speed that ramps along its curve.
#include "game/Movement/TimedSpeed.h"

#include <algorithm>

#include "game/Movement/ISpeedProvider.h"

namespace Quellar::Scripts {

TimedSpeed::TimedSpeed(const ISpeedProvider& provider) : m_context(provider.Context()) {}

float TimedSpeed::Evaluate() const {
    // A ramp of no length is already over; dividing by it would give NaN (0 / 0) or infinity.
    if (!(m_context.TargetSpeedTime > 0.0f)) {
        return EvaluateAt(1.0f);
    }
    return EvaluateAt(m_currentTime / m_context.TargetSpeedTime);
}

float TimedSpeed::EvaluateAt(float t) const {
    return m_context.Speed * m_context.TargetSpeedCurve.Evaluate(t);
}

void TimedSpeed::Tick(float delta) {
    const float end = std::max(m_context.TargetSpeedTime, 0.0f);
    m_currentTime = std::clamp(m_currentTime + delta, 0.0f, end);
}

}  // namespace Quellar::Scripts
