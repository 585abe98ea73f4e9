// One row of the upgrade shop.
#include "game/UI/Upgrades/UpgradeElement.h"

#include <cstddef>
#include <exception>

#include "engine/base/CompositeFormat.h"
#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "engine/di/Container.h"
#include "engine/ui/Button.h"
#include "framework/Animators/AnimatorsExtension.h"
#include "game/Controllers/AdsController.h"
#include "game/Upgrades/UpgradeController.h"

namespace Quellar::Scripts {

namespace {

// Paints one shop row from the upgrade controller's data and turns its clicks into upgrade steps.
// Initialize stores the controller and parameter that the rest relies on; UpdateInfo then fills
// the texts, icon and costs, and RefreshButtons picks the button to offer. A step comes either
// from Buy, which pays, or from ShowAd, whose reward calls Upgrade. Both ask the controller again
// before stepping, because the visible buttons may be out of date, and afterwards repaint the row
// and raise m_onUpgrade.
void ShowElement(const engine::Ref<Corvane::UIButton>& button, bool shown) {
    if (Corvane::UIButton* live = button.Get()) {
        Corvane::AnimatorsExtension::SetElementState(*live, shown, false);
    }
}

void SetInteractable(const engine::Ref<Corvane::UIButton>& button, bool interactable) {
    Corvane::UIButton* live = button.Get();
    if (engine::Button* engineButton = live ? live->Button() : nullptr) {
        engineButton->SetInteractable(interactable);
    }
}

}  // namespace

void UpgradeElement::InjectDependencies(engine::Container& container) {
    Corvane::SetAnimator::InjectDependencies(container);
    m_adsController.Reset(container.TryResolve<AdsController>());
}

void UpgradeElement::OnInjected() {
    Corvane::SetAnimator::OnInjected();
    InitializeAds(m_adsController.Get());
}

// Meant to run once per row, which OnInjected does: each call adds another click subscription, and
// two of them would request two ads for one click. ShowAd reads m_adsController at click time, so
// the binding is made even when there is no controller.
void UpgradeElement::InitializeAds(AdsController* adsController) {
    m_adsController.Reset(adsController);
    Corvane::UIButton* button = m_rewardButton.Get();
    engine::Button* engineButton = button ? button->Button() : nullptr;
    if (!engineButton) {
        return;
    }
    engineButton->ClickEvent()
        .Subscribe([self = engine::Ref<UpgradeElement>(this)] {
            if (UpgradeElement* row = self.Get()) {
                row->ShowAd();
            }
        })
        .AddTo(*this);
}

void UpgradeElement::ShowAd() {
    AdsController* ads = m_adsController.Get();
    if (!ads) {
        engine::WriteLog(engine::LogChannel::Warning,
                         "UpgradeElement: no ads in this game; the ad offers nothing");
        return;
    }
    // The reward may come after the shop has closed: the row is reached through its handle.
    ads->ShowRewardedAd([self = engine::Ref<UpgradeElement>(this)] {
        if (UpgradeElement* row = self.Get()) {
            row->Upgrade();
        }
    });
}

// The controller and m_type are stored before UpdateInfo, since RefreshButtons asks the controller
// about m_type and does not look at info.
void UpgradeElement::Initialize(UpgradeController& upgradeController, const CurrentUpgradeInfo& info) {
    m_upgradeController.Reset(&upgradeController);
    m_type = info.Context.Type;
    UpdateInfo(info);
    // A repeated call repaints the row but must not bind the button again, or one click would run
    // Buy twice.
    if (m_initialized) {
        return;
    }
    m_initialized = true;
    Corvane::UIButton* button = m_upgradeButton.Get();
    if (engine::Button* engineButton = button ? button->Button() : nullptr) {
        engineButton->ClickEvent()
            .Subscribe([self = engine::Ref<UpgradeElement>(this)] {
                if (UpgradeElement* row = self.Get()) {
                    row->Buy();
                }
            })
            .AddTo(*this);
    }
}

void UpgradeElement::ForceUpdateInfo() {
    if (const UpgradeController* upgrades = m_upgradeController.Get()) {
        UpdateInfo(upgrades->GetUpgradeParameterInfo(m_type));
    }
}

void UpgradeElement::SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* live = text.Get()) {
        live->SetText(value);
    }
}

// Texts, icon and costs come from info while the button states come from the controller, so the
// two agree only when info is the controller's current state.
void UpgradeElement::UpdateInfo(const CurrentUpgradeInfo& info) {
    if (engine::UiImage* icon = m_icon.Get()) {
        if (const engine::SpriteAsset* sprite = info.Context.Meta.Icon.Get()) {
            icon->SetSprite(sprite->GetSprite());
        }
    }
    SetText(m_nameText, info.Context.Meta.Name);
    try {
        // CurrentStep counts from 0: step 0 reads "Lv. 1" with the default format.
        SetText(m_levelText, engine::Format(levelTextFormat, info.CurrentStep + 1));
    } catch (const engine::FormatError& error) {
        engine::WriteLog(
            engine::LogChannel::Error,
            "UpgradeElement: the level format cannot show the step: " + std::string(error.what()));
    }
    // Done before the last-step branch, so that the hiding there has the final word on both
    // buttons.
    RefreshButtons();

    const std::size_t steps = info.Context.DataContext.size();
    // The comparison is signed because steps - 1 would wrap to a huge number for an empty ladder;
    // as it is, 0 - 1 gives -1 and step 0 counts as the last. With 5 steps, index 4 is the last
    // and index 3 still has a next one.
    if (static_cast<std::int64_t>(info.CurrentStep) >= static_cast<std::int64_t>(steps) - 1) {
        SetText(m_descriptionText, "");
        if (engine::SceneObject* optional = m_optionalElementsPanel.Get()) {
            optional->SetActive(false);
        }
        if (Corvane::UIButton* button = m_upgradeButton.Get()) {
            button->HideImmediately({});
        }
        // No step is left to grant either: the ad offer goes with the upgrade button.
        if (Corvane::UIButton* button = m_rewardButton.Get()) {
            button->HideImmediately({});
        }
        return;
    }
    try {
        SetText(m_descriptionText, info.FormattedDescription());
    } catch (const std::exception& error) {
        engine::WriteLog(engine::LogChannel::Error, "UpgradeElement: the description of " +
                                                        info.Context.Meta.Name +
                                                        " cannot be shown: " + error.what());
    }
    // The index is in range because the branch above returned for the last step: with 5 steps
    // CurrentStep is at most 3 here, and entry 4 holds the next price.
    const std::vector<CurrencyWithAmount>& price =
        info.Context.DataContext[static_cast<std::size_t>(info.CurrentStep) + 1].Price;
    if (price.empty()) {
        return;
    }
    if (CostElement* main = m_mainCostElement.Get()) {
        main->UpdateInfo(price[0]);
    }
    if (engine::SceneObject* optional = m_optionalElementsPanel.Get()) {
        optional->SetActive(price.size() > 1);
    }
    // All optional slots are switched off first, so none left from a longer price stays visible.
    for (const engine::Ref<CostElement>& element : m_costElementsOptional) {
        if (CostElement* live = element.Get()) {
            live->GetObject().SetActive(false);
        }
    }
    // The main element holds entry 0, so entry i goes to slot i - 1. With 3 currencies and 2
    // slots, entries 1 and 2 fill slots 0 and 1; the second bound keeps a longer price inside the
    // slot list.
    for (std::size_t i = 1; i < price.size() && i <= m_costElementsOptional.size(); ++i) {
        if (CostElement* live = m_costElementsOptional[i - 1].Get()) {
            live->UpdateInfo(price[i]);
            live->GetObject().SetActive(true);
        }
    }
}

void UpgradeElement::RefreshButtons() {
    const UpgradeController* upgrades = m_upgradeController.Get();
    if (!upgrades) {
        return;
    }
    const bool canUpgrade = upgrades->CanUpgradeParameter(m_type);
    if (upgrades->IsFullUpgraded(m_type)) {
        return;
    }
    // Filled in by IsLevelApproach and then shown through the mask, whether or not the level is
    // reached.
    std::int32_t level = 0;
    const bool levelReached = upgrades->IsLevelApproach(m_type, level);
    try {
        SetText(m_levelApproachText, engine::Format(m_levelApproachMask, level));
    } catch (const engine::FormatError& error) {
        engine::WriteLog(engine::LogChannel::Error, "UpgradeElement: the level mask cannot show the level: " +
                                                        std::string(error.what()));
    }
    if (Corvane::AnimatorElement* marker = m_levelNotApproachAnimator.Get()) {
        Corvane::AnimatorsExtension::SetElementState(*marker, !levelReached, false);
    }
    if (!levelReached) {
        return;
    }
    // The ladder's end and the level are ruled out by now, so canUpgrade alone picks one of the
    // two buttons: true gives the upgrade button and the active background, false the ad button
    // and the inactive one.
    ShowElement(m_upgradeButton, canUpgrade);
    SetInteractable(m_upgradeButton, canUpgrade);
    ShowElement(m_rewardButton, !canUpgrade);
    if (engine::UiImage* background = m_backgroundButton.Get()) {
        const engine::SpriteAsset* sprite =
            canUpgrade ? m_backgroundActive.Get() : m_backgroundInactive.Get();
        if (sprite) {
            background->SetSprite(sprite->GetSprite());
        }
    }
}

// Leaves the wallet out, unlike the CanUpgradeParameter check in Buy, because the step from an ad
// is free. The level value is needed only as an output argument.
bool UpgradeElement::NextStepOpen() const {
    const UpgradeController* upgrades = m_upgradeController.Get();
    if (!upgrades || upgrades->IsFullUpgraded(m_type)) {
        return false;
    }
    std::int32_t level = 0;
    return upgrades->IsLevelApproach(m_type, level);
}

void UpgradeElement::Buy() {
    UpgradeController* upgrades = m_upgradeController.Get();
    const std::int64_t frame = GetScene().GetTime().FrameCount();
    // The button may still be up for a step that is no longer on offer: a second click in the frame of a
    // purchase, or a row left showing while the next step waits for a higher level.
    if (!upgrades || frame == m_lastStepFrame || !upgrades->CanUpgradeParameter(m_type)) {
        // A refused click still repaints the row, so that outdated buttons catch up with the
        // controller.
        ForceUpdateInfo();
        return;
    }
    if (Corvane::AnimatorElement* pulse = m_scaleAnimator.Get()) {
        pulse->Show({}, 0.0f);
    }
    // The step is read before and after the purchase, since only a real change may claim the
    // frame. Going from 2 to 3 blocks further clicks in this frame; staying at 2 does not.
    const std::int32_t before = upgrades->GetUpgradeParameterInfo(m_type).CurrentStep;
    const CurrentUpgradeInfo info = upgrades->UpgradeParameter(m_type);
    if (info.CurrentStep != before) {
        m_lastStepFrame = frame;
    }
    UpdateInfo(info);
    m_onUpgrade.Invoke();
}

void UpgradeElement::Upgrade() {
    UpgradeController* upgrades = m_upgradeController.Get();
    // Time passes between the ad request and its reward, so the step that was open at the click
    // may be gone by now.
    if (!upgrades || !NextStepOpen()) {
        engine::WriteLog(engine::LogChannel::Warning,
                         "UpgradeElement: the ad reward found no step to grant; nothing changes");
        ForceUpdateInfo();
        return;
    }
    // The free step claims the frame as well, so a Buy click later in the same frame is refused
    // and pays nothing.
    m_lastStepFrame = GetScene().GetTime().FrameCount();
    UpdateInfo(upgrades->ForceUpgradeParameter(m_type));
    m_onUpgrade.Invoke();
}

}  // namespace Quellar::Scripts
