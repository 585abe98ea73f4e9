// What the saucer tells its fight controller about enemies.
#pragma once

namespace engine {
class Component;
}

namespace Quellar::Scripts {

/// Implemented by the saucer's fight controller; without one, enemies entering and leaving the saucer's
/// trigger change nothing.
class IFightController {
public:
    virtual ~IFightController() = default;
    /// `enemy` is the enemy's component that reacted to the saucer.
    virtual void OnEnemyEnter(engine::Component& enemy) = 0;
    virtual void OnEnemyExit(engine::Component& enemy) = 0;
};

}  // namespace Quellar::Scripts
