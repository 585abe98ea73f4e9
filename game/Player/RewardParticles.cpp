// The one place the saucer pays a currency out as particles flying to the HUD counters.
#include "game/Player/RewardParticles.h"

#include "engine/di/Container.h"
#include "framework/GameResources/IntGameResource.h"
#include "framework/UI/UIController.h"
#include "game/GameResources/GameResourcesController.h"
#include "game/UI/Resources/ResourceParticlesPanel.h"

namespace Quellar::Scripts {

void EmitRewardParticles(engine::Container* container, const glm::vec3& worldStart, CurrencyType currency,
                         std::int32_t amount, std::int32_t particles) {
    if (!container) {
        return;
    }
    if (IRewardParticles* effect = container->TryResolve<IRewardParticles>()) {
        effect->EmitReward(worldStart, currency, amount, particles);
        return;
    }
    Corvane::UIController* ui = container->TryResolve<Corvane::UIController>();
    if (ui && ui->HasPrefab<ResourceParticlesPanel>()) {
        // Animated, on the canvas, injected by the panel controller's own container; the panel credits.
        ResourceParticlesPanel& panel = ui->ShowPanel<ResourceParticlesPanel>(true);
        panel.SetFrom(worldStart);
        panel.AutoEmit(currency, amount, particles);
        return;
    }
    if (GameResourcesController* wallet = container->TryResolve<GameResourcesController>()) {
        wallet->GetResource(currency).Add(amount);
    }
}

}  // namespace Quellar::Scripts
