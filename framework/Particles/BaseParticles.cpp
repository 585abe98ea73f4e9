// The component on every particle-effect object.
#include "framework/Particles/BaseParticles.h"

#include "engine/di/Container.h"
#include "framework/Particles/ParticlesController.h"

namespace Corvane {

// Links an effect to the particles service: injection stores a reference to it, and destruction
// uses that reference to leave the live list, skipping the step if the service is already gone.
void BaseParticles::InjectDependencies(engine::Container& container) {
    Component::InjectDependencies(container);
    ParticlesController =
        engine::Ref<Corvane::ParticlesController>(container.Resolve<Corvane::ParticlesController>());
}

void BaseParticles::OnDestroyed() {
    if (Corvane::ParticlesController* controller = ParticlesController.Get()) {
        controller->RemoveFromList(*this);
    }
}

}  // namespace Corvane
