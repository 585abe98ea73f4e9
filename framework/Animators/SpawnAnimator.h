// Instantiates a template under its own object each time it is shown.
#pragma once

#include "engine/assets/AssetRef.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/di/Container.h"
#include "framework/Animators/BaseAnimator.h"

namespace Corvane {

/// Show instantiates `m_objectToSpawn` through the injecting container under its own transform and reports;
/// hide only reports. Every show adds one more instance, and nothing removes them. A spawn asked for after
/// the context that owns the container is gone does nothing.
class SpawnAnimator : public BaseAnimator {
public:
    /// Spawns, reports and sets `Showed`.
    AnimatorElement& ShowImmediately(Action callback) override;
    void ShowCallback(Action callback) override;
    void HideCallback(Action callback) override;

    /// Keeps the container (through a handle: it may go before this animator).
    void InjectDependencies(engine::Container& container) override;

    template <class V>
    void VisitFields(V& v) {
        BaseAnimator::VisitFields(v);
        v("m_objectToSpawn", m_objectToSpawn);
    }

private:
    void Spawn();

    engine::Ref<engine::Container> m_diContainer;
    engine::AssetRef<engine::ObjectTemplate> m_objectToSpawn;
};

}  // namespace Corvane
