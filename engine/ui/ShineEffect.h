// A vertex modifier that sweeps a bright slanted band across its graphic.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/data/FieldReader.h"
#include "engine/ui/IVertexModifier.h"

namespace engine {

/// While playing, a band `Width` (a fraction of the rect's width) wide, slanted `Angle` degrees from
/// upright, crosses the graphic's rect left to right in `Duration` seconds of unscaled time, then waits
/// `Interval` seconds and starts again (once only without looping). The band is drawn untextured in
/// `Color` over the graphic, clipped to its rect (not to the sprite's transparent parts).
class ShineEffect : public Component, public IVertexModifier {
public:
    void Play();
    /// Stops and removes the band.
    void Stop();
    bool IsPlaying() const { return m_playing; }
    /// 0 to 1 across the rect while a sweep runs.
    float Progress() const;

    ShineEffect& SetWidth(float fraction) {
        m_width = fraction;
        return *this;
    }
    ShineEffect& SetAngle(float degrees) {
        m_angle = degrees;
        return *this;
    }
    ShineEffect& SetColor(const glm::vec4& color) {
        m_color = color;
        return *this;
    }
    ShineEffect& SetDuration(float seconds) {
        m_duration = seconds > 0 ? seconds : m_duration;
        return *this;
    }
    ShineEffect& SetInterval(float seconds) {
        m_interval = seconds < 0 ? 0 : seconds;
        return *this;
    }
    ShineEffect& SetLoop(bool loop) {
        m_loop = loop;
        return *this;
    }

    void OnUpdate() override;
    void ModifyMesh(UiMesh& mesh, const Graphic& graphic) override;

    /// Authored fields; the sweep starts when code calls `Play`.
    template <class V>
    void VisitFields(V& v) {
        v("m_width", m_width);
        v("m_angle", m_angle);
        v("m_color", m_color);
        v("m_duration", m_duration);
        v("m_interval", m_interval);
        v("m_loop", m_loop);
    }
    /// Refuses a duration that is not positive (`SetDuration` ignores one); keeps the interval at 0 or
    /// more as `SetInterval` does.
    void OnFieldsRead(ReadContext& context) {
        if (!(m_duration > 0)) {
            PointerStep step(context, "m_duration");
            context.Fail("expected a positive duration in seconds, got " + Json(m_duration).dump());
        }
        SetInterval(m_interval);
    }

private:
    float m_width = 0.25f;
    float m_angle = 20.0f;
    glm::vec4 m_color{1.0f, 1.0f, 1.0f, 0.6f};
    float m_duration = 1.0f;
    float m_interval = 1.0f;
    bool m_loop = true;
    bool m_playing = false;
    float m_time = 0.0f;
};

}  // namespace engine
