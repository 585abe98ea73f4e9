// The base of every scene service: injected container, logger and state controller.
#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/data/Color.h"
#include "engine/di/Container.h"
#include "framework/Controllers/LogLevel.h"

namespace Corvane {

class LogController;
class StateController;

/// A service component bound in the scene container. Injection fills `DiContainer`, `LogController` and
/// `StateController` (which must be bound in the same container or a parent) and then calls
/// `Initialize`; the container calls `Dispose` on tear-down. Subclasses override both, calling the base
/// first. A controller is bound under its own class and its declared interfaces, never as
/// `BaseController`.
class BaseController : public engine::Component, public engine::IDisposable {
public:
    using ContainerInterfaces = engine::Interfaces<engine::IDisposable>;

    void InjectDependencies(engine::Container& container) override;
    void OnInjected() final { Initialize(); }
    /// Logs "Dispose" in the controller's colour (nothing when the logger is already gone).
    void Dispose() override;

    /// The container that injected this controller; it outlives the controller.
    engine::Ref<engine::Container> DiContainer;
    /// Components elsewhere in the scene, which may go first: empty once they are destroyed.
    engine::Ref<Corvane::LogController> LogController;
    engine::Ref<Corvane::StateController> StateController;

    const engine::Color& LogColor() const { return m_logColor; }

    template <class V>
    void VisitFields(V& v) {
        v("m_logColor", m_logColor);
    }

protected:
    /// The injection method: logs "Initialize" in the controller's colour.
    virtual void Initialize();
    /// Writes through the log service as this controller; nothing when the logger is already gone.
    void Log(std::string_view message, const engine::Color& color, LogLevel level = LogLevel::Info) const;

    engine::Color m_logColor{1.0f, 1.0f, 1.0f, 1.0f};
};

}  // namespace Corvane
