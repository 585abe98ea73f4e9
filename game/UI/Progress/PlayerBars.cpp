// The saucer's bars in the HUD.
#include "game/UI/Progress/PlayerBars.h"

#include "engine/core/SceneObject.h"
#include "engine/di/Container.h"
#include "game/Player/IEnergyController.h"
#include "game/Player/IFightController.h"
#include "game/Player/PlayerController.h"
#include "game/Upgrades/UpgradeController.h"

namespace Quellar::Scripts {

namespace {

/// The saucer's controller: the container's own, else the spawned saucer's.
PlayerController* FindPlayer(engine::Container& container) {
    if (PlayerController* player = container.TryResolve<PlayerController>()) {
        return player;
    }
    // Reached when the container has no player of its own. Either link may be missing, and callers
    // then receive null and treat it as having no player.
    const UpgradeController* upgrades = container.TryResolve<UpgradeController>();
    return upgrades ? upgrades->Player() : nullptr;
}

// Asks the given container for `T` first and then the container of the player that `FindPlayer`
// returns, so a bar injected outside the saucer's container still finds a controller registered
// there. A missing link gives null, which the bars' `Initialize` methods answer by deactivating
// their object.
template <class T>
T* FindOnPlayer(engine::Container& container) {
    if (T* found = container.TryResolve<T>()) {
        return found;
    }
    PlayerController* player = FindPlayer(container);
    engine::Container* saucer = player ? player->Container() : nullptr;
    return saucer ? saucer->TryResolve<T>() : nullptr;
}

/// The counter sits below its bar, so its injection comes after the bar's: inject it now (once in its
/// life) so that it follows its value before the bar binds it.
void InjectFirst(const engine::Ref<engine::Container>& container, ResourceElement& element) {
    if (engine::Container* live = container.Get()) {
        live->InjectComponent(element);
    }
}

}  // namespace

// ---- EnergyBar ----

void EnergyBar::InjectDependencies(engine::Container& container) {
    Corvane::SetAnimator::InjectDependencies(container);
    // Kept for `Initialize`, which needs a container to inject the counter ahead of its normal
    // turn.
    m_container.Reset(&container);
    m_energyController.Reset(FindOnPlayer<IEnergyController>(container));
}

void EnergyBar::OnInjected() {
    Initialize(m_energyController.Get());
}

void EnergyBar::Initialize(IEnergyController* energy) {
    m_energyController.Reset(energy);
    const engine::Property<float>* current = energy ? energy->Energy() : nullptr;
    const engine::Property<float>* maximum = energy ? energy->MaxEnergy() : nullptr;
    // Both properties are needed, since the counter shows one over the other. `m_initialized` is
    // still false on this path, so a later call with a complete controller can subscribe.
    if (!current || !maximum) {
        GetObject().SetActive(false);
        return;
    }
    // A second call must not subscribe again, or each change would run the update twice.
    if (m_initialized) {
        return;
    }
    m_initialized = true;
    // This has to come before the closing `OnEnergyUpdate`, which already writes the counter's
    // target and value.
    if (ResourceElement* element = m_energyElement.Get()) {
        InjectFirst(m_container, *element);
    }
    // The handler keeps a `Ref` and looks the bar up at each change, so it does nothing once the
    // bar can no longer be reached. The changed value is ignored because `OnEnergyUpdate` reads
    // both properties afresh, which lets one handler serve both.
    engine::Ref<EnergyBar> self(this);
    const auto update = [self](const float&) {
        if (EnergyBar* bar = self.Get()) {
            bar->OnEnergyUpdate();
        }
    };
    current->Subscribe(update).AddTo(*this);
    maximum->Subscribe(update).AddTo(*this);
    // Draws the state at set-up directly, without relying on a first change to arrive.
    OnEnergyUpdate();
}

// Reads everything through the stored controller, so it can run at any time after set-up. The
// image and the counter are handled separately: a bar with only one of them still updates that
// one.
void EnergyBar::OnEnergyUpdate() {
    const IEnergyController* energy = m_energyController.Get();
    const engine::Property<float>* current = energy ? energy->Energy() : nullptr;
    const engine::Property<float>* maximum = energy ? energy->MaxEnergy() : nullptr;
    if (!current || !maximum) {
        return;
    }
    if (engine::UiImage* image = m_progressImage.Get()) {
        image->SetColor(m_energyGradient.Evaluate(energy->Progress()));
    }
    if (ResourceElement* element = m_energyElement.Get()) {
        // The target goes in before the value, so the value is written against the maximum it
        // belongs to. With a maximum raised from 100 to 120 and an energy of 80, the counter gets
        // 120 first and then 80.
        element->SetTarget(maximum->Value());
        element->OnValueUpdate(current->Value());
    }
}

// ---- FightBar ----

void FightBar::OnCreated() {
    Corvane::SetAnimator::OnCreated();
    HideImmediately(nullptr);
    // `Show` acts only from `Hidden` or `WaitingToHide`, so starting in `Hidden` is what lets the
    // first fight bring the bar up.
    SetState(Corvane::AnimatorState::Hidden);
}

void FightBar::InjectDependencies(engine::Container& container) {
    Corvane::SetAnimator::InjectDependencies(container);
    m_playerController.Reset(FindPlayer(container));
    m_fightController.Reset(FindOnPlayer<IFightController>(container));
}

void FightBar::OnInjected() {
    Initialize(m_playerController.Get(), m_fightController.Get());
}

void FightBar::Initialize(PlayerController* player, IFightController* fight) {
    m_playerController.Reset(player);
    m_fightController.Reset(fight);
    // The weapon is asked for here at set-up and not again on state changes or in `OnUpdate`.
    if (!player || !fight || !fight->HasWeapon()) {
        GetObject().SetActive(false);
        return;
    }
    if (m_initialized) {
        return;
    }
    m_initialized = true;
    engine::Ref<FightBar> self(this);
    // The state passed with the event is ignored; `OnPlayerStateChanged` reads the player's
    // current state instead. `m_initialized` keeps this to one subscription.
    player->OnStateChanged
        .Subscribe([self](PlayerController&, State) {
            if (FightBar* bar = self.Get()) {
                bar->OnPlayerStateChanged();
            }
        })
        .AddTo(*this);
}

// Runs on every state change, including those that leave the `Fight` flag as it was; the state
// checks in `Show` and `Hide` absorb such repeats. `HasFlags` tests the flag within the state, so
// other flags may be set beside it. A player that is gone counts as not fighting.
void FightBar::OnPlayerStateChanged() {
    const PlayerController* player = m_playerController.Get();
    if (player && HasFlags(player->CurrentState(), State::Fight)) {
        Show(nullptr, 0.0f);
    } else {
        Hide(nullptr, 0.0f);
    }
}

// When the bar is already `Showed` or `WaitingToShow`, the base is not called, so a running show
// is not restarted and the callback is not passed on. The element is returned in both cases, so
// callers can chain on it.
Corvane::AnimatorElement& FightBar::Show(Corvane::Action callback, float showDelay) {
    const Corvane::AnimatorState state = Context().State;
    if (state == Corvane::AnimatorState::WaitingToHide || state == Corvane::AnimatorState::Hidden) {
        Corvane::SetAnimator::Show(std::move(callback), showDelay);
    }
    return *this;
}

// The mirror of `Show`: a bar that is `Hidden` or `WaitingToHide` is left alone, and the callback
// is then not passed on either.
Corvane::AnimatorElement& FightBar::Hide(Corvane::Action callback, float hideDelay) {
    const Corvane::AnimatorState state = Context().State;
    if (state == Corvane::AnimatorState::WaitingToShow || state == Corvane::AnimatorState::Showed) {
        Corvane::SetAnimator::Hide(std::move(callback), hideDelay);
    }
    return *this;
}

void FightBar::OnUpdate() {
    // Only the settled state is updated, so the reload bar keeps its last progress while the panel
    // is waiting to show or hide.
    if (Context().State != Corvane::AnimatorState::Showed) {
        return;
    }
    const IFightController* fight = m_fightController.Get();
    ProgressBar* bar = m_reloadProgress.Get();
    if (fight && bar) {
        bar->SetProgress(fight->ReloadProgress());
    }
}

// ---- HPBar ----

void HPBar::InjectDependencies(engine::Container& container) {
    Corvane::SetAnimator::InjectDependencies(container);
    m_container.Reset(&container);
    m_fightController.Reset(FindOnPlayer<IFightController>(container));
}

void HPBar::OnInjected() {
    Initialize(m_fightController.Get());
}

void HPBar::Initialize(IFightController* fight) {
    m_fightController.Reset(fight);
    Corvane::IGameResource<std::int32_t>* health = fight ? fight->HealthResource() : nullptr;
    ResourceElement* element = m_resourceElement.Get();
    // A missing counter deactivates the object just as a missing health does, because the bar has
    // nothing else to draw.
    if (!health || !element) {
        GetObject().SetActive(false);
        return;
    }
    // The counter must have its own dependencies before it is bound to the health in the next
    // step.
    InjectFirst(m_container, *element);
    element->SetupWithResourceInt(*health);
    // The amount is read once, so the target does not follow later changes. With 100 at set-up, a
    // drop to 70 leaves the target at 100.
    element->SetTarget(static_cast<float>(health->Amount()));
}

}  // namespace Quellar::Scripts
