// An object that grows with the beam size.
#include "game/Player/BeamSizeUpgradeTransform.h"

#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "game/Player/BeamSizeSetter.h"
#include "game/Upgrades/UpgradeController.h"

namespace Quellar::Scripts {

// Subscribes at injection when an upgrade controller is bound, then rescales the chosen transform
// with each beam-size value; 2 with a multiplier of 0.5 gives scale 1.
void BeamSizeUpgradeTransform::InjectDependencies(engine::Container& container) {
    Component::InjectDependencies(container);
    if (UpgradeController* upgrades = container.TryResolve<UpgradeController>()) {
        InitializeUpgrades(*upgrades);
    }
}

void BeamSizeUpgradeTransform::InitializeUpgrades(UpgradeController& upgrades) {
    // Chosen before subscribing because the first value arrives at once. Later Set calls change
    // the multiplier for the next value, but not this choice.
    m_usedTransform.Reset(m_useOwnTransform ? &GetTransform() : m_transform.Get());
    engine::Ref<BeamSizeUpgradeTransform> self(this);
    SubscribeBeamSize(upgrades, *this, [self](float value) {
        BeamSizeUpgradeTransform* upgrade = self.Get();
        if (engine::Transform* used = upgrade ? upgrade->m_usedTransform.Get() : nullptr) {
            used->SetLocalScale(glm::vec3(value * upgrade->m_scaleMultiplier));
        }
    });
}

}  // namespace Quellar::Scripts
