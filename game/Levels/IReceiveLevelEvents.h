// What a level's parts hear of their level.
#pragma once

namespace Quellar::Scripts {

/// Told, by the level's installer, when the level is loaded, unloaded and complete.
class IReceiveLevelEvents {
public:
    virtual ~IReceiveLevelEvents() = default;
    virtual void OnLevelLoaded() = 0;
    virtual void OnLevelUnloaded() = 0;
    virtual void OnLevelComplete() {}
};

}  // namespace Quellar::Scripts
