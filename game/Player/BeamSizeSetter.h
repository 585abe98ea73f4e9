// The beam's catch collider, which follows the beam size.
#pragma once

#include <functional>

#include "engine/base/Object.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider.h"

namespace Quellar::Scripts {

class UpgradeController;

/// Calls `onValue` with the beam size at once and after every change, until `owner` is destroyed; does
/// nothing when the saucer has no beam-size ladder.
void SubscribeBeamSize(UpgradeController& upgrades, engine::Component& owner,
                       std::function<void(float)> onValue);

/// The beam's catch capsule takes the beam size as its radius, and its visual 1.3 times it as its scale.
class BeamSizeSetter : public engine::Component {
public:
    void InjectDependencies(engine::Container& container) override;
    /// Subscribes to the beam size (injection).
    void Initialize(UpgradeController& upgrades);

    // Code-built saucers.
    void SetParts(engine::CapsuleCollider* collider, engine::Transform* radiusVisual);

    template <class V>
    void VisitFields(V& v) {
        v("m_capsuleCollider", m_capsuleCollider);
        v("m_radiusVisual", m_radiusVisual);
    }

private:
    void Apply(float value);

    engine::Ref<engine::CapsuleCollider> m_capsuleCollider;
    engine::Ref<engine::Transform> m_radiusVisual;
};

}  // namespace Quellar::Scripts
