// The saucer's unpaid earnings per currency and their pay-out in batches.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/base/Object.h"
#include "engine/reactive/Property.h"
#include "framework/Controllers/BaseController.h"
#include "game/GameResources/CurrencyType.h"
#include "game/Objects/DestroyableObjectContext.h"
#include "game/Player/PlayerContexts.h"

namespace Quellar::Scripts {

class EntitiesDatabase;

/// Adds each sunk object's cost to the total of its currency and pays every total of at least 1 out
/// (rounded down, the fraction dropped) as reward particles from `m_particlesPosition`: when
/// `ThresholdTime` seconds pass without a sink, and in any frame where the cost summed since the last
/// pay-out reaches `ThresholdAmount`. A total below 1 carries over.
class ResourcesStashController : public Corvane::BaseController {
public:
    using ContainerInterfaces = engine::AddInterfaces<Corvane::BaseController>;
    using Context = ResourcesStashContext;
    using Totals = std::vector<std::pair<CurrencyType, std::unique_ptr<engine::Property<float>>>>;

    /// Adds the object's cost to its currency's total and restarts the quiet timer.
    void AddToStash(const DestroyableObjectContext& context);
    /// The unpaid total of `currency` (a zero entry is made the first time).
    std::pair<CurrencyType, engine::Property<float>&> GetTotalCostFor(CurrencyType currency);
    /// Every total, in the order the currencies first appeared.
    const Totals& ResourcesStash() const { return m_totalCostPerEntity; }
    float TotalAmount() const { return m_totalAmount; }
    /// Replaces the tuning (code-built saucers).
    void SetContext(const Context& context) { m_context = context; }
    void SetParticlesPosition(engine::SceneObject* position) { m_particlesPosition.Reset(position); }

    void InjectDependencies(engine::Container& container) override;
    void OnUpdate() override;

    template <class V>
    void VisitFields(V& v) {
        BaseController::VisitFields(v);
        v("m_particlesPosition", m_particlesPosition);
    }

private:
    engine::Property<float>& TotalFor(CurrencyType currency);
    void PayOut();

    engine::Ref<engine::SceneObject> m_particlesPosition;
    engine::Ref<EntitiesDatabase> m_entitiesDatabase;
    engine::Ref<engine::Container> m_container;
    Context m_context;
    Totals m_totalCostPerEntity;
    float m_timer = 0.0f;
    float m_totalAmount = 0.0f;
};

}  // namespace Quellar::Scripts
