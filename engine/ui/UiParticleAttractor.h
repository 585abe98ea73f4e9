// The place UI particles fly to, and the event that tells of each arrival.
#pragma once

#include "engine/core/Component.h"
#include "engine/reactive/Event.h"

namespace engine {

/// While enabled, pulls the particles of the host it is given to towards its object's position: each
/// particle flies from wherever it is to the attractor in `Duration` seconds (easing in), following the
/// attractor if it moves, and is removed on arrival. `ArrivedEvent` fires once per arrival, in the order
/// of the host's systems and, within one, of emission.
class UiParticleAttractor : public Component {
public:
    float Duration() const { return m_duration; }
    UiParticleAttractor& SetDuration(float seconds) {
        m_duration = seconds > 0 ? seconds : 0.0f;
        return *this;
    }
    Event<>& ArrivedEvent() { return m_arrived; }

    template <class V>
    void VisitFields(V& v) {
        v("m_duration", m_duration);
    }
    /// An authored duration is kept at 0 or more, as `SetDuration` keeps it.
    void OnFieldsRead() { SetDuration(m_duration); }

private:
    float m_duration = 0.5f;
    Event<> m_arrived;
};

}  // namespace engine
