// A thing the beam sinks: its yield, its body and colliders, and the report to its container.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/base/Object.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/data/AssetRef.h"
#include "engine/di/Container.h"
#include "engine/physics/Collider.h"
#include "engine/reactive/Event.h"
#include "engine/tween/Tween.h"
#include "framework/Utils/ComponentsContainer.h"
#include "game/Objects/DestroyObjectConfig.h"
#include "game/Objects/DestroyableObjectContext.h"
#include "game/Objects/ITriggerOnSinkZone.h"

namespace Quellar::Scripts {

class DestroyableObjectsContainer;

/// Sits on every prop the beam can sink (a tree, a bale, a fence). When the beam is on it and the saucer
/// may sink, it turns its colliders off, hands its body to `PlayerController::Sink` and reports to its
/// container. With `CopyOnSink` a copy of the body rides to the saucer and the body stays, hidden, so
/// that regeneration can show it again.
class DefaultDestroyObject : public engine::Component, public ITriggerOnSinkZone {
public:
    using ContainerInterfaces = engine::Interfaces<ITriggerOnSinkZone>;
    using ProgressEvent = engine::Event<DefaultDestroyObject&>;

    /// Raised after the object was sunk.
    ProgressEvent OnSinked;
    /// Raised on each beam contact that starts, whether or not it sank the object.
    ProgressEvent OnSinkStart;
    ProgressEvent OnSinkEnd;

    // ITriggerOnSinkZone.
    SinkType Type() const override { return SinkType::Default; }
    engine::Transform* Target() const override { return m_target.Get(); }
    engine::Transform* Root() const override { return m_target.Get(); }
    bool CanTrigger() const override { return m_active; }
    Quellar::Scripts::EntityGroup EntityGroup() const override { return m_context.EntityGroup; }
    std::int32_t EntityID() const override { return m_context.EntityID; }
    /// Sinks when `AutoSink`, then raises `OnSinkStart`; `onEnd` is not used by this kind.
    void OnSinkEnter(PlayerController& player, const SinkCallback& onEnd) override;
    /// Sinks when `AutoSink`.
    void OnSinkStay(PlayerController& player, const SinkCallback& onEnd) override;
    /// Raises `OnSinkEnd`.
    void OnSinkExit(PlayerController& player) override;
    /// Sinks whatever the active flag and the saucer's flags say, straight into the saucer's stash.
    void ForceSink(PlayerController& player, engine::Transform* target) override;

    /// Sinks through the beam: nothing while inactive or while the saucer may not sink.
    void TrySink(PlayerController& player);
    /// The body that is handed to the saucer: the target, or a copy of it with `CopyOnSink` (the target
    /// then stays in place, hidden). Null when the target is gone.
    engine::Transform* GetSinkTarget();
    void RemoveFromContainer();
    /// Sets the active flag and, as authored, the listed colliders and triggers.
    void SetActiveAndTriggers(bool state);
    void SetEnableColliders(bool state);
    void SetEnableTriggers(bool state);
    /// `SetActiveAndTriggers`, then shows or hides the body.
    void SetVisibility(bool state);
    /// Shakes the body as the config says, then calls `onComplete`; ignored while a shake runs unless
    /// `kill` (which kills the running shake first).
    void Shake(std::function<void()> onComplete, bool kill);

    const DestroyableObjectContext& Context() const { return m_context; }
    void SetContext(const DestroyableObjectContext& context) { m_context = context; }
    void SetEntityID(std::int32_t id) { m_context.EntityID = id; }
    float Weight() const { return m_context.Weight; }
    void SetWeight(float weight) { m_context.Weight = weight; }
    std::int32_t XP() const { return m_context.XP; }
    void SetXP(std::int32_t xp) { m_context.XP = xp; }
    float Cost() const { return m_context.Cost; }
    void SetCost(float cost) { m_context.Cost = cost; }
    bool IsActive() const { return m_active; }
    void SetCanTrigger(bool active) { m_active = active; }
    bool Trigger() const { return m_active; }
    bool CopyOnSink() const { return m_copyOnSink; }
    bool AutoSink() const { return m_autoSink; }
    bool IsShaking() const { return m_isShaking; }
    DestroyableObjectsContainer* Container() const { return m_container.Get(); }
    Corvane::ComponentsContainer<engine::Collider>& CollidersContainer() { return m_collidersContainer; }
    Corvane::ComponentsContainer<engine::Collider>& TriggersContainer() { return m_triggersContainer; }

    // Code-built objects.
    DefaultDestroyObject& SetTarget(engine::Transform* target);
    DefaultDestroyObject& SetContainer(DestroyableObjectsContainer* container);
    DefaultDestroyObject& SetCopyOnSink(bool copy);
    DefaultDestroyObject& SetAutoSink(bool autoSink);
    DefaultDestroyObject& SetConfig(DestroyObjectConfig* config);

    template <class V>
    void VisitFields(V& v) {
        v("m_context", m_context);
        v("m_target", m_target);
        v("m_disableTriggers", m_disableTriggers);
        v("m_disableColliders", m_disableColliders);
        v("m_copyOnSink", m_copyOnSink);
        v("m_autoSink", m_autoSink);
        v("m_config", m_configAsset);
        v("m_active", m_active);
        v("m_container", m_container);
        v("m_collidersContainer", m_collidersContainer);
        v("m_triggersContainer", m_triggersContainer);
    }

private:
    const DestroyObjectConfig* Config() const;
    void Finish(PlayerController& player, engine::Transform& target, bool forced);

    DestroyableObjectContext m_context;
    engine::Ref<engine::Transform> m_target;
    bool m_disableTriggers = true;
    bool m_disableColliders = true;
    bool m_copyOnSink = false;
    bool m_autoSink = true;
    engine::AssetRef<DestroyObjectConfig> m_configAsset;
    engine::Ref<DestroyObjectConfig> m_config;  // a code-set config; the authored one otherwise
    bool m_active = true;
    engine::Ref<DestroyableObjectsContainer> m_container;
    Corvane::ComponentsContainer<engine::Collider> m_collidersContainer;
    Corvane::ComponentsContainer<engine::Collider> m_triggersContainer;
    bool m_isShaking = false;
    engine::Tween m_shakeTween;
};

}  // namespace Quellar::Scripts
