// The level's registry of places the arrows around the saucer point to.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/assets/ObjectTemplate.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Object.h"
#include "engine/core/Transform.h"
#include "engine/data/AssetRef.h"
#include "engine/reactive/Event.h"
#include "framework/Controllers/BaseController.h"

namespace Quellar::Scripts {

/// The kinds of place an arrow can point to.
enum class NavigationTarget : std::int32_t {
    Reserved = 0,
    TradeStation = 1,
    Rocket = 2,
    DestroyableContainer = 3
};
QUELLAR_ENUM_NAMES(NavigationTarget, Reserved, TradeStation, Rocket, DestroyableContainer)

/// One registered place: the transform pointed to, its kind, a group ID within the kind (the entity a
/// task asks for, say) and the distance inside which its arrow hides.
class NavigationContext {
public:
    static constexpr float DefaultRange = 6.0f;

    NavigationContext(engine::Transform& target, NavigationTarget type, std::int32_t id = 0,
                      float range = DefaultRange)
        : Target(&target), Type(type), ID(id), Range(range) {}

    /// Empty once the place is destroyed.
    engine::Ref<engine::Transform> Target;
    NavigationTarget Type = NavigationTarget::Reserved;
    std::int32_t ID = 0;
    /// World units (horizontal).
    float Range = DefaultRange;
};

/// A context is shared by the registry, the arrows made for it and the navigation that registered it:
/// each may outlive the others by a frame (arrows are destroyed at the end of the frame), so the record
/// lives while any of them holds it.
using NavigationContextPtr = std::shared_ptr<NavigationContext>;

/// One per level: the places that matter now, in registration order. The player's navigation controller
/// turns each into an arrow; the task navigations add and drop them.
class NavigationController : public Corvane::BaseController {
public:
    using ContainerInterfaces = engine::AddInterfaces<Corvane::BaseController>;

    /// Raised with each context appended.
    engine::Event<const NavigationContextPtr&> OnNewTarget;
    /// Raised with each context removed.
    engine::Event<const NavigationContextPtr&> OnTargetRemoved;

    /// Registers `target` with the default range, unless a registered context already points at this
    /// transform (then nothing, and null is returned).
    NavigationContextPtr RegisterTarget(engine::Transform& target, NavigationTarget type,
                                        std::int32_t id = 0);
    /// Appends this very context unless it is registered already; two contexts may share a transform.
    /// False when nothing was added (already registered, or null).
    bool RegisterTarget(const NavigationContextPtr& context);
    /// Removes one context of `target`: the first of the kind `type`, else (a caller that names another
    /// kind) the first of any kind. Nothing when the transform has none.
    void UnregisterTarget(const engine::Transform& target, NavigationTarget type);
    /// Removes this very context (the one its owner registered); false when it is not registered.
    bool UnregisterTarget(const NavigationContext& context);

    /// The registered contexts, in registration order.
    const std::vector<NavigationContextPtr>& Targets() const { return m_targets; }
    /// The attention sign placed at task targets (may be empty).
    const engine::ObjectTemplate* NotificationPrefab() const;
    /// Added to a target's position for its attention sign.
    glm::vec3 NotificationOffset() const { return m_notificationOffset; }

    // Code-built levels.
    NavigationController& SetNotification(const engine::ObjectTemplate* prefab, const glm::vec3& offset);

    template <class V>
    void VisitFields(V& v) {
        BaseController::VisitFields(v);
        v("m_notificationPrefab", m_notificationPrefab);
        v("m_notificationOffset", m_notificationOffset);
    }

private:
    void RemoveAt(std::size_t index);

    std::vector<NavigationContextPtr> m_targets;
    engine::AssetRef<engine::ObjectTemplate> m_notificationPrefab;
    engine::Ref<engine::ObjectTemplate> m_codePrefab;  // a code-set template; the authored one otherwise
    glm::vec3 m_notificationOffset{0.0f};
};

}  // namespace Quellar::Scripts
