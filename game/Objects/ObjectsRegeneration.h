// Brings sunk objects of a container back, a package at a time.
#pragma once

#include <cstdint>

#include "engine/base/Object.h"
#include "engine/core/Component.h"

namespace Quellar::Scripts {

class DestroyableObjectsContainer;

/// How fast a container grows back.
struct RegenerationContext {
    /// Seconds between packages.
    float RegenerationPerPackageDelay = 0.0f;
    /// Objects per package (1 when 1 or less).
    std::int32_t MaxObjectsInPackage = 1;

    template <class V>
    void VisitFields(V& v) {
        v("RegenerationPerPackageDelay", RegenerationPerPackageDelay);
        v("MaxObjectsInPackage", MaxObjectsInPackage);
    }
};

/// Every `RegenerationPerPackageDelay` seconds while its container misses objects, shows again (and
/// counts back in) up to a package of the sunk objects that stayed in place, those that copy on sink;
/// an object whose own body went to the saucer cannot come back.
class ObjectsRegeneration : public engine::Component {
public:
    float CurrentTime() const { return m_currentTime; }
    ObjectsRegeneration& Set(DestroyableObjectsContainer* container, const RegenerationContext& context);

    void OnUpdate() override;

    template <class V>
    void VisitFields(V& v) {
        v("m_regenerationContext", m_regenerationContext);
        v("m_container", m_container);
    }

private:
    RegenerationContext m_regenerationContext;
    engine::Ref<DestroyableObjectsContainer> m_container;
    float m_currentTime = 0.0f;
};

}  // namespace Quellar::Scripts
