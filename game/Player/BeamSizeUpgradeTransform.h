// An object that grows with the beam size.
#pragma once

#include "engine/base/Object.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace Quellar::Scripts {

class UpgradeController;

/// A transform whose local scale is the beam size times `m_scaleMultiplier` on every axis: its own object's
/// when `m_useOwnTransform`, else `m_transform`.
class BeamSizeUpgradeTransform : public engine::Component {
public:
    void InjectDependencies(engine::Container& container) override;
    /// Picks the transform and subscribes to the beam size (injection).
    void InitializeUpgrades(UpgradeController& upgrades);

    // Code-built saucers.
    void Set(bool useOwnTransform, float scaleMultiplier, engine::Transform* transform) {
        m_useOwnTransform = useOwnTransform;
        m_scaleMultiplier = scaleMultiplier;
        m_transform.Reset(transform);
    }

    template <class V>
    void VisitFields(V& v) {
        v("m_useOwnTransform", m_useOwnTransform);
        v("m_scaleMultiplier", m_scaleMultiplier);
        v("m_transform", m_transform);
    }

private:
    bool m_useOwnTransform = true;
    float m_scaleMultiplier = 1.0f;
    engine::Ref<engine::Transform> m_transform;
    engine::Ref<engine::Transform> m_usedTransform;
};

}  // namespace Quellar::Scripts
