// The camera that films what the active camera rig frames.
#include "engine/anim/CameraRigView.h"

#include "engine/anim/CameraRigSystem.h"
#include "engine/core/Scene.h"

namespace engine {

void CameraRigView::OnEnabled() {
    CameraRigSystem::Of(GetScene()).SetView(&GetTransform());
}

void CameraRigView::OnDisabled() {
    CameraRigSystem* system = GetScene().GetSystem<CameraRigSystem>();
    if (system && system->View() == &GetTransform()) {
        system->SetView(nullptr);
    }
}

}  // namespace engine
