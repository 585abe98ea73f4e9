// The saucer's central component: state flags, sinking, triggers, the follow camera and its HUD panel.
#include "game/Player/PlayerController.h"

#include <climits>
#include <cmath>

#include "engine/anim/CameraRig.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/base/Convert.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/di/SignalBus.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "framework/GameResources/IntGameResource.h"
#include "framework/UI/UIController.h"
#include "game/Controllers/GameEvent.h"
#include "game/Controllers/SignalController.h"
#include "game/GameResources/GameResourcesController.h"
#include "game/Levels/LevelsConfig.h"
#include "game/Player/IControlable.h"
#include "game/Player/IEnergyController.h"
#include "game/Player/IFightController.h"
#include "game/Player/IMoveAnimations.h"
#include "game/Player/PlayerConfig.h"
#include "game/Player/PlayerLevelController.h"
#include "game/Player/ResourcesStashController.h"
#include "game/Tasks/TaskObjectiveContext.h"
#include "game/UI/PlayerPanel.h"
#include "game/UI/TextValueScroller.h"
#include "game/Upgrades/PlayerData.h"
#include "game/Upgrades/UpgradeController.h"

namespace Quellar::Scripts {

namespace {

/// A capacity from a parameter value, bounded to the int range: an infinite or huge capacity is the
/// largest one (not the "unrepresentable" least int a bare conversion gives, which would read as full
/// forever), a hugely negative one the least, and NaN none at all.
std::int32_t CapacityFrom(float value, bool roundUp) {
    // Must come first: NaN fails both bound checks below and would reach the cast, which is
    // undefined for it.
    if (std::isnan(value)) {
        return 0;
    }
    // Double holds every 32-bit integer exactly, which float does not, so the comparisons with the
    // bounds are exact. A value of 10.2 gives 11 when rounded up and 10 when truncated.
    const double whole =
        roundUp ? std::ceil(static_cast<double>(value)) : std::trunc(static_cast<double>(value));
    if (whole >= static_cast<double>(INT32_MAX)) {
        return INT32_MAX;
    }
    if (whole <= static_cast<double>(INT32_MIN)) {
        return INT32_MIN;
    }
    return static_cast<std::int32_t>(whole);
}

// Returns the first record of that type, or null when the parameter is not among the current ones;
// callers then leave their value alone.
const CurrentUpgradeInfo* FindInfo(const UpgradeController& upgrades, Parameter parameter) {
    for (const CurrentUpgradeInfo& info : upgrades.ParameterInfos()) {
        if (info.Context.Type == parameter) {
            return &info;
        }
    }
    return nullptr;
}

}  // namespace

PlayerController::PlayerController() = default;
PlayerController::~PlayerController() = default;

// LoadCamera reads the camera parent and target at the moment it builds the rig, so set them
// before Initialize. A later change shows only at the next camera load.
void PlayerController::SetPoints(engine::SceneObject* uiPoint, engine::SceneObject* cameraParent,
                                 engine::SceneObject* cameraTarget) {
    m_uiPoint.Reset(uiPoint);
    m_mainCameraParent.Reset(cameraParent);
    m_cameraTarget.Reset(cameraTarget);
}

// Every part is optional: TryResolve may leave a reference empty, and each use checks for that.
// The container itself is kept because the saved data, the camera instance and the panel are
// resolved through it later.
void PlayerController::InjectDependencies(engine::Container& container) {
    BaseController::InjectDependencies(container);
    m_diContainer.Reset(&container);
    m_playerConfig.Reset(container.TryResolve<PlayerConfig>());
    m_uiController.Reset(container.TryResolve<Corvane::UIController>());
    // Cleared first so that a repeated injection does not list a control twice and call it twice
    // per control change.
    m_controls.clear();
    for (IControlable* control : container.ResolveAll<IControlable>()) {
        m_controls.emplace_back(control);
    }
    m_spiral.Reset(container.TryResolve<SpiralController>());
    m_stashController.Reset(container.TryResolve<ResourcesStashController>());
    m_fightController.Reset(container.TryResolve<IFightController>());
    m_energyController.Reset(container.TryResolve<IEnergyController>());
    m_playerLevelController.Reset(container.TryResolve<Scripts::PlayerLevelController>());
    m_moveAnimations.Reset(container.TryResolve<IMoveAnimations>());
    m_signalController.Reset(container.TryResolve<SignalController>());
    m_gameResourcesController.Reset(container.TryResolve<GameResourcesController>());
    m_upgradeController.Reset(container.TryResolve<Scripts::UpgradeController>());
    m_levelCameraConfig.Reset(container.TryResolve<LevelCameraConfig>());
}

void PlayerController::Initialize() {
    BaseController::Initialize();
    // SetState replaces the whole set of flags, so anything set earlier, such as Full, is dropped
    // here.
    SetState(State::Fly | State::Sink);
    // The camera comes before the upgrades: the move animations' set-up reads it.
    InitializeCamera(m_levelCameraConfig.Get());
    if (Scripts::UpgradeController* upgrades = m_upgradeController.Get()) {
        InitializeUpgrades(*upgrades);
    }
}

// Resolved anew on each call instead of being cached; null before injection or when the container
// has no PlayerData.
PlayerData* PlayerController::Data() const {
    engine::Container* container = m_diContainer.Get();
    return container ? container->TryResolve<PlayerData>() : nullptr;
}

// ---- State ----

void PlayerController::ChangeState(State state) {
    // Every flag change comes through here. Setting the same flags again raises no event, and
    // m_state is stored before the event, so a subscriber reads the new state from the controller
    // and gets the old one as the argument.
    const State previous = m_state;
    if (previous == state) {
        return;
    }
    m_state = state;
    OnStateChanged.Invoke(*this, previous);
}

void PlayerController::SetState(State state) {
    ChangeState(state);
}
// Adds to the current flags, while SetState replaces them and ResetState removes. From Fly and
// Sink, adding Full gives all three, and resetting Sink then leaves Fly and Full.
void PlayerController::SetStateFlag(State flags) {
    ChangeState(m_state | flags);
}
void PlayerController::ResetState(State flags) {
    ChangeState(m_state & ~flags);
}

// ---- Capacity ----

bool PlayerController::CanSink() const {
    // The comparison is strict and ignores the weight of the next object: at 9.5 of 10 there is
    // still room, at 10 there is none. A capacity of zero is full even when the hold is empty.
    return m_occupiedCapacity < static_cast<float>(m_capacity.Value());
}

// Derives the Full flag from the capacity comparison, so it has to run again after either side of
// that comparison changes.
void PlayerController::UpdateCanSinkState() {
    if (CanSink()) {
        ResetFull();
    } else {
        SetFull();
    }
}

// ChangeState swallows a repeated flag, but the game event is sent on each call. Listeners to
// PlayerFull and PlayerNotFull can therefore hear the same one several times in a row.
void PlayerController::SetFull() {
    SetStateFlag(State::Full);
    if (SignalController* signals = m_signalController.Get()) {
        signals->SendGameEvent(GameEvent::PlayerFull);
    }
}

void PlayerController::ResetFull() {
    ResetState(State::Full);
    if (SignalController* signals = m_signalController.Get()) {
        signals->SendGameEvent(GameEvent::PlayerNotFull);
    }
}

std::int32_t PlayerController::RoundedOccupiedCapacity() const {
    return engine::RoundToInt(m_occupiedCapacity);
}

// Works from the rounded load, so it agrees with the whole number that RoundedOccupiedCapacity
// gives. A load of 7.6 in a capacity of 10 gives 0.8, and 12 is clamped to 1. At 9.6 it already
// reads 1 while CanSink still answers true.
float PlayerController::Progress() const {
    const std::int32_t capacity = m_capacity.Value();
    if (capacity <= 0) {
        return 1.0f;  // nothing fits: the hold reads as full (and `Full` is set), never 0/0
    }
    const float share = static_cast<float>(RoundedOccupiedCapacity()) / static_cast<float>(capacity);
    return std::clamp(share, 0.0f, 1.0f);
}

// Takes the current values first and subscribes afterwards, since the subscription is only used
// for later changes. The callback goes through a Ref and does nothing once the saucer is gone.
void PlayerController::InitializeUpgrades(Scripts::UpgradeController& upgrades) {
    m_upgradeController.Reset(&upgrades);
    UpdateContexts();
    engine::Ref<PlayerController> self(this);
    upgrades.Subscribe(
        [self](const CurrentUpgradeInfo& info) {
            if (PlayerController* player = self.Get()) {
                player->OnParameterUpgrade(info);
            }
        },
        *this);
}

void PlayerController::UpdateContexts() {
    const Scripts::UpgradeController* upgrades = m_upgradeController.Get();
    if (!upgrades) {
        return;
    }
    // A parameter this saucer level does not configure keeps its default.
    if (const CurrentUpgradeInfo* hp = FindInfo(*upgrades, Parameter::HP)) {
        // Replaces the whole resource object and destroys the previous one, so no pointer to the
        // old HP resource may be kept across this call.
        m_hpResource = std::make_unique<Corvane::IntGameResource>(engine::FloatToInt(hp->CurrentValue));
    }
    if (const CurrentUpgradeInfo* maxSink = FindInfo(*upgrades, Parameter::MaxSinkObjects)) {
        m_maxSinkObjects = engine::CeilToInt(maxSink->CurrentValue);
    }
    if (const CurrentUpgradeInfo* capacity = FindInfo(*upgrades, Parameter::Capacity)) {
        // Rounds up here, whereas OnParameterUpgrade drops the fraction: 10.5 gives 11 here and 10
        // there.
        m_capacity.SetValue(CapacityFrom(capacity->CurrentValue, true));
    }
}

// Capacity and MaxSinkObjects are the parameters applied here; the rest pass through untouched.
// For Capacity the order matters: the value is stored, then Full is derived from it, and only then
// is OnWeightChanged raised, so subscribers see both up to date.
void PlayerController::OnParameterUpgrade(const CurrentUpgradeInfo& info) {
    switch (info.Context.Type) {
        case Parameter::Capacity:
            m_capacity.SetValue(CapacityFrom(info.CurrentValue, false));
            UpdateCanSinkState();
            OnWeightChanged.Invoke(*this);
            break;
        case Parameter::MaxSinkObjects:
            m_maxSinkObjects = engine::CeilToInt(info.CurrentValue);
            break;
        default:
            break;
    }
}

// ---- Sinking ----

void PlayerController::SinkSteps(const DestroyableObjectContext& context) {
    // The bookkeeping shared by Sink and ForceSink: the weight event, experience, the resource
    // stash and the task signal. It does not check whether there is room; that is up to the
    // caller.
    OnWeightChanged.Invoke(*this);
    IncreaseXP(context);
    if (ResourcesStashController* stash = m_stashController.Get()) {
        stash->AddToStash(context);
    }
    SignalController* signals = m_signalController.Get();
    if (engine::SignalBus* bus = signals ? signals->SignalBus() : nullptr) {
        TaskEventSignal signal;
        signal.Context.Type = ObjectiveType::Collect;
        signal.Context.EntityGroup = context.EntityGroup;
        signal.Context.EntityID = context.EntityID;
        // A collect task advances by the object's weight, not by one per object: sinking something
        // of weight 3 reports 3.
        signal.Context.Amount = context.Weight;
        signal.Context.ProgressSettings = ProgressSettings{};
        bus->Fire(signal);
    }
}

// The availability check comes before any bookkeeping, so a false result means nothing was
// credited and the caller may try again. Without a spiral the object is still credited and the
// result is true; there is just no ride.
bool PlayerController::Sink(engine::Transform& target, const DestroyableObjectContext& context) {
    if (!AvailableToSink()) {
        return false;
    }
    SinkSteps(context);
    if (SpiralController* spiral = m_spiral.Get()) {
        // The engine has no level-of-detail groups: a mesh rides from where it was caught, anything
        // else from the bottom of its path.
        if (auto* mesh = target.GetObject().GetComponent<engine::MeshRenderer>()) {
            spiral->AddMesh(*mesh, context);
        } else {
            spiral->AddTransform(target, context);
        }
    }
    return true;
}

// Skips the availability check, so it credits the object even when Sink would refuse it, and puts
// it straight into the spiral's stash instead of starting a ride.
void PlayerController::ForceSink(engine::Transform& target, const DestroyableObjectContext& context) {
    SinkSteps(context);
    if (SpiralController* spiral = m_spiral.Get()) {
        spiral->PushToStash(target, context);
    }
}

// No configuration counts the same as ReceiveXP being off. The amount is added without a save,
// because OnStarted switches autosave off for XP; OnXPHide saves when the panel's scroller hides.
void PlayerController::IncreaseXP(const DestroyableObjectContext& context) {
    const PlayerConfig* config = m_playerConfig.Get();
    if (!config || !config->PlayerCtx().ReceiveXP) {
        return;
    }
    if (GameResourcesController* resources = m_gameResourcesController.Get()) {
        resources->GetResource(CurrencyType::XP).Add(context.XP);
    }
    PlayerPanel* panel = m_playerPanel.Get();
    if (TextValueScroller* scroller = panel ? panel->XPValueScroller() : nullptr) {
        scroller->Increase(static_cast<float>(context.XP));
    }
}

void PlayerController::ChangeWeight(float weight) {
    (void)weight;
    OnWeightChanged.Invoke(*this);
}

// The result is returned by value and has no empty form to hand back here, so a saucer without a
// spiral throws instead.
SpiralController::SpiralObject PlayerController::PopFromStash() {
    SpiralController* spiral = m_spiral.Get();
    if (!spiral) {
        throw std::out_of_range("PlayerController::PopFromStash: the saucer has no spiral");
    }
    return spiral->PopFromStash();
}

// Carries over the spiral's contents and nothing else; flags, capacity and experience are not
// copied. The last comparison keeps a spiral from being copied onto itself when both controllers
// share one.
void PlayerController::CopyFrom(PlayerController& old) {
    SpiralController* spiral = m_spiral.Get();
    SpiralController* oldSpiral = old.Spiral();
    if (spiral && oldSpiral && spiral != oldSpiral) {
        spiral->CopyFrom(*oldSpiral);
    }
}

// ---- Control ----

void PlayerController::SetControlState(bool state) {
    // Tells every live control in the order the container resolved them. No count is kept, so a
    // single call with true gives control back however many calls with false came before it.
    for (const engine::Ref<IControlable>& ref : m_controls) {
        if (IControlable* control = ref.Get()) {
            if (state) {
                control->GiveControl();
            } else {
                control->TakeControl();
            }
        }
    }
}

// Control stays away after the jump ends, and also when there are no move animations;
// ReturnFromPoint is the counterpart that gives it back. The point is held by reference, so it
// must still exist when the coroutine uses it.
engine::Task<void> PlayerController::GoToPoint(engine::Transform& point,
                                               std::optional<glm::vec3> finalScale) {
    SetControlState(false);
    IMoveAnimations* animations = m_moveAnimations.Get();
    if (!animations) {
        co_return;
    }
    co_await engine::WhileAlive(*this, animations->JumpToPoint(GetObject(), point, finalScale));
}

engine::Task<void> PlayerController::ReturnFromPoint() {
    if (IMoveAnimations* animations = m_moveAnimations.Get()) {
        co_await engine::WhileAlive(*this, animations->ReturnFromPoint(GetObject()));
    }
    // Given back only after the return animation has been awaited, so the controls do not act on
    // the saucer while it is still being moved. Without animations this happens at once.
    SetControlState(true);
}

// ---- Panel ----

void PlayerController::OnStarted() {
    Corvane::UIController* ui = m_uiController.Get();
    // The panel is optional: without its prefab m_playerPanel stays empty, and the status text and
    // position calls below do nothing.
    if (ui && ui->HasPrefab<PlayerPanel>()) {
        PlayerPanel& panel = ui->ShowPanel<PlayerPanel>(true, nullptr, 0, m_diContainer.Get());
        m_playerPanel.Reset(&panel);
        if (TextValueScroller* scroller = panel.XPValueScroller()) {
            engine::Ref<PlayerController> self(this);
            scroller->OnHide
                .Subscribe([self](TextValueScroller&) {
                    if (PlayerController* player = self.Get()) {
                        player->OnXPHide();
                    }
                })
                .AddTo(*this);
        }
    }
    if (GameResourcesController* resources = m_gameResourcesController.Get()) {
        // XP changes with each sunk object, so saving on every change would write far too often;
        // OnXPHide does it once the scroller hides.
        resources->SetAutosave(CurrencyType::XP, false);
    }
}

void PlayerController::OnXPHide() {
    if (GameResourcesController* resources = m_gameResourcesController.Get()) {
        resources->Save();
    }
}

void PlayerController::SetStatusText(const std::string& text) {
    if (PlayerPanel* panel = m_playerPanel.Get()) {
        panel->SetStatusText(text);
    }
}

void PlayerController::SetStatusTextOnTime(const std::string& text, float seconds) {
    if (PlayerPanel* panel = m_playerPanel.Get()) {
        panel->SetStatusTextOnTime(text, seconds);
    }
}

void PlayerController::UpdatePlayerPanel() {
    if (PlayerPanel* panel = m_playerPanel.Get()) {
        panel->UpdatePosition();
    }
}

// Contains and IsRemoving keep a panel that the UI no longer holds, or that is already leaving,
// from being hidden a second time.
void PlayerController::TryHidePanel() {
    PlayerPanel* panel = m_playerPanel.Get();
    Corvane::UIController* ui = m_uiController.Get();
    if (panel && ui && ui->Contains(*panel) && !panel->IsRemoving()) {
        ui->HideInstantiatedPanel(*panel, true);
    }
}

void PlayerController::OnDestroyed() {
    // The panel sits on the scene's canvas, outside the saucer's tree.
    PlayerPanel* panel = m_playerPanel.Get();
    // Uses the same guards as TryHidePanel, since the panel may have been hidden before the saucer
    // is destroyed.
    Corvane::UIController* ui = m_uiController.Get();
    if (panel && ui && ui->Contains(*panel) && !panel->IsRemoving()) {
        ui->HideInstantiatedPanel(*panel, false);
    }
}

// ---- Enemies ----

void PlayerController::OnEnemyEnter(engine::Component& enemy) {
    if (IFightController* fight = m_fightController.Get()) {
        fight->OnEnemyEnter(enemy);
    }
}

void PlayerController::OnEnemyExit(engine::Component& enemy) {
    if (IFightController* fight = m_fightController.Get()) {
        fight->OnEnemyExit(enemy);
    }
}

// ---- Triggers ----

void PlayerController::ForwardTrigger(engine::Collider& other,
                                      void (ITriggerOnPlayer::*hook)(PlayerController&)) {
    // The three trigger callbacks differ only in the hook they pass. The area component is looked
    // up on the collider's own object, so a collider on a child of the area does not trigger it.
    if (ITriggerOnPlayer* area = other.GetObject().GetComponent<ITriggerOnPlayer>()) {
        (area->*hook)(*this);
    }
}

void PlayerController::OnTriggerEnter(engine::Collider& other) {
    ForwardTrigger(other, &ITriggerOnPlayer::OnPlayerEnter);
}
void PlayerController::OnTriggerStay(engine::Collider& other) {
    ForwardTrigger(other, &ITriggerOnPlayer::OnPlayerStay);
}
void PlayerController::OnTriggerExit(engine::Collider& other) {
    ForwardTrigger(other, &ITriggerOnPlayer::OnPlayerExit);
}

// ---- Camera ----

void PlayerController::InitializeCamera(const LevelCameraConfig* config) {
    const engine::ObjectTemplate* camera = nullptr;
    // The level's camera wins only if the call reports an override and also fills in a template;
    // in every other case the saucer's own prefab is used.
    if (config && config->GetOverrideCamera(camera) && camera) {
        LoadCamera(*camera);
    } else {
        LoadDefaultCamera();
    }
}

// Without a configuration or prefab LoadCamera is not called, so a camera already in place stays.
void PlayerController::LoadDefaultCamera() {
    const PlayerConfig* config = m_playerConfig.Get();
    const engine::ObjectTemplate* camera = config ? config->PlayerCtx().CameraPrefab.Get() : nullptr;
    if (camera) {
        LoadCamera(*camera);
    }
}

void PlayerController::LoadCamera(const engine::ObjectTemplate& prefab) {
    // The whole instance goes, not only the rig's own object, so swaps leave nothing behind.
    if (engine::SceneObject* old = m_cameraInstance.Get()) {
        // Destroying the instance root takes the rig with it. The other branch covers a rig that
        // is known without a recorded instance.
        old->Destroy();
    } else if (engine::CameraRig* rig = m_virtualCamera.Get()) {
        rig->GetObject().Destroy();
    }
    // Both are cleared before the container check, so an early return leaves no reference to the
    // destroyed camera.
    m_virtualCamera.Reset();
    m_cameraInstance.Reset();
    engine::Container* container = m_diContainer.Get();
    if (!container) {
        return;
    }
    engine::SceneObject* parent = m_mainCameraParent.Get();
    engine::SceneObject& root =
        engine::Instantiate(prefab, *container, GetScene(), parent ? parent : &GetObject());
    // Recorded before the rig is looked for, so that an instance without a rig is still removed by
    // the next load.
    m_cameraInstance.Reset(&root);
    engine::CameraRig* rig = root.GetComponentInChildren<engine::CameraRig>(true);
    m_virtualCamera.Reset(rig);
    if (!rig) {
        return;
    }
    engine::SceneObject* target = m_cameraTarget.Get();
    // The rig follows and looks at the same transform: the camera target if one was set, otherwise
    // the saucer itself.
    engine::Transform* follow = target ? &target->GetTransform() : &GetTransform();
    rig->SetFollow(follow);
    rig->SetLookAt(follow);
}

}  // namespace Quellar::Scripts
