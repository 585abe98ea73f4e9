// A construction site: the pay-in panel while the saucer is over it, then the building.
#pragma once

#include "engine/assets/ObjectTemplate.h"
#include "engine/base/Object.h"
#include "engine/core/Component.h"
#include "engine/di/Container.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/data/AssetRef.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "game/Construction/ConstructionModel.h"
#include "game/Levels/ITriggerOnPlayer.h"

namespace Corvane {
class UIController;
}

namespace engine {
class Container;
}

namespace Quellar::Scripts {

class ResourceRequirementsPanel;

/// Binds `m_config` to its record at injection (a record saved as built raises the building at once).
/// The saucer's entry opens one pay-in panel over `uiPoint`; each payment saves, and once everything is
/// paid (or when nothing is left to pay on entry) the site is built: the panel closes, the collider and
/// the placeholder go, and, while the record still asks for it, dust plays and `buildingPrefab` grows
/// from nothing at `buildingPlace` in 0.5 s. A building whose saved loot is taken is not raised again.
class BuildingArea : public engine::Component, public ITriggerOnPlayer, public IConstruction {
public:
    using ContainerInterfaces = engine::Interfaces<ITriggerOnPlayer, IConstruction>;

    /// Creates the model and binds it to `levelData`; runs once.
    void Initialize(LevelData& levelData, engine::SignalBus* bus);
    ConstructionModel& Model() override { return m_model; }
    /// Writes the model to the record and asks for the level record to be saved.
    void Save();

    void OnPlayerEnter(PlayerController& player) override;
    void OnPlayerExit(PlayerController& player) override;

    ResourceRequirementsPanel* ResourcePanel() const { return resourcePanel.Get(); }
    /// The building raised by this area, or null.
    engine::SceneObject* Building() const { return m_building.Get(); }

    /// For sites built in code: the config, the building template and the points.
    BuildingArea& SetConfig(ConstructionTaskConfig& config) {
        m_config.Bind(config);
        return *this;
    }
    BuildingArea& SetBuildingPrefab(engine::ObjectTemplate& prefab) {
        buildingPrefab.Bind(prefab);
        return *this;
    }
    BuildingArea& SetPoints(engine::Transform* place, engine::SceneObject* placeholder,
                            engine::Transform* panelPoint, engine::ParticleSystem* dust) {
        buildingPlace.Reset(place);
        m_placeholderObject.Reset(placeholder);
        uiPoint.Reset(panelPoint);
        m_particleDust.Reset(dust);
        return *this;
    }

    void InjectDependencies(engine::Container& container) override;
    void OnEnabled() override;
    void OnDestroyed() override;

    template <class V>
    void VisitFields(V& v) {
        v("buildingPlace", buildingPlace);
        v("m_placeholderObject", m_placeholderObject);
        v("uiPoint", uiPoint);
        v("m_particleDust", m_particleDust);
        v("buildingPrefab", buildingPrefab);
        v("m_config", m_config);
    }

private:
    void AnyPaid();
    void AllBeenPaid();
    void BuildVisuals();
    void HidePanel(bool animate);
    void WatchLoot(engine::SceneObject& building);
    void PlayDust();

    engine::Ref<engine::Transform> buildingPlace;
    engine::Ref<engine::SceneObject> m_placeholderObject;
    engine::Ref<engine::Transform> uiPoint;
    engine::Ref<engine::ParticleSystem> m_particleDust;
    engine::AssetRef<engine::ObjectTemplate> buildingPrefab;
    engine::AssetRef<ConstructionTaskConfig> m_config;

    engine::Ref<engine::Container> m_container;
    engine::Ref<Corvane::UIController> m_uiController;
    ConstructionModel m_model;
    engine::SignalBus* m_bus = nullptr;
    engine::Ref<engine::Collider> m_collider;
    engine::Ref<ResourceRequirementsPanel> resourcePanel;
    engine::Ref<engine::SceneObject> m_building;
    bool m_dustOnEnable = false;
};

}  // namespace Quellar::Scripts
