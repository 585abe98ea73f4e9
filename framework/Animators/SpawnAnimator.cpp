// The spawning animator.
#include "framework/Animators/SpawnAnimator.h"

#include "engine/assets/Instantiate.h"
#include "engine/core/SceneObject.h"

namespace Corvane {

void SpawnAnimator::InjectDependencies(engine::Container& container) {
    BaseAnimator::InjectDependencies(container);
    m_diContainer = &container;
    for (engine::SceneObject* o = &GetObject(); o; o = o->Parent()) {
        for (engine::Context* context : o->GetComponents<engine::Context>()) {
            if (context->GetContainer() == &container) {
                m_containerOwner = engine::Ref<engine::Context>(*context);
                m_hasOwner = true;
                return;
            }
        }
    }
}

void SpawnAnimator::Spawn() {
    const engine::ObjectTemplate* tpl = m_objectToSpawn.Get();
    if (!tpl || !m_diContainer || (m_hasOwner && !m_containerOwner.GetAlive())) {
        return;
    }
    engine::Instantiate(*tpl, *m_diContainer, GetScene(), &GetObject());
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
