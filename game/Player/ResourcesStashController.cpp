// The saucer's unpaid earnings per currency and their pay-out in batches.
#include "game/Player/ResourcesStashController.h"

#include <cmath>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/Entities/EntitiesDatabase.h"
#include "game/Player/PlayerConfig.h"
#include "game/Player/RewardParticles.h"

namespace Quellar::Scripts {

// Gathers the cost of sunk objects per currency and turns it into whole-number rewards. AddToStash
// fills the totals, OnUpdate picks the moment and PayOut empties them through EmitRewardParticles.
// The per-currency totals decide how much is paid, while m_timer and m_totalAmount, a sum across
// currencies, decide only when.
void ResourcesStashController::InjectDependencies(engine::Container& container) {
    BaseController::InjectDependencies(container);
    m_entitiesDatabase.Reset(container.TryResolve<EntitiesDatabase>());
    m_container.Reset(&container);
    if (const PlayerConfig* config = container.TryResolve<PlayerConfig>()) {
        m_context = config->ResourcesStashContext();
    }
}

engine::Property<float>& ResourcesStashController::TotalFor(CurrencyType currency) {
    for (auto& [type, total] : m_totalCostPerEntity) {
        if (type == currency) {
            return *total;
        }
    }
    // Held by pointer so that a Property reference handed out earlier stays valid when the vector
    // grows.
    m_totalCostPerEntity.emplace_back(currency, std::make_unique<engine::Property<float>>(0.0f));
    return *m_totalCostPerEntity.back().second;
}

std::pair<CurrencyType, engine::Property<float>&> ResourcesStashController::GetTotalCostFor(
    CurrencyType currency) {
    return {currency, TotalFor(currency)};
}

void ResourcesStashController::AddToStash(const DestroyableObjectContext& context) {
    const EntitiesDatabase* entities = m_entitiesDatabase.Get();
    // Without a database the cost still counts, as Money.
    const CurrencyType currency =
        entities ? entities->GetCurrency(context.EntityGroup, context.EntityID) : CurrencyType::Money;
    engine::Property<float>& total = TotalFor(currency);
    total.SetValue(total.Value() + context.Cost);
    // Each sink pushes the timed pay-out back, so during steady sinking only the amount threshold
    // pays.
    m_timer = 0.0f;
    m_totalAmount += context.Cost;
}

void ResourcesStashController::OnUpdate() {
    m_timer += GetScene().GetTime().DeltaTime();
    if (m_timer >= m_context.ThresholdTime) {
        m_timer = 0.0f;
        PayOut();
    }
    // A timed pay-out just above has already zeroed the sum, so with a positive threshold the same
    // frame does not pay twice.
    if (m_totalAmount >= m_context.ThresholdAmount) {
        PayOut();
    }
}

void ResourcesStashController::PayOut() {
    const engine::SceneObject* start = m_particlesPosition.Get();
    const glm::vec3 position = start ? start->GetTransform().Position() : GetTransform().Position();
    for (auto& [currency, total] : m_totalCostPerEntity) {
        // A total of 12.7 pays 12 and loses the 0.7 when it is zeroed below, while 0.6 floors to 0
        // and stays for later.
        const float whole = std::floor(total->Value());
        if (!(whole > 0.0f)) {
            continue;  // below 1 (or not a number): carried over
        }
        // A total beyond the int range pays the most one pay-out can carry; the rest is dropped with the
        // fraction, as the pay-out always empties the total.
        const std::int32_t amount = whole >= 2147483520.0f ? INT32_MAX : static_cast<std::int32_t>(whole);
        // Limits only how many particles are shown; the full amount is passed on separately.
        const std::int32_t particles = m_context.ParticlesAmount.ClampInt(static_cast<float>(amount));
        EmitRewardParticles(m_container.Get(), position, currency, amount, particles);
        total->SetValue(0.0f);
    }
    // Totals below 1 that were carried over no longer count toward the amount threshold, though
    // they are still paid once their currency reaches 1.
    m_totalAmount = 0.0f;
}

}  // namespace Quellar::Scripts
