// Colliders that pass the saucer's trigger contacts on: a child collider of the saucer, and an area's
// collider whose logic lives on another object.
#pragma once

#include "engine/base/Object.h"
#include "engine/core/Component.h"
#include "engine/di/Container.h"
#include "game/Levels/ITriggerOnPlayer.h"

namespace engine {
class Collider;
class SceneObject;
}  // namespace engine

namespace Quellar::Scripts {

class PlayerController;

/// On a child collider of the saucer: hands its trigger enter, stay and exit to the saucer's own handlers.
class PlayerTrigger : public engine::Component {
public:
    void SetPlayer(PlayerController* player) { m_player.Reset(player); }

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    template <class V>
    void VisitFields(V& v) {
        v("m_player", m_player);
    }

private:
    engine::Ref<PlayerController> m_player;
};

/// Makes one collider act for an area whose logic sits on `m_target`: each call goes to the first
/// `ITriggerOnPlayer` of that object (nothing when it has none, or when it is this component).
class MonoPlayerTrigger : public engine::Component, public ITriggerOnPlayer {
public:
    using ContainerInterfaces = engine::Interfaces<ITriggerOnPlayer>;

    ITriggerOnPlayer* Target() const;
    void SetTarget(engine::SceneObject* target) { m_target.Reset(target); }

    void OnPlayerEnter(PlayerController& player) override;
    void OnPlayerStay(PlayerController& player) override;
    void OnPlayerExit(PlayerController& player) override;

    template <class V>
    void VisitFields(V& v) {
        v("m_target", m_target);
    }

private:
    engine::Ref<engine::SceneObject> m_target;
};

}  // namespace Quellar::Scripts
