// One reward out of a loot crate.
#include "game/Objects/LootItem.h"

#include "engine/base/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Container.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"
#include "framework/UI/UIController.h"
#include "game/GameResources/GameResourcesConfig.h"
#include "game/GameResources/GameResourcesController.h"
#include "game/UI/Hud/MainStatePanel.h"
#include "game/UI/Resources/FakeResourceParticlesPanel.h"

namespace Quellar::Scripts {

// Takes a reward from touch to balance in three steps: a touch picks the item, the pick launches a
// particle and a shrink tween, and the end of the tween credits the currency and destroys the
// object. Two one-way flags, one for the pick and one for the credit, keep repeated touches or
// callbacks from paying twice. The services come from TryResolve and are checked at each use, so
// an absent one costs only its own step.
void LootItem::InjectDependencies(engine::Container& container) {
    engine::Component::InjectDependencies(container);
    uiController.Reset(container.TryResolve<Corvane::UIController>());
    gameResourcesConfig.Reset(container.TryResolve<GameResourcesConfig>());
    gameResourcesController.Reset(container.TryResolve<GameResourcesController>());
}

void LootItem::OnCreated() {
    triggerCollider.Reset(GetObject().GetComponent<engine::Collider>());
}

// Reads the injected config, so injection has to come first for the sprite to change; the reward
// is stored either way.
void LootItem::Initialize(const CurrencyWithAmount& reward) {
    currencyWithAmount = reward;
    const GameResourcesConfig* config = gameResourcesConfig.Get();
    engine::SpriteRenderer* renderer = spriteRenderer.Get();
    if (config && renderer) {
        if (const engine::Sprite* sprite = config->GetSprite(reward.Type).GetImage()) {
            renderer->SetSprite(*sprite);
        }
    }
}

void LootItem::OnPlayerEnter(PlayerController&) {
    PickUp();
}

// Covers an item that becomes active with the saucer already over it: its enter call came too
// early and was ignored.
void LootItem::OnPlayerStay(PlayerController&) {
    PickUp();
}

void LootItem::PickUp() {
    if (!m_isActive || m_picked) {
        return;
    }
    // Set before the effect starts, so a later enter or stay call stops at the guard above.
    m_picked = true;
    if (engine::Collider* collider = triggerCollider.Get()) {
        collider->SetEnabled(false);
    }
    Hide();
}

// The particle is optional, but the shrink tween is started on every path because its completion
// is what leads to Credit.
void LootItem::Hide() {
    Corvane::UIController* ui = uiController.Get();
    if (!resourceParticlesPanel.Get() && ui && ui->HasPrefab<FakeResourceParticlesPanel>()) {
        FakeResourceParticlesPanel& panel = ui->ShowPanel<FakeResourceParticlesPanel>(false);
        resourceParticlesPanel.Reset(&panel);
        if (engine::UiParticleHost* host = panel.ResourceParticles()) {
            for (engine::UiParticleSystem* system : host->Systems()) {
                system->SetSpawnRadius(0.0f);
            }
        }
        // The counter of the reward's currency on the HUD, else the HUD itself, else nowhere.
        engine::Transform* target = nullptr;
        if (MainStatePanel* hud = ui->GetPanel<MainStatePanel>()) {
            UIResourceContext counter;
            target = hud->TryGetResource(currencyWithAmount.Type, counter) && counter.Target.Get()
                         ? counter.Target.Get()
                         : &hud->GetTransform();
        }
        if (target) {
            panel.SetEmittingConstraints(GetTransform().Position(), target, true);
        }
        std::optional<engine::Sprite> sprite;
        if (const GameResourcesConfig* config = gameResourcesConfig.Get()) {
            if (const engine::Sprite* image = config->GetSprite(currencyWithAmount.Type).GetImage()) {
                sprite = *image;
            }
        }
        // The sprite stays empty without a config or image, and the particle is still emitted.
        panel.Emit(sprite, emitDuration, 1, {}, {});
    }
    m_scale = engine::Tweens::Scale(GetTransform(), glm::vec3(0.0f), emitDuration)
                  .SetEase(engine::Ease::InBack)
                  .OnComplete([self = engine::Ref<LootItem>(this)] {
                      // The callback goes through a reference, so an item that is already gone is
                      // not credited.
                      if (LootItem* item = self.Get()) {
                          item->Credit();
                      }
                  });
}

void LootItem::Credit() {
    if (m_credited) {
        return;
    }
    m_credited = true;
    if (GameResourcesController* wallet = gameResourcesController.Get()) {
        wallet->GetResource(currencyWithAmount.Type).Add(currencyWithAmount.Amount);
    } else {
        engine::WriteLog(engine::LogChannel::Error, "LootItem: no wallet to credit the loot to");
    }
    GetObject().Destroy();
}

}  // namespace Quellar::Scripts
