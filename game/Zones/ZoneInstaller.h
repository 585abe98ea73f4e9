// The mark on the root of a zone's scene objects.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"

namespace Quellar::Scripts {

class ZoneController;

/// Registers its zone with the level's zone controller when injected; the controller shows and hides
/// the installer's own object with the zone's state.
class ZoneInstaller : public engine::Component {
public:
    std::int32_t ID() const { return m_zoneID; }
    ZoneInstaller& SetID(std::int32_t id) {
        m_zoneID = id;
        return *this;
    }

    void InjectDependencies(engine::Container& container) override;
    void OnInjected() override;
    /// Registers with `zoneController`.
    void Initialize(ZoneController& zoneController);

    /// Activates the installer's own object.
    void Show();
    /// Deactivates the installer's own object.
    void Hide();

    template <class V>
    void VisitFields(V& v) {
        v("m_zoneID", m_zoneID);
    }

private:
    std::int32_t m_zoneID = 0;
    engine::Ref<ZoneController> m_zoneController;
};

}  // namespace Quellar::Scripts
