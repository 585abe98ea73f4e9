// What a world area hears of the saucer.
#pragma once

namespace Quellar::Scripts {

/// Told when the saucer enters and leaves the area (the saucer's trigger calls these).
class ITriggerOnPlayer {
public:
    virtual ~ITriggerOnPlayer() = default;
    virtual void OnPlayerEnter() = 0;
    virtual void OnPlayerExit() = 0;
};

}  // namespace Quellar::Scripts
