// The spawning animator.
#include "framework/Animators/SpawnAnimator.h"

#include "engine/assets/Instantiate.h"
#include "engine/core/SceneObject.h"

namespace Corvane {

// Creates an instance of a template whenever it is shown, using the container it was given at
// injection. Injection therefore has to come before the first show; without a container `Spawn`
// returns early.
void SpawnAnimator::InjectDependencies(engine::Container& container) {
    BaseAnimator::InjectDependencies(container);
    m_diContainer.Reset(&container);
}

void SpawnAnimator::Spawn() {
    const engine::ObjectTemplate* tpl = m_objectToSpawn.Get();
    engine::Container* container = m_diContainer.Get();
    // Neither a missing template nor a missing container is treated as an error: the show still
    // reports, with nothing created.
    if (!tpl || !container) {
        return;
    }
    engine::Instantiate(*tpl, *container, GetScene(), &GetObject());
}

void SpawnAnimator::ShowCallback(Action callback) {
    Spawn();
    Invoke(callback);
}

void SpawnAnimator::HideCallback(Action callback) {
    Invoke(callback);
}

AnimatorElement& SpawnAnimator::ShowImmediately(Action callback) {
    Spawn();
    Invoke(callback);
    SetState(AnimatorState::Showed);
    return *this;
}

}  // namespace Corvane
