// The camera that films what the active camera rig frames.
#pragma once

#include "engine/core/Component.h"

namespace engine {

/// On the object of the camera that films (beside its `Camera`): while enabled, the scene's
/// `CameraRigSystem` places this object at its pose at the end of every frame's late update. While no rig
/// is live the object stays where it is. One view per scene: the one enabled last wins.
class CameraRigView : public Component {
public:
    void OnEnabled() override;
    void OnDisabled() override;
};

}  // namespace engine
