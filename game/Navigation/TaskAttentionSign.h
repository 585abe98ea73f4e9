// The sign over a task's target: shows when created and plays a second element while the saucer is in
// its range.
#pragma once

#include "engine/base/Object.h"
#include "engine/core/Component.h"
#include "engine/di/Container.h"
#include "engine/physics/CapsuleCollider.h"
#include "framework/Animators/AnimatorElement.h"
#include "game/Levels/ITriggerOnPlayer.h"

namespace Quellar::Scripts {

/// Instantiated from the navigation controller's notification template by a task navigation. Its
/// capsule trigger (radius = the navigation's range) tells it of the saucer: on enter it shows
/// `m_onPlayer` unless that is already showing, on exit hides it; staying does nothing.
class TaskAttentionSign : public engine::Component, public ITriggerOnPlayer {
public:
    using ContainerInterfaces = engine::Interfaces<ITriggerOnPlayer>;

    /// World units.
    void SetRadius(float radius);
    Corvane::AnimatorElement* Element() const { return m_element.Get(); }
    Corvane::AnimatorElement* OnPlayer() const { return m_onPlayer.Get(); }
    engine::CapsuleCollider* Collider() const { return m_collider.Get(); }

    void OnPlayerEnter(PlayerController& player) override;
    void OnPlayerExit(PlayerController& player) override;

    void OnCreated() override;
    void OnDestroyed() override;

    template <class V>
    void VisitFields(V& v) {
        v("m_element", m_element);
        v("m_onPlayer", m_onPlayer);
        v("m_collider", m_collider);
    }

private:
    engine::Ref<Corvane::AnimatorElement> m_element;
    engine::Ref<Corvane::AnimatorElement> m_onPlayer;
    engine::Ref<engine::CapsuleCollider> m_collider;
};

}  // namespace Quellar::Scripts
