// The saucer's bars in the HUD: its energy, its weapon's reload while fighting, and its health.
#pragma once

#include "engine/base/Gradient.h"
#include "engine/base/Object.h"
#include "engine/ui/UiImage.h"
#include "framework/Animators/SetAnimator.h"
#include "game/Player/PlayerState.h"
#include "game/UI/Resources/ProgressBar.h"
#include "game/UI/Resources/ResourceElement.h"

namespace Quellar::Scripts {

class IEnergyController;
class IFightController;
class PlayerController;

/// Follows the energy controller's energy and maximum (each change of either, and once at set-up): the
/// progress image takes `m_energyGradient` at the controller's `Progress`, the counter's target becomes
/// the maximum and it writes the energy at once, without scrolling. Inactive when no energy controller
/// publishes its energy.
class EnergyBar : public Corvane::SetAnimator {
public:
    void Initialize(IEnergyController* energy);
    void OnEnergyUpdate();

    void InjectDependencies(engine::Container& container) override;
    void OnInjected() override;

    template <class V>
    void VisitFields(V& v) {
        Corvane::SetAnimator::VisitFields(v);
        v("m_energyElement", m_energyElement);
        v("m_energyGradient", m_energyGradient);
        v("m_progressImage", m_progressImage);
    }

private:
    engine::Ref<ResourceElement> m_energyElement;
    engine::Gradient m_energyGradient;
    engine::Ref<engine::UiImage> m_progressImage;
    engine::Ref<IEnergyController> m_energyController;
    engine::Ref<engine::Container> m_container;
    bool m_initialized = false;
};

/// Hidden from creation; shown while the saucer's `Fight` flag is set, hidden otherwise. A show acts only
/// from `WaitingToHide` or `Hidden`, a hide only from `WaitingToShow` or `Showed`. While shown, the reload
/// bar follows the weapon's reload every frame. Inactive when no fight controller has a weapon.
class FightBar : public Corvane::SetAnimator {
public:
    void Initialize(PlayerController* player, IFightController* fight);

    Corvane::AnimatorElement& Show(Corvane::Action callback, float showDelay) override;
    Corvane::AnimatorElement& Hide(Corvane::Action callback, float hideDelay) override;

    void InjectDependencies(engine::Container& container) override;
    void OnInjected() override;
    void OnCreated() override;
    void OnUpdate() override;

    template <class V>
    void VisitFields(V& v) {
        Corvane::SetAnimator::VisitFields(v);
        v("m_reloadProgress", m_reloadProgress);
    }

private:
    void OnPlayerStateChanged();

    engine::Ref<ProgressBar> m_reloadProgress;
    engine::Ref<PlayerController> m_playerController;
    engine::Ref<IFightController> m_fightController;
    bool m_initialized = false;
};

/// The health counter: bound to the fight controller's health, its target the health at set-up, so it
/// shows current over initial health. Inactive when no fight controller publishes a health.
class HPBar : public Corvane::SetAnimator {
public:
    void Initialize(IFightController* fight);

    void InjectDependencies(engine::Container& container) override;
    void OnInjected() override;

    template <class V>
    void VisitFields(V& v) {
        Corvane::SetAnimator::VisitFields(v);
        v("m_resourceElement", m_resourceElement);
    }

private:
    engine::Ref<ResourceElement> m_resourceElement;
    engine::Ref<IFightController> m_fightController;
    engine::Ref<engine::Container> m_container;
};

}  // namespace Quellar::Scripts
