// The place of one task that the camera flies to when the task's navigation button is pressed.
#include "game/Navigation/TaskNavigation.h"

#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "game/Controllers/SignalController.h"
#include "game/Navigation/CameraNavigationController.h"

namespace Quellar::Scripts {

// Turns a bus signal into a camera flight. Injection finds the camera controller and the signal
// bus, `OnInjected` subscribes on that bus, and each signal delivered is compared with the place's
// own task ID before the camera is sent to the target.
void TaskNavigation::InjectDependencies(engine::Container& container) {
    Component::InjectDependencies(container);
    if (!m_cameraNavigation) {
        m_cameraNavigation.Reset(container.TryResolve<CameraNavigationController>());
    }
    const SignalController* signals = container.TryResolve<SignalController>();
    m_signalBus = signals ? signals->SignalBus() : nullptr;
}

void TaskNavigation::OnInjected() {
    if (m_signalBus) {
        Initialize(*m_signalBus);
    }
}

void TaskNavigation::Initialize(engine::SignalBus& signalBus) {
    m_signalBus = &signalBus;
    // Subscribing depends on the signal being declared on this bus; without the declaration the
    // place gets no subscription and does not react to the button.
    if (!signalBus.IsDeclared<TaskNavigationSignal>()) {
        return;
    }
    // The handler captures a `Ref` and tests it at each signal instead of keeping a raw `this`;
    // `AddTo` ties the subscription to this component.
    engine::Ref<TaskNavigation> self(this);
    signalBus
        .Subscribe<TaskNavigationSignal>([self](const TaskNavigationSignal& signal) {
            if (TaskNavigation* navigation = self.Get()) {
                navigation->OnNavigation(signal);
            }
        })
        .AddTo(*this);
}

void TaskNavigation::OnNavigation(const TaskNavigationSignal& signal) {
    if (signal.ID != m_taskID) {
        return;
    }
    CameraNavigationController* camera = m_cameraNavigation.Get();
    engine::Transform* target = m_target.Get();
    if (camera && target) {
        camera->TargetTo(*target);
    }
}

TaskNavigation& TaskNavigation::Set(std::int32_t taskID, engine::Transform* target,
                                    CameraNavigationController* camera) {
    m_taskID = taskID;
    m_target.Reset(target);
    m_cameraNavigation.Reset(camera);
    return *this;
}

}  // namespace Quellar::Scripts
