// What the saucer's sink zones ask of a sinkable thing: its kind, its body and the beam's or a tentacle's
// hooks.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/base/EnumNames.h"
#include "game/Entities/EntityGroup.h"

namespace engine {
class Transform;
}  // namespace engine

namespace Quellar::Scripts {

class PlayerController;

/// Which zone catches a thing: the beam's sink zone (`Default`) or the tentacles (`Tentacle`).
enum class SinkType : std::int32_t { Default = 0, Tentacle = 1 };
QUELLAR_ENUM_NAMES(SinkType, Default, Tentacle)

/// Implemented by every component the saucer can sink. The beam's `SinkZone` calls `OnSinkEnter` on the
/// `Default` kind under it on every physics step; a tentacle calls `OnSinkEnter` once when it locks on,
/// `OnSinkExit` when it lets go and `ForceSink` when it has pulled the thing in.
class ITriggerOnSinkZone {
public:
    /// Called with the thing when its catch completes.
    using SinkCallback = std::function<void(ITriggerOnSinkZone&)>;

    virtual ~ITriggerOnSinkZone() = default;

    virtual SinkType Type() const = 0;
    /// The transform that is pulled and sunk (null once it is gone).
    virtual engine::Transform* Target() const = 0;
    /// The object's root transform.
    virtual engine::Transform* Root() const { return Target(); }
    /// False while the thing cannot be caught.
    virtual bool CanTrigger() const = 0;
    virtual Quellar::Scripts::EntityGroup EntityGroup() const = 0;
    virtual std::int32_t EntityID() const = 0;

    /// The beam or a tentacle is on the thing; `onEnd` (may be empty) hears when its catch completes.
    virtual void OnSinkEnter(PlayerController& player, const SinkCallback& onEnd) = 0;
    /// The beam is still on the thing (every physics step after the first).
    virtual void OnSinkStay(PlayerController& player, const SinkCallback& onEnd) = 0;
    /// The beam or the tentacle has let go.
    virtual void OnSinkExit(PlayerController& player) = 0;
    /// Sinks now, without progress; `target` null sinks the thing's own body.
    virtual void ForceSink(PlayerController& player, engine::Transform* target) = 0;
};

}  // namespace Quellar::Scripts
