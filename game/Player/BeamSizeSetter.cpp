// The beam's catch collider, which follows the beam size.
#include "game/Player/BeamSizeSetter.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/physics/CapsuleCollider.h"
#include "game/Upgrades/UpgradeController.h"

namespace Quellar::Scripts {

// Passes beam-size values from the upgrade controller to a plain callback, which the setter uses
// to resize its collider and visual. The list is checked first, so nothing is subscribed for a
// parameter that is not configured. The callback is captured by value because the subscription
// outlives this call.
void SubscribeBeamSize(UpgradeController& upgrades, engine::Component& owner,
                       std::function<void(float)> onValue) {
    const auto& infos = upgrades.ParameterInfos();
    const bool configured = std::any_of(infos.begin(), infos.end(), [](const CurrentUpgradeInfo& info) {
        return info.Context.Type == Parameter::BeamSize;
    });
    if (!configured) {
        return;
    }
    upgrades.Subscribe(
        Parameter::BeamSize, [onValue](const CurrentUpgradeInfo& info) { onValue(info.CurrentValue); },
        owner);
}

// Applies no size itself: parts set after the subscription's first value keep their old size until
// the next change.
void BeamSizeSetter::SetParts(engine::CapsuleCollider* collider, engine::Transform* radiusVisual) {
    m_capsuleCollider.Reset(collider);
    m_radiusVisual.Reset(radiusVisual);
}

void BeamSizeSetter::InjectDependencies(engine::Container& container) {
    Component::InjectDependencies(container);
    if (UpgradeController* upgrades = container.TryResolve<UpgradeController>()) {
        Initialize(*upgrades);
    }
}

void BeamSizeSetter::Initialize(UpgradeController& upgrades) {
    engine::Ref<BeamSizeSetter> self(this);
    // The Ref is looked up on each value, so a setter that is gone is skipped.
    SubscribeBeamSize(upgrades, *this, [self](float value) {
        if (BeamSizeSetter* setter = self.Get()) {
            setter->Apply(value);
        }
    });
}

// Either part may be absent. A value of 2 gives radius 2 and a visual scale of 2.6.
void BeamSizeSetter::Apply(float value) {
    if (engine::CapsuleCollider* collider = m_capsuleCollider.Get()) {
        collider->SetRadius(value);
    }
    if (engine::Transform* visual = m_radiusVisual.Get()) {
        visual->SetLocalScale(glm::vec3(value * 1.3f));
    }
}

}  // namespace Quellar::Scripts
