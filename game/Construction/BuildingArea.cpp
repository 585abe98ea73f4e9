// A construction site.
#include "game/Construction/BuildingArea.h"

#include <memory>

#include "engine/assets/Instantiate.h"
#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "engine/tween/Tweens.h"
#include "framework/UI/UIController.h"
#include "game/Levels/LevelData.h"
#include "game/Levels/SaveSignal.h"
#include "game/Objects/ISpawnableLoot.h"
#include "game/UI/Construction/ResourceRequirementsPanel.h"

namespace Quellar::Scripts {

namespace {
/// Seconds the building takes to grow from nothing.
constexpr float BuildingGrowSeconds = 0.5f;
}  // namespace

// The container, UI controller and collider are stored before `Initialize`, because a site saved
// as built runs `BuildVisuals` from there and needs them.
void BuildingArea::InjectDependencies(engine::Container& container) {
    Component::InjectDependencies(container);
    m_container.Reset(&container);
    m_uiController.Reset(container.TryResolve<Corvane::UIController>());
    m_collider.Reset(GetObject().GetComponent<engine::Collider>());
    LevelData* levelData = container.TryResolve<LevelData>();
    if (!levelData) {
        throw std::logic_error("BuildingArea on '" + GetObject().Name() + "' needs the level's record");
    }
    Initialize(*levelData, ResolveSignalBus(container));
}

void BuildingArea::Initialize(LevelData& levelData, engine::SignalBus* bus) {
    // A second call must not bind the model again or raise a second building.
    if (m_model.IsInitialized()) {
        return;
    }
    const ConstructionTaskConfig* config = m_config.Get();
    if (!config) {
        throw std::logic_error("BuildingArea on '" + GetObject().Name() + "' has no ConstructionTaskConfig");
    }
    m_bus = bus;
    m_model.InitializeConfig(*config);
    m_model.InitializeBus(bus);
    m_model.InitializeData(levelData);
    // The state is read only once the record is bound. This path skips `AllBeenPaid`, so restoring
    // a built site neither calls `Build` nor saves.
    if (m_model.CurrentState() == ConstructionState::Built) {
        BuildVisuals();
    }
}

void BuildingArea::PlayDust() {
    engine::ParticleSystem* dust = m_particleDust.Get();
    if (!dust) {
        return;
    }
    // A site raised while its level is still being built plays its dust once it is switched on.
    m_dustOnEnable = !dust->IsActiveAndEnabled();
    if (!m_dustOnEnable) {
        dust->Play();
    }
}

void BuildingArea::OnEnabled() {
    if (m_dustOnEnable) {
        // Cleared before playing, so one postponed request gives one burst and later enables stay
        // quiet.
        m_dustOnEnable = false;
        if (engine::ParticleSystem* dust = m_particleDust.Get()) {
            dust->Play();
        }
    }
    // A built site keeps its placeholder hidden however often it is switched on again.
    if (!m_model.IsInitialized() || m_model.CurrentState() == ConstructionState::Built) {
        return;
    }
    if (engine::SceneObject* placeholder = m_placeholderObject.Get()) {
        placeholder->SetActive(true);
    }
}

void BuildingArea::OnDestroyed() {
    if (engine::SceneObject* placeholder = m_placeholderObject.Get()) {
        placeholder->SetActive(false);
    }
    // Closes the panel without animation, since its owner is going away.
    HidePanel(false);
}

void BuildingArea::Save() {
    if (!m_model.IsInitialized()) {
        return;
    }
    // The model is written before the signal is fired, so whoever handles the signal finds the
    // latest payment in the record. Without a bus the record is still written, but nobody is told.
    m_model.Save();
    if (m_bus) {
        m_bus->Fire(SaveSignal{SaveSignal::Type::Construction});
    }
}

void BuildingArea::OnPlayerEnter(PlayerController& player) {
    (void)player;
    // A built site is done (its collider is off; without one it must not build twice).
    if (!m_model.IsInitialized() || m_model.CurrentState() == ConstructionState::Built) {
        return;
    }
    // Nothing to pay: a step that costs nothing, or one paid in full before the site could finish
    // (the payment is saved at once, the building only after the numbers have scrolled).
    if (m_model.Objective().empty() || m_model.NothingLeftToPay()) {
        AllBeenPaid();
        return;
    }
    Corvane::UIController* ui = m_uiController.Get();
    // A repeated entry while a panel is still held must not open another one or subscribe twice.
    if (resourcePanel || !ui) {
        return;
    }
    ResourceRequirementsPanel& panel = ui->ShowPanel<ResourceRequirementsPanel>(true);
    resourcePanel.Reset(&panel);
    panel.Initialize(m_model.Objective(), m_model.Remain());
    if (engine::Transform* point = uiPoint.Get()) {
        panel.TrackTransform(point, Corvane::UpdateMode::FixedUpdate);
    }
    // The callbacks capture a handle instead of `this`, because the panel can outlive the area;
    // once the area is gone they do nothing.
    engine::Ref<BuildingArea> self(this);
    // Both subscriptions are tied to the panel, not the area, so a panel opened on a later entry
    // starts with its own pair and the old ones don't pile up.
    panel.AnyPaidEvent()
        .Subscribe([self](std::int32_t) {
            if (BuildingArea* area = self.Get()) {
                area->AnyPaid();
            }
        })
        .AddTo(panel);
    panel.AllBeenPaidEvent()
        .Subscribe([self] {
            if (BuildingArea* area = self.Get()) {
                area->AllBeenPaid();
            }
        })
        .AddTo(panel);
}

void BuildingArea::OnPlayerExit(PlayerController& player) {
    (void)player;
    HidePanel(true);
}

void BuildingArea::AnyPaid() {
    Save();
}

// `BuildVisuals` throws when a needed reference is missing, and running it first means such a site
// is neither marked as built nor saved. `Save` comes last so that the record includes the result
// of `Build`.
void BuildingArea::AllBeenPaid() {
    BuildVisuals();
    m_model.Build();
    Save();
}

void BuildingArea::HidePanel(bool animate) {
    ResourceRequirementsPanel* panel = resourcePanel.Get();
    // The handle is dropped before the UI is asked to hide anything, so calling this again is
    // harmless and the next entry can open a fresh panel even while the old one is animating out.
    resourcePanel.Reset();
    Corvane::UIController* ui = m_uiController.Get();
    // A panel the controller no longer holds, or is already removing, must not be hidden a second
    // time.
    if (panel && ui && ui->Contains(*panel) && !panel->IsRemoving()) {
        ui->HideInstantiatedPanel(*panel, animate);
    }
}

// Shared by a fresh build and a restored one. The panel, collider and placeholder are dealt with
// before the early return, so a site whose building is no longer wanted still looks finished and
// takes no more entries through its collider.
void BuildingArea::BuildVisuals() {
    HidePanel(true);
    if (engine::Collider* collider = m_collider.Get()) {
        collider->SetEnabled(false);
    }
    if (engine::SceneObject* placeholder = m_placeholderObject.Get()) {
        placeholder->SetActive(false);
    }
    if (!m_model.NeedToInstantiate()) {
        return;
    }
    PlayDust();
    const engine::ObjectTemplate* prefab = buildingPrefab.Get();
    engine::Container* container = m_container.Get();
    engine::Transform* place = buildingPlace.Get();
    if (!prefab || !container || !place) {
        throw std::logic_error("BuildingArea on '" + GetObject().Name() +
                               "' needs a building template, a container and a building place");
    }
    engine::SceneObject& building = engine::Instantiate(*prefab, *container, GetScene(), &place->GetObject(),
                                                        place->Position(), place->Rotation());
    m_building.Reset(&building);
    engine::Transform& transform = building.GetTransform();
    // The template's scale has to be read before it is zeroed, or the tween would run from 0 to 0.
    // A building authored at scale 2 drops to 0 and grows back to 2 in half a second.
    const glm::vec3 fullScale = transform.LocalScale();
    transform.SetLocalScale(glm::vec3(0.0f));
    engine::Tweens::Scale(transform, fullScale, BuildingGrowSeconds);
    WatchLoot(building);
}

// Does nothing for a building without loot, or with loot that does not ask to be saved.
void BuildingArea::WatchLoot(engine::SceneObject& building) {
    ISpawnableLoot* loot = building.GetComponentInChildren<ISpawnableLoot>(true);
    if (!loot || !loot->NeedToSave()) {
        return;
    }
    engine::Ref<BuildingArea> self(this);
    // Shared through a pointer so that every copy of the callback sees the same flag: after the
    // first `Looted`, a second one returns early.
    auto noted = std::make_shared<bool>(false);
    loot->CurrentState()
        .Subscribe([self, noted](const ISpawnableLoot::State& state) {
            BuildingArea* area = self.Get();
            if (*noted || state != ISpawnableLoot::State::Looted || !area) {
                return;
            }
            *noted = true;
            // From here on `BuildVisuals` stops at its `NeedToInstantiate` check for this model,
            // so no new building is raised.
            area->m_model.SetNeedToInstantiate(false);
        })
        .AddTo(building);
}

}  // namespace Quellar::Scripts
