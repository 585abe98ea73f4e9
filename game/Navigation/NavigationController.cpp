// The level's registry of places the arrows around the saucer point to.
#include "game/Navigation/NavigationController.h"

#include <algorithm>

namespace Quellar::Scripts {

NavigationContextPtr NavigationController::RegisterTarget(engine::Transform& target, NavigationTarget type,
                                                          std::int32_t id) {
    const bool known = std::any_of(m_targets.begin(), m_targets.end(), [&target](const auto& context) {
        return context->Target.Get() == &target;
    });
    if (known) {
        return nullptr;
    }
    auto context = std::make_shared<NavigationContext>(target, type, id);
    m_targets.push_back(context);
    OnNewTarget.Invoke(context);
    return context;
}

bool NavigationController::RegisterTarget(const NavigationContextPtr& context) {
    if (!context || std::find(m_targets.begin(), m_targets.end(), context) != m_targets.end()) {
        return false;
    }
    m_targets.push_back(context);
    OnNewTarget.Invoke(context);
    return true;
}

void NavigationController::UnregisterTarget(const engine::Transform& target, NavigationTarget type) {
    // Two navigations may point at one transform (a field a task and a game event both show): the one
    // of the named kind goes, so the other navigation keeps its arrow. A caller naming a kind nobody
    // registered for it still removes the transform's context.
    std::size_t fallback = m_targets.size();
    for (std::size_t i = 0; i < m_targets.size(); ++i) {
        if (m_targets[i]->Target.Get() != &target) {
            continue;
        }
        if (m_targets[i]->Type == type) {
            RemoveAt(i);
            return;
        }
        fallback = std::min(fallback, i);
    }
    if (fallback < m_targets.size()) {
        RemoveAt(fallback);
    }
}

bool NavigationController::UnregisterTarget(const NavigationContext& context) {
    const auto found = std::find_if(m_targets.begin(), m_targets.end(),
                                    [&context](const auto& held) { return held.get() == &context; });
    if (found == m_targets.end()) {
        return false;
    }
    RemoveAt(static_cast<std::size_t>(found - m_targets.begin()));
    return true;
}

void NavigationController::RemoveAt(std::size_t index) {
    NavigationContextPtr removed = m_targets[index];
    m_targets.erase(m_targets.begin() + static_cast<std::ptrdiff_t>(index));
    OnTargetRemoved.Invoke(removed);
}

const engine::ObjectTemplate* NavigationController::NotificationPrefab() const {
    if (const engine::ObjectTemplate* prefab = m_codePrefab.Get()) {
        return prefab;
    }
    return m_notificationPrefab.Get();
}

NavigationController& NavigationController::SetNotification(const engine::ObjectTemplate* prefab,
                                                            const glm::vec3& offset) {
    m_codePrefab.Reset(const_cast<engine::ObjectTemplate*>(prefab));
    m_notificationOffset = offset;
    return *this;
}

}  // namespace Quellar::Scripts
