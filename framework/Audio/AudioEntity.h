// The component of a pooled world sound object.
#pragma once

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/base/Object.h"

namespace Corvane {

/// Names a sound object and points at the source it plays through (authored in its template).
class AudioEntity : public engine::Component {
public:
    engine::AudioSource* AudioSource() const { return m_audioSource.Get(); }
    const std::string& EntityName() const { return m_entityName; }

    template <class V>
    void VisitFields(V& v) {
        v("m_audioSource", m_audioSource);
        v("m_entityName", m_entityName);
    }

private:
    engine::Ref<engine::AudioSource> m_audioSource;
    std::string m_entityName;
};

}  // namespace Corvane
