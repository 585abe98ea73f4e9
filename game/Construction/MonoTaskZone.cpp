// The rocket zone.
#include "game/Construction/MonoTaskZone.h"

#include <algorithm>
#include <cmath>

#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "engine/tween/Tweens.h"
#include "framework/UI/UIController.h"
#include "game/Construction/ConstructionTaskController.h"
#include "game/Entities/EntitiesDatabase.h"
#include "game/Levels/LevelsController.h"
#include "game/Tasks/TaskObjectiveContext.h"
#include "game/UI/Construction/ResourceRequirementsPanel.h"
#include "game/UI/OneButtonPanel.h"

namespace Quellar::Scripts {

namespace {
/// Seconds a rocket model takes to shrink away or grow in.
constexpr float ModelSwapSeconds = 0.25f;
}  // namespace

// Charges the player for a rocket's construction steps and swaps its model as steps are finished.
// The construction controller and config must arrive through injection, which ends in Initialize.
// Entering the zone opens either the requirements panel or, once the rocket is built, the button
// that completes the level. The panel's payment events come back to AnyPaid, which reports and
// saves, and to AllBeenPaid, which moves the shared construction model on and then refreshes panel
// and model. At most one panel of each kind is tracked, and leaving or destroying the zone hides
// both.
MonoTaskZone& MonoTaskZone::SetParts(engine::Transform* uiPoint, engine::ParticleSystem* dust,
                                     Corvane::AnimatorElement* placeholder,
                                     std::vector<engine::SceneObject*> models) {
    m_uiPoint.Reset(uiPoint);
    m_particleDust.Reset(dust);
    m_placeholderAnimator.Reset(placeholder);
    steps.assign(models.begin(), models.end());
    return *this;
}

// Only the construction controller and config are mandatory and throw when absent. The other
// services may be missing, and each use checks for that. Initialize runs last because it already
// reads the controller's step to pick a model.
void MonoTaskZone::InjectDependencies(engine::Container& container) {
    Component::InjectDependencies(container);
    m_uiController.Reset(container.TryResolve<Corvane::UIController>());
    m_container.Reset(&container);
    m_levelsController.Reset(container.TryResolve<LevelsController>());
    m_bus = ResolveSignalBus(container);
    m_entitiesDatabase.Reset(container.TryResolve<EntitiesDatabase>());
    ConstructionTaskController* controller = container.TryResolve<ConstructionTaskController>();
    const ConstructionTaskConfig* config = container.TryResolve<ConstructionTaskConfig>();
    if (!controller || !config) {
        throw std::logic_error("MonoTaskZone on '" + GetObject().Name() +
                               "' needs the level's ConstructionTaskController and ConstructionTaskConfig");
    }
    Initialize(*controller, *config);
}

// The models must be set before this runs, since the ratio and the scale list are both built from
// them. With 3 models and 6 steps the ratio is 0.5, so a new model appears every second step.
void MonoTaskZone::Initialize(ConstructionTaskController& controller, const ConstructionTaskConfig& config) {
    m_constructionTaskController.Reset(&controller);
    m_constructionTaskConfig.Reset(&config);
    // A construction without steps is paid at once: it counts as one step, not as a division by zero.
    const std::size_t stepCount = std::max<std::size_t>(config.ConstructionStepList().size(), 1);
    progressConstruction = static_cast<float>(steps.size()) / static_cast<float>(stepCount);
    m_modelScales.clear();
    for (const engine::Ref<engine::SceneObject>& model : steps) {
        const engine::SceneObject* alive = model.Get();
        // A model that no longer exists still gets an entry, so that scale and model keep the same
        // index.
        m_modelScales.push_back(alive ? alive->GetTransform().LocalScale() : glm::vec3(1.0f));
    }
    // Comes after the scales are recorded, because a swap sets the incoming model's scale to zero.
    SwitchModel();
}

void MonoTaskZone::OnCreated() {
    if (Corvane::AnimatorElement* placeholder = m_placeholderAnimator.Get()) {
        placeholder->Show({}, 0.0f);
    }
}

void MonoTaskZone::OnDestroyed() {
    if (Corvane::AnimatorElement* placeholder = m_placeholderAnimator.Get()) {
        placeholder->Kill();
    }
    TryHidePanel();
}

// Returns a reference into the config's list, or to a static empty list when there is no config,
// controller or matching step, so the result never refers to a temporary. It follows the
// controller's step: read it again after the step has moved.
const std::vector<CurrencyWithAmount>& MonoTaskZone::CurrentStep() const {
    static const std::vector<CurrencyWithAmount> none;
    const ConstructionTaskConfig* config = m_constructionTaskConfig.Get();
    ConstructionTaskController* controller = m_constructionTaskController.Get();
    if (!config || !controller) {
        return none;
    }
    const std::int32_t step = controller->Step().Value();
    const std::vector<ConstructionStep>& list = config->ConstructionStepList();
    return step >= 0 && static_cast<std::size_t>(step) < list.size()
               ? list[static_cast<std::size_t>(step)].currencyWithAmounts
               : none;
}

void MonoTaskZone::OnPlayerEnter(PlayerController& player) {
    (void)player;
    OpenPanel();
}

void MonoTaskZone::OnPlayerExit(PlayerController& player) {
    (void)player;
    TryHidePanel();
}

void MonoTaskZone::OpenPanel() {
    ConstructionTaskController* controller = m_constructionTaskController.Get();
    if (!controller) {
        return;
    }
    if (controller->IsComplete()) {
        OpenButton();
    } else {
        OpenRequirements();
    }
}

void MonoTaskZone::OpenRequirements() {
    Corvane::UIController* ui = m_uiController.Get();
    ConstructionTaskController* controller = m_constructionTaskController.Get();
    // Entering again while the panel is still tracked must not open a second one.
    if (m_resourcePanel || !ui || !controller) {
        return;
    }
    // Nothing to pay (no steps, an empty one, or one paid in full before the zone could move on): the step
    // is done as soon as the saucer arrives. Each pass moves one step on or builds, so this ends.
    while (!controller->IsComplete() && (CurrentStep().empty() || controller->Model().NothingLeftToPay())) {
        AllBeenPaid();
    }
    // The loop above may have finished the rocket, and AllBeenPaid has then opened the button
    // itself, so no requirements panel is wanted.
    if (controller->IsComplete()) {
        return;
    }
    ResourceRequirementsPanel& panel =
        ui->ShowPanel<ResourceRequirementsPanel>(true, nullptr, 0, m_container.Get());
    m_resourcePanel.Reset(&panel);
    panel.Initialize(CurrentStep(), controller->RemainDictionary());
    panel.SetTitle("Fix the rocket!");
    if (engine::Transform* point = m_uiPoint.Get()) {
        panel.TrackTransform(point, Corvane::UpdateMode::FixedUpdate);
    }
    // The callbacks hold a reference that they check on each call, not a bare this, because the
    // panel can outlive the zone.
    engine::Ref<MonoTaskZone> self(this);
    panel.AllBeenPaidEvent()
        .Subscribe([self] {
            if (MonoTaskZone* zone = self.Get()) {
                zone->AllBeenPaid();
            }
        })
        .AddTo(panel);
    panel.AnyPaidEvent()
        .Subscribe([self](std::int32_t paid) {
            if (MonoTaskZone* zone = self.Get()) {
                zone->AnyPaid(paid);
            }
        })
        .AddTo(panel);
}

void MonoTaskZone::OpenButton() {
    Corvane::UIController* ui = m_uiController.Get();
    if (m_oneButtonPanel || !ui) {
        return;
    }
    OneButtonPanel& button = ui->ShowPanel<OneButtonPanel>(true);
    m_oneButtonPanel.Reset(&button);
    // Stays empty when there is no database or no image; the button is shown either way.
    std::optional<engine::Sprite> sprite;
    if (const EntitiesDatabase* entities = m_entitiesDatabase.Get()) {
        if (const engine::Sprite* image = entities->GetSprite(EntityGroup::Rocket, 0).GetImage()) {
            sprite = *image;
        }
    }
    button.Initialize("Next level!", sprite);
    if (engine::Transform* point = m_uiPoint.Get()) {
        button.TrackTransform(point, Corvane::UpdateMode::FixedUpdate);
    }
    engine::Ref<MonoTaskZone> self(this);
    button.ClickEvent()
        .Subscribe([self] {
            MonoTaskZone* zone = self.Get();
            if (!zone) {
                return;
            }
            if (LevelsController* levels = zone->m_levelsController.Get()) {
                levels->LevelComplete();
            }
            zone->TryHidePanel();
        })
        .AddTo(button);
}

// Works whether none, one or both panels are open, so it can be called repeatedly. Both references
// are cleared before anything is hidden, so the zone already counts as having no panel while the
// UI controller works. A panel that the controller no longer holds, or is already removing, is
// left alone.
void MonoTaskZone::TryHidePanel() {
    Corvane::UIController* ui = m_uiController.Get();
    ResourceRequirementsPanel* resources = m_resourcePanel.Get();
    OneButtonPanel* button = m_oneButtonPanel.Get();
    m_resourcePanel.Reset();
    m_oneButtonPanel.Reset();
    if (!ui) {
        return;
    }
    if (resources && ui->Contains(*resources) && !resources->IsRemoving()) {
        ui->HideInstantiatedPanel(*resources, true);
    }
    if (button && ui->Contains(*button) && !button->IsRemoving()) {
        ui->HideInstantiatedPanel(*button, true);
    }
}

// Reports a payment as a fraction of the whole step's price, summed over its currencies. For a
// step costing 60 of one currency and 40 of another, paying 25 reports 25 / 100 = 0.25, so the
// payments of one full step add up to 1. The sum is 64-bit so that several large prices can be
// added. Saving happens even when nothing is reported.
void MonoTaskZone::AnyPaid(std::int32_t paid) {
    std::int64_t sum = 0;
    for (const CurrencyWithAmount& cost : CurrentStep()) {
        sum += cost.Amount;
    }
    // A step that costs nothing has no share to report.
    const ConstructionTaskConfig* config = m_constructionTaskConfig.Get();
    if (sum != 0 && m_bus && config) {
        TaskEventSignal signal;
        signal.Context.Type = ObjectiveType::Fix;
        signal.Context.EntityGroup = EntityGroup::Rocket;
        signal.Context.EntityID = config->ID();
        signal.Context.Amount = static_cast<float>(paid) / static_cast<float>(sum);
        signal.Context.ProgressSettings = ProgressSettings{};
        m_bus->Fire(signal);
    }
    Save();
}

// Runs when the panel reports the step paid, and directly from OpenRequirements for steps with
// nothing to pay, when no panel exists yet.
void MonoTaskZone::AllBeenPaid() {
    ConstructionTaskController* controller = m_constructionTaskController.Get();
    if (!controller) {
        return;
    }
    ConstructionModel& model = controller->Model();
    if (model.CanSwitchToNextStep()) {
        model.NextStep();
        // The same panel is reused for the next step, so its subscriptions stay in place. It is
        // filled after NextStep, because both the price and the remaining amounts are read from
        // the step now current.
        if (ResourceRequirementsPanel* panel = m_resourcePanel.Get()) {
            panel->Element().Show({}, 0.0f);
            panel->Initialize(CurrentStep(), controller->RemainDictionary());
        }
    } else {
        model.Build();
        // Must come before OpenButton: it hides the button as well, and would close the one just
        // opened.
        TryHidePanel();
        OpenButton();
        StopPlaceholder();
        Save();
    }
    // Picks the model from the controller's step and completion, so it has to follow NextStep or
    // Build.
    SwitchModel();
}

void MonoTaskZone::StopPlaceholder() {
    if (Corvane::AnimatorElement* placeholder = m_placeholderAnimator.Get()) {
        placeholder->Kill();
        // The animator interface need not belong to a component, so the object is switched off
        // only when the cast succeeds.
        if (auto* component = dynamic_cast<engine::Component*>(placeholder)) {
            component->GetObject().SetActive(false);
        }
    }
}

// With 3 models and 6 steps (ratio 0.5), step 0 gives ceil(0) - 1 = -1, clamped to 0; step 3 gives
// ceil(1.5) - 1 = 1; the built rocket at step 5 counts 6 steps done and gives ceil(3) - 1 = 2, the
// last model.
std::int32_t MonoTaskZone::TargetModelIndex() const {
    const ConstructionTaskController* controller = m_constructionTaskController.Get();
    if (!controller || steps.empty()) {
        return 0;
    }
    const std::int32_t step = controller->Step().Value();
    // A built construction also counts the step it stands on as done; otherwise the last model
    // might not be reached.
    const std::int32_t done = controller->IsComplete() ? step + 1 : step;
    const auto index =
        static_cast<std::int32_t>(std::ceil(progressConstruction * static_cast<float>(done))) - 1;
    return std::clamp(index, 0, static_cast<std::int32_t>(steps.size()) - 1);
}

// The dust plays on every call, even when the model stays the same. The old model shrinks while
// the new one grows, both over the same time.
void MonoTaskZone::SwitchModel() {
    if (engine::ParticleSystem* dust = m_particleDust.Get()) {
        dust->Play();
    }
    if (steps.empty()) {
        return;
    }
    const std::int32_t target = TargetModelIndex();
    // Without this, one model would be told to shrink and grow at once.
    if (target == indexStepModel) {
        return;
    }
    if (engine::SceneObject* old = steps[static_cast<std::size_t>(indexStepModel)].Get()) {
        // The model may be destroyed before the tween ends, so the callback looks it up again. It
        // is switched off only then, to keep the shrinking visible.
        engine::Ref<engine::SceneObject> oldRef(old);
        engine::Tweens::Scale(old->GetTransform(), glm::vec3(0.0f), ModelSwapSeconds)
            .SetEase(engine::Ease::InBack)
            .OnComplete([oldRef] {
                if (engine::SceneObject* model = oldRef.Get()) {
                    model->SetActive(false);
                }
            });
    }
    // Changes at once, not when the tweens end, so a following call compares against the new
    // model.
    indexStepModel = target;
    if (engine::SceneObject* next = steps[static_cast<std::size_t>(target)].Get()) {
        engine::Ref<engine::SceneObject> nextRef(next);
        next->GetTransform().SetLocalScale(glm::vec3(0.0f));
        engine::Tweens::Scale(next->GetTransform(), m_modelScales[static_cast<std::size_t>(target)],
                              ModelSwapSeconds)
            .SetEase(engine::Ease::OutBack)
            .OnComplete([nextRef] {
                if (engine::SceneObject* model = nextRef.Get()) {
                    model->SetActive(true);
                }
            });
    }
}

void MonoTaskZone::Save() {
    if (ConstructionTaskController* controller = m_constructionTaskController.Get()) {
        controller->Save();
    }
}

}  // namespace Quellar::Scripts
