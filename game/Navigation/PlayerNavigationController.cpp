// The saucer's arrows: one per registered place, limited per kind and ID to the nearest few.
#include "game/Navigation/PlayerNavigationController.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Instantiate.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Container.h"
#include "game/Player/PlayerController.h"
#include "game/Upgrades/UpgradeController.h"

namespace Quellar::Scripts {

// Keeps one arrow for each registered place and decides which of them may show. Contexts come from
// the registry, first as a copied list and then through its two events, and each arrow is filed
// under its context's kind and then its ID. Kinds listed as duplicates are ranked by distance
// within each ID group, and arrows beyond the limit are force-disabled. A trade station overrides
// this: while m_trades is above zero, arrows of other kinds are held disabled and left out of the
// ranking. Each physics step repeats the ranking, and each frame moves the arrows' parent.
bool ArrowComparer::operator()(const engine::Ref<NavigationArrow>& a,
                               const engine::Ref<NavigationArrow>& b) const {
    // An empty reference counts as infinitely far, so it sorts behind arrows with a finite
    // distance.
    const float left = a ? a->LastDistance() : INFINITY;
    const float right = b ? b->LastDistance() : INFINITY;
    // NaN sorts last, so the order stays a strict weak one.
    if (std::isnan(left)) {
        return false;
    }
    // For 4 against NaN this gives true, and NaN against 4 has already returned false, so NaN
    // stays at the end.
    return std::isnan(right) || left < right;
}

void PlayerNavigationController::InjectDependencies(engine::Container& container) {
    BaseController::InjectDependencies(container);
    // Kept beyond injection because arrows are instantiated later, whenever a place is registered.
    m_container.Reset(&container);
    m_navigationController.Reset(container.TryResolve<NavigationController>());
    m_playerController.Reset(container.TryResolve<PlayerController>());
    m_upgradeController.Reset(container.TryResolve<UpgradeController>());
}

void PlayerNavigationController::Initialize() {
    BaseController::Initialize();
    NavigationController* navigation = m_navigationController.Get();
    PlayerController* player = m_playerController.Get();
    engine::Container* container = m_container.Get();
    if (!navigation || !player || !container) {
        // A level without a registry (or a saucer without its controller) simply shows no arrows.
        Log("No navigation controller or saucer: no arrows", m_logColor, Corvane::LogLevel::Info);
        return;
    }
    InitializeNavigation(*navigation, *player, m_upgradeController.Get(), *container);
}

void PlayerNavigationController::InitializeNavigation(NavigationController& navigationController,
                                                      PlayerController& playerController,
                                                      UpgradeController* upgradeController,
                                                      engine::Container& container) {
    (void)upgradeController;
    // A second call would make another arrow for each place and subscribe twice.
    if (m_initialized) {
        return;
    }
    m_initialized = true;
    m_navigationController.Reset(&navigationController);
    m_playerController.Reset(&playerController);
    m_container.Reset(&container);
    m_upgradeController.Reset();
    // A copy: making an arrow must not see the list change under it.
    const std::vector<NavigationContextPtr> registered = navigationController.Targets();
    // Places registered before this point get their arrows here; the subscriptions below follow
    // the loop and serve the later ones.
    for (const NavigationContextPtr& context : registered) {
        MakeArrow(context);
    }
    engine::Ref<PlayerNavigationController> self(this);
    navigationController.OnNewTarget
        .Subscribe([self](const NavigationContextPtr& context) {
            if (PlayerNavigationController* controller = self.Get()) {
                controller->MakeArrow(context);
            }
        })
        .AddTo(*this);
    navigationController.OnTargetRemoved
        .Subscribe([self](const NavigationContextPtr& context) {
            if (PlayerNavigationController* controller = self.Get()) {
                controller->RemoveArrows(context);
            }
        })
        .AddTo(*this);
}

// A template set from code goes before the authored one. Trade stations have a pair of their own
// and the other kinds share one; the result may be null, which MakeArrow handles.
const engine::ObjectTemplate* PlayerNavigationController::PrefabFor(NavigationTarget type) const {
    if (type == NavigationTarget::TradeStation) {
        return m_codeTradePrefab ? m_codeTradePrefab.Get() : m_tradePrefab.Get();
    }
    return m_codeArrowPrefab ? m_codeArrowPrefab.Get() : m_arrowPrefab.Get();
}

bool PlayerNavigationController::IsDuplicateKind(NavigationTarget type) const {
    return std::find(m_duplicateTargets.begin(), m_duplicateTargets.end(), type) != m_duplicateTargets.end();
}

void PlayerNavigationController::MakeArrow(const NavigationContextPtr& context) {
    PlayerController* player = m_playerController.Get();
    engine::Container* container = m_container.Get();
    // Once this controller is due to be destroyed, a late registration must not add children to
    // it.
    if (!context || !player || !container || IsDestroyRequested()) {
        return;
    }
    const engine::ObjectTemplate* prefab = PrefabFor(context->Type);
    if (!prefab) {
        const std::string* kind =
            engine::EnumNamesOf<NavigationTarget>().NameOf(static_cast<std::int64_t>(context->Type));
        Log("No arrow template for the target kind " + (kind ? *kind : std::string("?")), m_logColor,
            Corvane::LogLevel::Warning);
        return;
    }
    engine::Transform* parentTransform = m_arrowsParent.Get();
    // The parent matters beyond grouping, since an arrow circles its parent's position. Without an
    // authored one, arrows circle this controller's own object.
    engine::SceneObject* parent = parentTransform ? &parentTransform->GetObject() : &GetObject();
    engine::SceneObject& instance = engine::Instantiate(*prefab, *container, GetScene(), parent);
    auto* arrow = instance.GetComponent<NavigationArrow>();
    if (!arrow) {
        Log("The arrow template has no NavigationArrow on its root", m_logColor, Corvane::LogLevel::Error);
        instance.Destroy();
        return;
    }
    arrow->Initialize(context, *player);
    // The range of the place replaces the distance authored in the arrow template.
    arrow->SetMinDistance(context->Range);
    // The kind and the ID group are created here on first use.
    m_arrows[context->Type].UniqueArrows[context->ID].Arrows.emplace_back(arrow);

    if (context->Type == NavigationTarget::TradeStation) {
        // Only the step from 0 to 1 needs this sweep: arrows of other kinds made while a trade
        // station is present are disabled at birth in the branch below.
        if (m_trades == 0) {
            for (auto& [type, unique] : m_arrows) {
                if (type == NavigationTarget::TradeStation) {
                    continue;
                }
                for (auto& [id, list] : unique.UniqueArrows) {
                    for (const engine::Ref<NavigationArrow>& other : list.Arrows) {
                        if (NavigationArrow* live = other.Get()) {
                            live->SetForceDisable(true);
                        }
                    }
                }
            }
        }
        ++m_trades;
    } else if (m_trades > 0) {
        arrow->SetForceDisable(true);
    }
    if (IsDuplicateKind(context->Type)) {
        // Ranks at once, so an arrow beyond the limit does not wait for the next physics step to
        // be disabled.
        SelectNearest();
    }
}

// Looks up the group by the context's kind and ID, so neither may change while the context is
// registered, or its arrow would not be found.
void PlayerNavigationController::RemoveArrows(const NavigationContextPtr& context) {
    if (!context) {
        return;
    }
    auto unique = m_arrows.find(context->Type);
    if (unique == m_arrows.end()) {
        return;
    }
    auto group = unique->second.UniqueArrows.find(context->ID);
    if (group == unique->second.UniqueArrows.end()) {
        return;
    }
    std::vector<engine::Ref<NavigationArrow>>& arrows = group->second.Arrows;
    for (auto it = arrows.begin(); it != arrows.end();) {
        NavigationArrow* arrow = it->Get();
        // The comparison is by identity of the context, so two contexts sharing a transform, kind
        // and ID each lose only their own arrow.
        if (arrow && *arrow == *context) {
            if (context->Type == NavigationTarget::TradeStation) {
                --m_trades;
            }
            arrow->Destroy();
            // Erasing invalidates the iterator; the returned one already points at the next arrow,
            // hence no increment in the loop header.
            it = arrows.erase(it);
        } else {
            ++it;
        }
    }
    if (IsDuplicateKind(context->Type)) {
        SelectNearest();
    }
}

// Gives the nearest arrows of each ID group leave to show and disables the others. An arrow given
// leave still hides inside its own range.
void PlayerNavigationController::SelectNearest() {
    for (NavigationTarget type : m_duplicateTargets) {
        auto unique = m_arrows.find(type);
        if (unique == m_arrows.end()) {
            continue;
        }
        // Ranking these now would enable the nearest ones again and undo the hold set in
        // MakeArrow.
        if (type != NavigationTarget::TradeStation && m_trades > 0) {
            continue;
        }
        const std::int32_t limit =
            type == NavigationTarget::TradeStation ? m_maxDuplicatesTrade : m_maxDuplicates;
        // The limit applies to each ID by itself: a limit of 2 with IDs 7 and 9 allows up to 4
        // arrows of the kind.
        for (auto& [id, list] : unique->second.UniqueArrows) {
            std::vector<engine::Ref<NavigationArrow>>& arrows = list.Arrows;
            // Arrows destroyed from outside (the saucer's tree going) leave the group.
            std::erase_if(arrows,
                          [](const engine::Ref<NavigationArrow>& arrow) { return !arrow.GetAlive(); });
            // Dead references are gone by now, so the loop below may dereference each entry. The
            // sort is stable, so arrows at equal distances keep their order and do not swap
            // visibility from step to step.
            std::stable_sort(arrows.begin(), arrows.end(), m_arrowComparer);
            for (std::size_t i = 0; i < arrows.size(); ++i) {
                // With a limit of 2 and four arrows, indices 0 and 1 are enabled, 2 and 3
                // disabled. Both sides are signed, so a negative limit disables the whole group;
                // as an unsigned value it would become huge and enable it.
                arrows[i]->SetForceDisable(static_cast<std::int64_t>(i) >= static_cast<std::int64_t>(limit));
            }
        }
    }
}

void PlayerNavigationController::OnFixedUpdate() {
    if (m_initialized) {
        // The order changes as the saucer and the places move, so it is renewed even when no place
        // comes or goes.
        SelectNearest();
    }
}

void PlayerNavigationController::OnUpdate() {
    engine::Transform* parent = m_arrowsParent.Get();
    const engine::Transform* target = m_arrowsParentTarget.Get();
    if (parent && target) {
        // Copies the position alone, so the target's rotation is not passed on to the parent here.
        parent->SetPosition(target->Position() + m_arrowsParentOffset);
    }
}

// Includes arrows that are hidden or disabled, and skips those already destroyed. An unknown kind
// or ID gives an empty list.
std::vector<NavigationArrow*> PlayerNavigationController::ArrowsOf(NavigationTarget type,
                                                                   std::int32_t id) const {
    std::vector<NavigationArrow*> result;
    auto unique = m_arrows.find(type);
    if (unique == m_arrows.end()) {
        return result;
    }
    auto group = unique->second.UniqueArrows.find(id);
    if (group == unique->second.UniqueArrows.end()) {
        return result;
    }
    for (const engine::Ref<NavigationArrow>& arrow : group->second.Arrows) {
        if (NavigationArrow* live = arrow.Get()) {
            result.push_back(live);
        }
    }
    return result;
}

std::vector<NavigationArrow*> PlayerNavigationController::AllArrows() const {
    std::vector<NavigationArrow*> result;
    for (const auto& [type, unique] : m_arrows) {
        for (const auto& [id, list] : unique.UniqueArrows) {
            for (const engine::Ref<NavigationArrow>& arrow : list.Arrows) {
                if (NavigationArrow* live = arrow.Get()) {
                    result.push_back(live);
                }
            }
        }
    }
    return result;
}

PlayerNavigationController& PlayerNavigationController::SetPrefabs(const engine::ObjectTemplate* arrow,
                                                                   const engine::ObjectTemplate* trade) {
    // The cast only fits the reference type; PrefabFor hands the templates out as const again.
    // Arrows already made keep the template they came from, so this belongs before initialization.
    m_codeArrowPrefab.Reset(const_cast<engine::ObjectTemplate*>(arrow));
    m_codeTradePrefab.Reset(const_cast<engine::ObjectTemplate*>(trade));
    return *this;
}

PlayerNavigationController& PlayerNavigationController::SetArrowsParent(engine::Transform* parent,
                                                                        engine::Transform* target,
                                                                        const glm::vec3& offset) {
    m_arrowsParent.Reset(parent);
    // OnUpdate needs both transforms; without a target the parent stays where it is.
    m_arrowsParentTarget.Reset(target);
    m_arrowsParentOffset = offset;
    return *this;
}

}  // namespace Quellar::Scripts
