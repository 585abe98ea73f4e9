// One task counter shared by a staged set of containers.
#include "game/Objects/AutofillStaged.h"

#include "engine/di/Container.h"
#include "game/Controllers/SignalController.h"

namespace Quellar::Scripts {

void AutofillStaged::InjectDependencies(engine::Container& container) {
    Component::InjectDependencies(container);
    m_signalBus.Reset(container.TryResolve<SignalController>());
}

void AutofillStaged::OnObjectSunk(const DestroyableObjectContext& context) {
    FireCollectStep(m_signalBus.Get(), context, m_taskPercent, m_totalObjects, m_sinkProgress);
}

}  // namespace Quellar::Scripts
