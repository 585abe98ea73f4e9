// A part of the saucer that the player's input drives and that cut-scenes take over.
#pragma once

namespace Quellar::Scripts {

/// Given control when the player steers again, and losing it while the saucer is moved for a scene.
class IControlable {
public:
    virtual ~IControlable() = default;
    virtual void GiveControl() = 0;
    virtual void TakeControl() = 0;
};

}  // namespace Quellar::Scripts
