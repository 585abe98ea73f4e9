// The authored settings of the session-recording service.
#pragma once

#include <string>

#include "engine/data/Asset.h"

namespace Quellar::Scripts {

/// `m_projectKey`: the service's project key, 40 lowercase hexadecimal characters. It is never logged.
class SessionRecordingConfig : public engine::ConfigAsset {
public:
    const std::string& ProjectKey() const { return m_projectKey; }

    template <class V>
    void VisitFields(V& v) {
        v("m_projectKey", m_projectKey);
    }

private:
    std::string m_projectKey;
};

}  // namespace Quellar::Scripts
