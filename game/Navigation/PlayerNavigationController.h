// The saucer's arrows: one per registered place, limited per kind and ID to the nearest few.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/assets/ObjectTemplate.h"
#include "engine/base/Object.h"
#include "engine/base/OrderedMap.h"
#include "engine/core/Transform.h"
#include "engine/data/AssetRef.h"
#include "framework/Controllers/BaseController.h"
#include "game/Navigation/NavigationArrow.h"
#include "game/Navigation/NavigationController.h"

namespace Quellar::Scripts {

class PlayerController;
class UpgradeController;

/// The arrows of one context ID.
struct NavigationList {
    std::vector<engine::Ref<NavigationArrow>> Arrows;
};

/// The arrows of one kind, by context ID (in the order the IDs were first met).
struct UniqueNavigation {
    engine::OrderedMap<std::int32_t, NavigationList> UniqueArrows;
};

/// Orders arrows by `LastDistance`, nearest first (a NaN distance counts as farthest).
struct ArrowComparer {
    bool operator()(const engine::Ref<NavigationArrow>& a, const engine::Ref<NavigationArrow>& b) const;
};

/// On the saucer, bound by its installer. Injection takes the level's `NavigationController`, the saucer,
/// the upgrades and the saucer's container, makes an arrow for every target already registered and then
/// follows the registry's additions and removals. Trade-station arrows take priority: while one exists,
/// every arrow of another kind is force-disabled. Every physics step the nearest selection shows at most
/// `m_maxDuplicates` arrows (`m_maxDuplicatesTrade` for the trade station) per ID of each kind in
/// `m_duplicateTargets`, the nearest ones; arrows of other kinds are never re-enabled by it. Every frame
/// the arrows' parent follows its target.
class PlayerNavigationController : public Corvane::BaseController {
public:
    using ContainerInterfaces = engine::AddInterfaces<Corvane::BaseController>;

    /// The injection method: stores the registry, the saucer and the container (the upgrade controller
    /// is not kept), makes an arrow for every registered target in order and subscribes to the registry.
    void InitializeNavigation(NavigationController& navigationController, PlayerController& playerController,
                              UpgradeController* upgradeController, engine::Container& container);

    /// The arrows of `type` and `id`, in the order the last selection left them (nearest first); empty
    /// when there is no such group.
    std::vector<NavigationArrow*> ArrowsOf(NavigationTarget type, std::int32_t id) const;
    /// Every live arrow, by kind, ID and list order.
    std::vector<NavigationArrow*> AllArrows() const;
    std::int32_t TradeArrows() const { return m_trades; }
    /// Runs the nearest selection now (it also runs every physics step).
    void SelectNearest();

    // Code-built saucers.
    PlayerNavigationController& SetPrefabs(const engine::ObjectTemplate* arrow,
                                           const engine::ObjectTemplate* trade);
    PlayerNavigationController& SetArrowsParent(engine::Transform* parent, engine::Transform* target,
                                                const glm::vec3& offset);

    void InjectDependencies(engine::Container& container) override;
    void OnFixedUpdate() override;
    void OnUpdate() override;

    template <class V>
    void VisitFields(V& v) {
        BaseController::VisitFields(v);
        v("m_maxDuplicates", m_maxDuplicates);
        v("m_maxDuplicatesTrade", m_maxDuplicatesTrade);
        v("m_arrowPrefab", m_arrowPrefab);
        v("m_tradePrefab", m_tradePrefab);
        v("m_arrowsParent", m_arrowsParent);
        v("m_arrowsParentTarget", m_arrowsParentTarget);
        v("m_arrowsParentOffset", m_arrowsParentOffset);
        v("m_duplicateTargets", m_duplicateTargets);
    }

protected:
    void Initialize() override;

private:
    void MakeArrow(const NavigationContextPtr& context);
    void RemoveArrows(const NavigationContextPtr& context);
    bool IsDuplicateKind(NavigationTarget type) const;
    const engine::ObjectTemplate* PrefabFor(NavigationTarget type) const;

    std::int32_t m_maxDuplicates = 3;
    std::int32_t m_maxDuplicatesTrade = 1;
    engine::AssetRef<engine::ObjectTemplate> m_arrowPrefab;
    engine::AssetRef<engine::ObjectTemplate> m_tradePrefab;
    engine::Ref<engine::ObjectTemplate> m_codeArrowPrefab;  // code-set templates; the authored ones otherwise
    engine::Ref<engine::ObjectTemplate> m_codeTradePrefab;
    engine::Ref<engine::Transform> m_arrowsParent;
    engine::Ref<engine::Transform> m_arrowsParentTarget;
    glm::vec3 m_arrowsParentOffset{0.0f};
    std::vector<NavigationTarget> m_duplicateTargets{NavigationTarget::TradeStation,
                                                     NavigationTarget::DestroyableContainer};

    engine::OrderedMap<NavigationTarget, UniqueNavigation> m_arrows;
    ArrowComparer m_arrowComparer;
    std::int32_t m_trades = 0;

    engine::Ref<NavigationController> m_navigationController;
    engine::Ref<PlayerController> m_playerController;
    engine::Ref<UpgradeController> m_upgradeController;  // read by the injection method only
    engine::Ref<engine::Container> m_container;
    bool m_initialized = false;
};

}  // namespace Quellar::Scripts
