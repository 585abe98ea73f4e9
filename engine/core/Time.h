// Frame and fixed-step time of one scene.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace engine {

/// Times of the current frame, in seconds. Read through `Scene::GetTime()`.
class Time {
public:
    /// Seconds of the current frame, scaled; inside a fixed step it is the fixed delta.
    float DeltaTime() const { return m_inFixedStep ? m_fixedDelta : m_delta; }
    /// Seconds of the current frame, ignoring the time scale.
    float UnscaledDeltaTime() const { return m_unscaledDelta; }
    /// The fixed step (0.02 s unless set).
    float FixedDeltaTime() const { return m_fixedDelta; }
    float TimeScale() const { return m_timeScale; }
    /// Scaled seconds since the scene started (at the start of this frame; the fixed-step clock inside a
    /// fixed step).
    double TimeSinceStart() const { return m_inFixedStep ? m_fixedTime : m_time; }
    /// Scaled seconds since the scene started at the start of this frame, also inside a fixed step.
    double FrameTimeSinceStart() const { return m_time; }
    /// Unscaled seconds since the scene started.
    double UnscaledTimeSinceStart() const { return m_unscaledTime; }
    /// Frames completed before this one (0 during the first frame).
    int64_t FrameCount() const { return m_frameCount; }
    bool InFixedStep() const { return m_inFixedStep; }

    /// Scales game time; 0 stops fixed steps and scaled waits. Negative values and NaN are taken as 0,
    /// infinity as the largest float (so no frame's scaled time is NaN).
    void SetTimeScale(float scale) {
        m_timeScale = scale > 0.0f ? std::min(scale, std::numeric_limits<float>::max()) : 0.0f;
    }
    void SetFixedDeltaTime(float seconds) { m_fixedDelta = seconds > 0.0f ? seconds : m_fixedDelta; }

private:
    friend class Scene;

    float m_delta = 0.0f;
    float m_unscaledDelta = 0.0f;
    float m_fixedDelta = 0.02f;
    float m_timeScale = 1.0f;
    double m_time = 0.0;
    double m_fixedTime = 0.0;
    double m_unscaledTime = 0.0;
    double m_accumulator = 0.0;
    int64_t m_frameCount = 0;
    bool m_inFixedStep = false;
};

}  // namespace engine
