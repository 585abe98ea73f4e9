// The rocket zone: the saucer pays the rocket's repair step by step, then starts the next level.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/base/Object.h"
#include "engine/core/Component.h"
#include "engine/di/Container.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "framework/Animators/AnimatorElement.h"
#include "game/Construction/ConstructionsData.h"
#include "game/Levels/ITriggerOnPlayer.h"

namespace Corvane {
class UIController;
}

namespace engine {
class Container;
class SignalBus;
}  // namespace engine

namespace Quellar::Scripts {

class ConstructionTaskController;
class EntitiesDatabase;
class LevelsController;
class OneButtonPanel;
class ResourceRequirementsPanel;

/// While the saucer hovers in it, the zone shows the requirements panel of the construction's current
/// step ("Fix the rocket!"); each payment reports its share of the step to the `Fix` objectives of the
/// construction and saves; a paid step moves to the next one, the last builds the rocket and offers
/// "Next level!", which completes the level. The rocket's visible model follows the share of steps
/// done (`steps` in order).
class MonoTaskZone : public engine::Component, public ITriggerOnPlayer {
public:
    using ContainerInterfaces = engine::Interfaces<ITriggerOnPlayer>;

    /// Stores the controller and its config, works out the models per step and shows the model of the
    /// saved step.
    void Initialize(ConstructionTaskController& controller, const ConstructionTaskConfig& config);

    /// The price of the controller's current step; empty when the config has no such step.
    const std::vector<CurrencyWithAmount>& CurrentStep() const;
    /// Models per construction step (a construction without steps counts as one step).
    float ProgressConstruction() const { return progressConstruction; }
    std::int32_t IndexStepModel() const { return indexStepModel; }
    /// The model index for the controller's step: ceil(models per step × steps done) − 1, within the
    /// models.
    std::int32_t TargetModelIndex() const;

    void OnPlayerEnter(PlayerController& player) override;
    void OnPlayerExit(PlayerController& player) override;
    void TryHidePanel();
    void Save();

    ResourceRequirementsPanel* ResourcePanel() const { return m_resourcePanel.Get(); }
    OneButtonPanel* ButtonPanel() const { return m_oneButtonPanel.Get(); }

    /// For zones built in code.
    MonoTaskZone& SetParts(engine::Transform* uiPoint, engine::ParticleSystem* dust,
                           Corvane::AnimatorElement* placeholder, std::vector<engine::SceneObject*> models);

    void InjectDependencies(engine::Container& container) override;
    void OnCreated() override;
    void OnDestroyed() override;

    template <class V>
    void VisitFields(V& v) {
        v("m_uiPoint", m_uiPoint);
        v("m_particleDust", m_particleDust);
        v("m_placeholderAnimator", m_placeholderAnimator);
        v("steps", steps);
    }

private:
    void OpenPanel();
    void OpenRequirements();
    void OpenButton();
    void AnyPaid(std::int32_t paid);
    void AllBeenPaid();
    void SwitchModel();
    void StopPlaceholder();

    engine::Ref<engine::Transform> m_uiPoint;
    engine::Ref<engine::ParticleSystem> m_particleDust;
    engine::Ref<Corvane::AnimatorElement> m_placeholderAnimator;
    std::vector<engine::Ref<engine::SceneObject>> steps;

    engine::Ref<Corvane::UIController> m_uiController;
    engine::Ref<engine::Container> m_container;
    engine::Ref<LevelsController> m_levelsController;
    engine::SignalBus* m_bus = nullptr;
    engine::Ref<EntitiesDatabase> m_entitiesDatabase;
    engine::Ref<ConstructionTaskController> m_constructionTaskController;
    engine::Ref<const ConstructionTaskConfig> m_constructionTaskConfig;

    engine::Ref<ResourceRequirementsPanel> m_resourcePanel;
    engine::Ref<OneButtonPanel> m_oneButtonPanel;
    std::int32_t indexStepModel = 0;
    float progressConstruction = 0.0f;
    /// Each model's own scale, taken before any swap.
    std::vector<glm::vec3> m_modelScales;
};

}  // namespace Quellar::Scripts
