// The installer on each level's object template.
#include "game/Levels/LevelInstaller.h"

#include "game/Levels/LevelData.h"
#include "game/Levels/LevelsConfig.h"

namespace Quellar::Scripts {

void LevelInstaller::BindData(LevelData& data) {
    BindInstance(data);
    // Queued under its own type as well, so a part can ask for the zones record without knowing
    // `LevelData`. Both entries hold references, so the record must outlive the queue and the
    // level.
    BindInstance(data.Zones());
}

void LevelInstaller::BindContext(const LevelContext& context) {
    for (engine::ConfigAsset* config : context.LevelConfigs.Enumerate()) {
        if (config) {
            // The entries are base `ConfigAsset` pointers, so `BindInstance` would register them
            // under that base type; `BindDynamic` is used instead. The lambda captures the asset
            // pointer, not `context`, which may go away after this call.
            m_bindQueue.push_back(
                {engine::TypeNameOfValue(*config).Short,
                 [config](engine::Container& container) { container.BindDynamic(*config, true); }});
        }
    }
    BindCustom(context.LevelReward);
}

std::vector<std::string> LevelInstaller::QueuedTypes() const {
    std::vector<std::string> names;
    for (const QueuedBinding& entry : m_bindQueue) {
        names.push_back(entry.TypeName);
    }
    return names;
}

void LevelInstaller::InstallBindings(engine::Container& container) {
    // Has to come before the queue is taken, or the installer would miss this pass.
    BindInstance(*this);
    // Taking the queue out first lets an entry queue more bindings without disturbing the loop.
    // Those wait for another run.
    std::vector<QueuedBinding> queue = std::move(m_bindQueue);
    m_bindQueue.clear();
    for (const QueuedBinding& entry : queue) {
        entry.Bind(container);
    }
}

void LevelInstaller::CompleteInitialize() {
    // Without a context nothing runs and the queue stays as it is.
    if (engine::ObjectContext* context = m_context.Get()) {
        context->Run();
    }
}

engine::Container* LevelInstaller::LevelContainer() const {
    const engine::ObjectContext* context = m_context.Get();
    return context ? context->GetContainer() : nullptr;
}

void LevelInstaller::InitializeReceivers() {
    // A repeated call rebuilds the list, so no receiver is told twice.
    m_eventReceivers.clear();
    engine::Container* container = LevelContainer();
    if (!container) {
        return;
    }
    // The installer implements this interface too, but its own binding is under the concrete type
    // only, which keeps `Forward` from calling back into itself through it.
    for (IReceiveLevelEvents* events : container->ResolveAll<IReceiveLevelEvents>()) {
        Receiver receiver;
        receiver.Events = events;
        // A receiver that is not an `engine::Object` gets no handle, so `Forward` calls it
        // unchecked and it must live as long as this list.
        if (auto* object = dynamic_cast<engine::Object*>(events)) {
            receiver.Alive = engine::Ref<engine::Object>(object);
            receiver.IsObject = true;
        }
        m_eventReceivers.push_back(receiver);
    }
}

void LevelInstaller::Forward(void (IReceiveLevelEvents::*event)()) {
    // A receiver may unload the level from its handler: walk a copy.
    const std::vector<Receiver> receivers = m_eventReceivers;
    for (const Receiver& receiver : receivers) {
        // Tested just before each call, since an earlier receiver's handler may have destroyed
        // this one.
        if (receiver.IsObject && !receiver.Alive) {
            continue;
        }
        (receiver.Events->*event)();
    }
}

void LevelInstaller::OnLevelLoaded() {
    Forward(&IReceiveLevelEvents::OnLevelLoaded);
}
void LevelInstaller::OnLevelUnloaded() {
    Forward(&IReceiveLevelEvents::OnLevelUnloaded);
}
void LevelInstaller::OnLevelComplete() {
    Forward(&IReceiveLevelEvents::OnLevelComplete);
}

}  // namespace Quellar::Scripts
