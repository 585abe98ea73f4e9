// The ad panels: the countdown before an interstitial, and the placeholder that stands in for an ad.
#include "game/UI/PlaceholderAdPanel.h"

#include <gtest/gtest.h>

#include "game/Controllers/AdsFixture.h"
#include "game/UI/InterstitialPanel.h"

namespace Quellar::Scripts {
namespace {

using adstests::AdsFixture;

// Runs the interstitial countdown and the placeholder panels against the ads controller, on a
// scene stepped by hand so that texts can be compared at known times. The fixture can add a
// presenter over both placements to the shared ads setup. Tests that use it call Start, Present
// and Load in that order, show an ad, then read the panel's text or press its button.
class AdPanelsFixture : public AdsFixture {
protected:
    /// Puts the presenter in front of both placements.
    void Present() {
        m_presenter = &m_scene.CreateObject("Presenter").AddComponent<PlaceholderAdPresenter>();
        // The placements are filled in before injection, so the presenter already has both when
        // the container reaches it.
        m_presenter->Placements() = {m_rewarded, m_interstitial};
        m_container.InjectComponent(*m_presenter);
    }
    // The child must exist and carry a text component, as neither lookup is checked.
    std::string TextOf(engine::SceneObject& panel, const char* child) {
        return panel.Find(child)->GetComponent<engine::Text>()->GetText();
    }
    PlaceholderAdPresenter* m_presenter = nullptr;
};

TEST_F(AdPanelsFixture, TheInterstitialPanelCountsDownThenAsksForTheAdAndHidesItself) {
    m_interstitialWait = 1.0f;
    Start(AdsController::Behaviour::Sdk);
    Load();
    m_ads->ShowInterstitialPanel();
    InterstitialPanel* panel = m_ui->GetPanel<InterstitialPanel>();
    ASSERT_NE(panel, nullptr);
    m_scene.Step(0.25);
    // The first step still shows the full second; the next takes off 0.25, and 0.75 is shown with
    // one decimal as 0.8.
    EXPECT_EQ(TextOf(panel->GetObject(), "Count"), "Ad in 1.0");
    m_scene.Step(0.25);
    EXPECT_EQ(TextOf(panel->GetObject(), "Count"), "Ad in 0.8");
    EXPECT_FALSE(m_interstitial->IsShowing());
    // Four steps of 0.25 s cover the 0.75 s that are left.
    Steps(4);
    EXPECT_TRUE(m_interstitial->IsShowing());
    EXPECT_EQ(m_ui->GetPanel<InterstitialPanel>(), nullptr);
    // Its close callback does nothing, but the impression goes out on close.
    m_interstitial->Close();
    EXPECT_EQ(m_events.m_lines,
              (std::vector<std::string>{"ad_impression ad_platform=local ad_format=interstitial"}));
}

TEST_F(AdPanelsFixture, APlaceholderCoversTheShownAdCountsDownAndItsCloseButtonEndsIt) {
    Start(AdsController::Behaviour::Sdk);
    Present();
    Load();
    int rewards = 0;
    m_ads->ShowRewardedAd([&rewards] { ++rewards; });
    PlaceholderAdPanel* panel = m_ui->GetPanel<PlaceholderAdPanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->Placement(), m_rewarded);
    EXPECT_EQ(TextOf(panel->GetObject(), "Count"), "Reward in 3 s");
    Steps(13);  // 3.25 s of unscaled time
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(TextOf(panel->GetObject(), "Count"), "Done: close the ad");

    panel->GetObject().Find("Close")->GetComponent<engine::Button>()->Click();
    EXPECT_FALSE(m_rewarded->IsShowing());
    EXPECT_FALSE(m_ads->IsShowing());
    // The ad ends with the click itself, but the panel's removal is checked only after one more
    // step.
    Steps(1);
    EXPECT_EQ(m_ui->GetPanel<PlaceholderAdPanel>(), nullptr);
}

TEST_F(AdPanelsFixture, ClosingThePlaceholderEarlyEarnsNothing) {
    Start(AdsController::Behaviour::Sdk);
    Present();
    Load();
    int rewards = 0;
    m_ads->ShowRewardedAd([&rewards] { ++rewards; });
    // Half a second of a three-second countdown, so the reward has not been earned yet.
    Steps(2);
    m_ui->GetPanel<PlaceholderAdPanel>()->GetObject().Find("Close")->GetComponent<engine::Button>()->Click();
    // Five more seconds, longer than the whole countdown, would expose a reward timer that
    // outlived the ad.
    Steps(20);
    EXPECT_EQ(rewards, 0);
    EXPECT_FALSE(m_ads->IsShowing());
    EXPECT_TRUE(m_events.m_lines.empty());
}

TEST_F(AdPanelsFixture, WithoutItsPanelTheAdClosesAtOnceInsteadOfShowingUnseen) {
    m_withPlaceholderPanel = false;
    Start(AdsController::Behaviour::Sdk);
    Present();
    Load();
    int rewards = 0;
    m_ads->ShowRewardedAd([&rewards] { ++rewards; });
    // No step has run since the ad was asked for, so it was closed within that call.
    EXPECT_FALSE(m_rewarded->IsShowing());
    EXPECT_FALSE(m_ads->IsShowing());
    EXPECT_TRUE(m_log.Contains("the ad closes, its panel failed"));
    Steps(20);
    EXPECT_EQ(rewards, 0);
}

TEST_F(AdPanelsFixture, TheBundledAdPanelsLoadAndTheirCountdownsShow) {
    Start(AdsController::Behaviour::Sdk);
    engine::AssetDatabase bundled(engine::AssetDatabase::DefaultRoot(), &m_types);
    // The loaders must be registered before the templates are loaded from this second database.
    engine::RegisterUiLoaders(bundled);
    auto& placeholder = m_ui->ShowPanel<PlaceholderAdPanel>(
        bundled.Load<engine::ObjectTemplate>("ui/panels/placeholder_ad"), false);
    EXPECT_EQ(TextOf(placeholder.GetObject(), "Title"), "<b>PLACEHOLDER AD</b>");
    Load();
    // This test has no presenter, so it ties the panel to the placement by hand before the ad is
    // shown.
    placeholder.Present(*m_rewarded);
    m_rewarded->Show();
    m_scene.Step(0.25);
    EXPECT_EQ(TextOf(placeholder.GetObject(), "Countdown"), "Reward in 3 s");

    auto& interstitial = m_ui->ShowPanel<InterstitialPanel>(
        bundled.Load<engine::ObjectTemplate>("ui/panels/interstitial"), false);
    m_scene.Step(0.25);
    // The bundled layouts use other child names and a whole-number countdown, unlike the fixture's
    // panel with its one decimal.
    EXPECT_EQ(TextOf(interstitial.GetObject(), "Text"), "Ad in 3");
}

}  // namespace
}  // namespace Quellar::Scripts
