// Flies the view to a task's place for a few seconds through a camera rig of its own.
#include "game/Navigation/CameraNavigationController.h"

#include "engine/core/SceneObject.h"

namespace Quellar::Scripts {

void CameraNavigationController::OnCreated() {
    if (engine::CameraRig* rig = m_camera.Get()) {
        rig->GetObject().SetActive(false);
    }
}

void CameraNavigationController::TargetTo(engine::Transform& target) {
    // One flight at a time: the one running would otherwise deactivate the rig in the middle of this one.
    m_flight.Stop();
    m_flight = StartRoutine(FlyTo(engine::Ref<engine::Transform>(&target)));
}

engine::Routine CameraNavigationController::FlyTo(engine::Ref<engine::Transform> target) {
    engine::CameraRig* rig = m_camera.Get();
    engine::Transform* place = target.Get();
    if (!rig || !place) {
        co_return;
    }
    rig->GetTransform().SetRotation(place->Rotation());
    rig->SetFollow(place);
    rig->SetLookAt(place);
    rig->GetObject().SetActive(true);
    co_await engine::WaitSeconds{m_flyTime};
    if (engine::CameraRig* live = m_camera.Get()) {
        live->GetObject().SetActive(false);
    }
}

CameraNavigationController& CameraNavigationController::SetCamera(engine::CameraRig* rig, float flyTime) {
    m_camera.Reset(rig);
    m_flyTime = flyTime;
    return *this;
}

}  // namespace Quellar::Scripts
