// Flies the view to a task's place for a few seconds through a camera rig of its own.
#pragma once

#include "engine/anim/CameraRig.h"
#include "engine/base/Object.h"
#include "engine/core/Transform.h"
#include "engine/routine/Routine.h"
#include "framework/Controllers/BaseController.h"

namespace Quellar::Scripts {

/// A level controller holding a camera rig (authored with a priority above the saucer's), kept inactive
/// until a flight. `TargetTo` turns the rig as the target is turned, points it at the target and
/// activates it (the rig system blends the view over), then after `m_flyTime` seconds deactivates it
/// (the view blends back to the saucer's rig). A flight asked for during another replaces it: the rig
/// stays on the new target for its full time, and the first flight's end no longer cuts it short.
class CameraNavigationController : public Corvane::BaseController {
public:
    using ContainerInterfaces = engine::AddInterfaces<Corvane::BaseController>;

    void TargetTo(engine::Transform& target);
    /// True while a flight runs.
    bool IsFlying() const { return m_flight.IsRunning(); }
    engine::CameraRig* Camera() const { return m_camera.Get(); }
    float FlyTime() const { return m_flyTime; }

    // Code-built levels.
    CameraNavigationController& SetCamera(engine::CameraRig* rig, float flyTime);

    void OnCreated() override;

    template <class V>
    void VisitFields(V& v) {
        BaseController::VisitFields(v);
        v("m_camera", m_camera);
        v("m_flyTime", m_flyTime);
    }

private:
    engine::Routine FlyTo(engine::Ref<engine::Transform> target);

    engine::Ref<engine::CameraRig> m_camera;
    float m_flyTime = 5.0f;
    engine::RoutineHandle m_flight;
};

}  // namespace Quellar::Scripts
