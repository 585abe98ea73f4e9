// What a world area hears of the saucer.
#pragma once

namespace Quellar::Scripts {

class PlayerController;

/// Told when the saucer enters, stays in (each physics step) and leaves the area; the saucer's trigger
/// calls these with itself. Each does nothing unless overridden.
class ITriggerOnPlayer {
public:
    virtual ~ITriggerOnPlayer() = default;
    virtual void OnPlayerEnter(PlayerController& player) { (void)player; }
    virtual void OnPlayerStay(PlayerController& player) { (void)player; }
    virtual void OnPlayerExit(PlayerController& player) { (void)player; }
};

}  // namespace Quellar::Scripts
