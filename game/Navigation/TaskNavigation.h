// The place of one task that the camera flies to when the task's navigation button is pressed.
#pragma once

#include <cstdint>

#include "engine/base/Object.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "game/Navigation/TaskNavigationSignal.h"

namespace engine {
class SignalBus;
}

namespace Quellar::Scripts {

class CameraNavigationController;

/// Listens to `TaskNavigationSignal` from its injection until destroyed; a signal with its task's ID
/// starts a flight of `m_cameraNavigation` (the level's, when not authored) to `m_target`.
class TaskNavigation : public engine::Component {
public:
    void Initialize(engine::SignalBus& signalBus);
    void OnNavigation(const TaskNavigationSignal& signal);

    // Code-built places.
    TaskNavigation& Set(std::int32_t taskID, engine::Transform* target, CameraNavigationController* camera);

    void InjectDependencies(engine::Container& container) override;
    void OnInjected() override;

    template <class V>
    void VisitFields(V& v) {
        v("m_taskID", m_taskID);
        v("m_target", m_target);
        v("m_cameraNavigation", m_cameraNavigation);
    }

private:
    std::int32_t m_taskID = 0;
    engine::Ref<engine::Transform> m_target;
    engine::Ref<CameraNavigationController> m_cameraNavigation;
    engine::SignalBus* m_signalBus = nullptr;  // owned by the scene container, which outlives the level
};

}  // namespace Quellar::Scripts
