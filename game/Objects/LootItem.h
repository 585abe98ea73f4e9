// One reward out of a loot crate: the saucer picks it up and its currency is credited as it vanishes.
#pragma once

#include <optional>

#include "engine/base/Object.h"
#include "engine/physics/Collider.h"
#include "engine/core/Component.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/UI/Resources/FakeResourceParticlesPanel.h"
#include "game/GameResources/CurrencyType.h"
#include "game/Levels/ITriggerOnPlayer.h"

namespace engine {
class Collider;
class Container;
}  // namespace engine

namespace Corvane {
class UIController;
}

namespace Quellar::Scripts {

class FakeResourceParticlesPanel;
class GameResourcesConfig;
class GameResourcesController;

/// Shows its currency's sprite. While `IsActive` (set once its jump out of the crate has landed) the
/// saucer's touch picks it: the trigger goes off, one particle of the currency flies from the item to the
/// currency's HUD counter while the item shrinks over `emitDuration`, and when the shrink ends the amount
/// is credited and the item is destroyed.
class LootItem : public engine::Component, public ITriggerOnPlayer {
public:
    /// Keeps `reward`, its counted resource and its sprite.
    void Initialize(const CurrencyWithAmount& reward);
    void PickUp();

    bool IsActive() const { return m_isActive; }
    void SetIsActive(bool active) { m_isActive = active; }
    bool IsPicked() const { return m_picked; }
    const CurrencyWithAmount& Reward() const { return currencyWithAmount; }

    void OnPlayerEnter(PlayerController& player) override;
    void OnPlayerStay(PlayerController& player) override;

    void InjectDependencies(engine::Container& container) override;
    void OnCreated() override;

    template <class V>
    void VisitFields(V& v) {
        v("spriteRenderer", spriteRenderer);
        v("emitDuration", emitDuration);
    }

private:
    void Hide();
    void Credit();

    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    /// Seconds of the pick-up effect.
    float emitDuration = 0.3f;
    engine::Ref<Corvane::UIController> uiController;
    engine::Ref<const GameResourcesConfig> gameResourcesConfig;
    engine::Ref<GameResourcesController> gameResourcesController;
    CurrencyWithAmount currencyWithAmount;
    engine::Ref<engine::Collider> triggerCollider;
    engine::Ref<FakeResourceParticlesPanel> resourceParticlesPanel;
    engine::Tween m_scale;
    bool m_isActive = false;
    bool m_picked = false;
    bool m_credited = false;
};

}  // namespace Quellar::Scripts
