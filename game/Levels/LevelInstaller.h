// The installer on each level's object template: binds the level's record and configs into the level's
// own container and tells the level's parts when the level is loaded, unloaded and complete.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/TypeName.h"
#include "engine/core/Component.h"
#include "engine/di/Container.h"
#include "engine/di/Context.h"
#include "game/Levels/IReceiveLevelEvents.h"

namespace Quellar::Scripts {

struct LevelData;
struct LevelContext;

/// Sits beside the template's `ObjectContext` (which waits to be run: `m_runOnInject` false). The level
/// controller queues what the level binds (`BindData`, `BindContext`, `BindCustom`), then
/// `CompleteInitialize` runs the context: its binding step queues the installer itself last and binds
/// every queued object, in queue order, as a single instance under its own concrete type only.
class LevelInstaller : public engine::Component, public engine::IInstaller, public IReceiveLevelEvents {
public:
    /// Queues the record and its zones record. The record belongs to the level controller.
    void BindData(LevelData& data);
    /// Queues, in this order, the level's zone database, task database, upgrade, booster, camera and panel
    /// configs (the expedition config is not bound; an unset one is skipped), then a copy of its reward.
    void BindContext(const LevelContext& context);
    /// Queues an object that lives elsewhere for as long as the level does.
    template <class T>
    void BindInstance(T& instance) {
        m_bindQueue.push_back({engine::TypeNameOf<T>().Short, [&instance](engine::Container& container) {
                                   container.BindInstanceConcreteOnly(instance);
                               }});
    }
    /// Queues a copy of `value`, kept by the installer.
    template <class T>
    void BindCustom(T value) {
        auto held = std::make_unique<Held<T>>(std::move(value));
        T& instance = held->Value;
        m_heldValues.push_back(std::move(held));
        BindInstance(instance);
    }
    /// The type names of the queued entries not yet bound, in queue order.
    std::vector<std::string> QueuedTypes() const;

    /// The binding step, run by the template's context.
    void InstallBindings(engine::Container& container) override;
    /// Runs the template's context (installs, starts and injects the level's tree).
    void CompleteInitialize();
    /// Takes every `IReceiveLevelEvents` the level container can supply (its own, then the scene's).
    void InitializeReceivers();

    /// The level's container; null before `CompleteInitialize` or without a context.
    engine::Container* LevelContainer() const;
    engine::ObjectContext* Context() const { return m_context.Get(); }
    void SetContext(engine::ObjectContext& context) { m_context.Reset(&context); }

    /// Forwarded to every receiver, in resolve order; a receiver gone since is skipped.
    void OnLevelLoaded() override;
    void OnLevelUnloaded() override;
    void OnLevelComplete() override;

    template <class V>
    void VisitFields(V& v) {
        v("m_context", m_context);
    }

private:
    struct QueuedBinding {
        std::string TypeName;
        std::function<void(engine::Container&)> Bind;
    };
    struct HeldValue {
        virtual ~HeldValue() = default;
    };
    template <class T>
    struct Held final : HeldValue {
        explicit Held(T value) : Value(std::move(value)) {}
        T Value;
    };
    /// A receiver and, when it is a scene object's part, the handle that says it is still there.
    struct Receiver {
        IReceiveLevelEvents* Events = nullptr;
        engine::Ref<engine::Object> Alive;
        bool IsObject = false;
    };
    void Forward(void (IReceiveLevelEvents::*event)());

    engine::Ref<engine::ObjectContext> m_context;
    std::vector<QueuedBinding> m_bindQueue;
    std::vector<std::unique_ptr<HeldValue>> m_heldValues;
    std::vector<Receiver> m_eventReceivers;
};

}  // namespace Quellar::Scripts
