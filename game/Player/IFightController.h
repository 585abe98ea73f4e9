// What the saucer tells its fight controller about enemies.
#pragma once

#include <cstdint>

#include "framework/GameResources/IGameResource.h"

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

    // What the HUD's fight and health bars show; a controller that does not publish them leaves the
    // bars inactive.
    /// Whether the saucer has a weapon whose reload the fight bar shows.
    virtual bool HasWeapon() const { return false; }
    /// The weapon's reload, in [0, 1] (1: ready).
    virtual float ReloadProgress() const { return 0.0f; }
    /// The saucer's health; null when not published.
    virtual Corvane::IGameResource<std::int32_t>* HealthResource() { return nullptr; }
};

}  // namespace Quellar::Scripts
