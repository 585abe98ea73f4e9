// One row of the upgrade shop: a parameter's level, description, next price, buy and ad buttons.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/data/AssetRef.h"
#include "engine/reactive/Event.h"
#include "engine/render/RenderAssets.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "framework/Animators/AnimatorElement.h"
#include "framework/Animators/SetAnimator.h"
#include "framework/UI/UIButton.h"
#include "game/UI/Resources/CostElement.h"
#include "game/Upgrades/UpgradeParameters.h"

namespace Quellar::Scripts {

class AdsController;
class UpgradeController;

/// Shows one parameter from the upgrade controller's information. While the next step can be bought the
/// upgrade button shows; while the player's level is high enough but the wallet is short, the ad button
/// shows instead, and a watched ad grants the step for free. With the player's level below the next
/// step's `MinLevel` the level marker shows and the buttons stay as they were.
///
/// Every step a row takes, bought or granted, stops at the same two limits: the ladder's end and the next
/// step's `MinLevel`; a click the row no longer offers (a stale button, a second click in the frame of a
/// purchase) takes nothing and pays nothing.
class UpgradeElement : public Corvane::SetAnimator {
public:
    /// Raised after every step the row took.
    engine::Event<>& OnUpgradeEvent() { return m_onUpgrade; }

    /// Stores the controller and the parameter, shows `info` and binds the upgrade button to the buy action.
    void Initialize(UpgradeController& upgradeController, const CurrentUpgradeInfo& info);
    /// Binds the ad button to a rewarded ad whose reward runs `Upgrade`; without an ads controller the ad
    /// button does nothing (with a warning).
    void InitializeAds(AdsController* adsController);
    /// Shows the controller's stored information again.
    void ForceUpdateInfo();

    /// The buy action: one pulse, the paid step, the refresh, `OnUpgradeEvent`. Refused (nothing paid)
    /// when the step cannot be bought now or a step was already taken in this frame.
    void Buy();
    /// The ad reward: one free step, the refresh, `OnUpgradeEvent`. Refused at the ladder's end and below
    /// the next step's `MinLevel`, like the paid step.
    void Upgrade();

    Parameter Type() const { return m_type; }

    void InjectDependencies(engine::Container& container) override;
    void OnInjected() override;

    template <class V>
    void VisitFields(V& v) {
        Corvane::SetAnimator::VisitFields(v);
        v("m_nameText", m_nameText);
        v("levelTextFormat", levelTextFormat);
        v("m_levelText", m_levelText);
        v("m_descriptionText", m_descriptionText);
        v("m_scaleAnimator", m_scaleAnimator);
        v("m_mainCostElement", m_mainCostElement);
        v("m_costElementsOptional", m_costElementsOptional);
        v("m_optionalElementsPanel", m_optionalElementsPanel);
        v("m_backgroundButton", m_backgroundButton);
        v("m_backgroundActive", m_backgroundActive);
        v("m_backgroundInactive", m_backgroundInactive);
        v("m_icon", m_icon);
        v("m_levelNotApproachAnimator", m_levelNotApproachAnimator);
        v("m_levelApproachText", m_levelApproachText);
        v("m_levelApproachMask", m_levelApproachMask);
        v("m_upgradeButton", m_upgradeButton);
        v("m_rewardButton", m_rewardButton);
    }

private:
    void UpdateInfo(const CurrentUpgradeInfo& info);
    void RefreshButtons();
    /// Not at the ladder's end and the player's level reaches the next step.
    bool NextStepOpen() const;
    void ShowAd();
    static void SetText(const engine::Ref<engine::Text>& text, const std::string& value);

    engine::Ref<engine::Text> m_nameText;
    std::string levelTextFormat = "Lv. {0}";
    engine::Ref<engine::Text> m_levelText;
    engine::Ref<engine::Text> m_descriptionText;
    engine::Ref<Corvane::AnimatorElement> m_scaleAnimator;
    engine::Ref<CostElement> m_mainCostElement;
    std::vector<engine::Ref<CostElement>> m_costElementsOptional;
    engine::Ref<engine::SceneObject> m_optionalElementsPanel;
    engine::Ref<engine::UiImage> m_backgroundButton;
    engine::AssetRef<engine::SpriteAsset> m_backgroundActive;
    engine::AssetRef<engine::SpriteAsset> m_backgroundInactive;
    engine::Ref<engine::UiImage> m_icon;
    engine::Ref<Corvane::AnimatorElement> m_levelNotApproachAnimator;
    engine::Ref<engine::Text> m_levelApproachText;
    std::string m_levelApproachMask = "Level {0}";
    engine::Ref<Corvane::UIButton> m_upgradeButton;
    /// The rewarded-ad button.
    engine::Ref<Corvane::UIButton> m_rewardButton;

    engine::Ref<UpgradeController> m_upgradeController;
    engine::Ref<AdsController> m_adsController;
    Parameter m_type = Parameter::Speed;
    bool m_initialized = false;
    /// The frame of the last step taken; a second click in that frame is refused.
    std::int64_t m_lastStepFrame = -1;
    engine::Event<> m_onUpgrade;
};

}  // namespace Quellar::Scripts
