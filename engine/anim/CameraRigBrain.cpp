// Puts a camera where the scene's camera rigs say it should be.
#include "engine/anim/CameraRigBrain.h"

#include "engine/anim/CameraRigSystem.h"
#include "engine/core/Scene.h"

namespace engine {

void CameraRigBrain::OnEnabled() {
    CameraRigSystem::Of(GetScene()).AddBrain(*this);
}

}  // namespace engine
