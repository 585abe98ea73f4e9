// A speed that ramps along its curve as time passes: the value movers read each step.
#pragma once

#include "game/Movement/SpeedContext.h"

namespace Quellar::Scripts {

class ISpeedProvider;

/// A `SpeedContext` and the time spent ramping, in seconds, kept in [0, `TargetSpeedTime`]. A value
/// type: copy it freely. Made with the time at 0.
class TimedSpeed {
public:
    TimedSpeed() = default;
    explicit TimedSpeed(SpeedContext context) : m_context(std::move(context)) {}
    /// Reads the provider's record once, so a random provider's draw stays with this value.
    explicit TimedSpeed(const ISpeedProvider& provider);

    /// `Speed` × curve(current time ÷ `TargetSpeedTime`). With no ramp time (`TargetSpeedTime` 0 or
    /// less) the speed is reached at once: the curve is read at its end, 1.
    float Evaluate() const;
    /// `Speed` × curve(`t`), `t` in normalised curve time.
    float EvaluateAt(float t) const;
    /// Moves the time by `delta` seconds (negative slows down), kept in [0, `TargetSpeedTime`].
    void Tick(float delta);
    /// Back to the start of the curve.
    void Reset() { m_currentTime = 0.0f; }

    float CurrentTime() const { return m_currentTime; }
    const SpeedContext& Context() const { return m_context; }

private:
    float m_currentTime = 0.0f;
    SpeedContext m_context;
};

}  // namespace Quellar::Scripts
