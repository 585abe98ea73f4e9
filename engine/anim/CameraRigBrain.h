// Puts a camera where the scene's camera rigs say it should be.
#pragma once

#include "engine/core/Component.h"

namespace engine {

/// On a camera's object: while it is live, the scene's `CameraRigSystem` writes its blended pose to this
/// object's transform at the end of every late update in which a rig is live. With no live rig the
/// camera stays where it was left.
class CameraRigBrain : public Component {
public:
    void OnEnabled() override;

    template <class V>
    void VisitFields(V&) {}
};

}  // namespace engine
