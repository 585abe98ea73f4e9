// The local ad placement: loading, the placeholder's countdown and reward, closing, and every failure report.
#include "engine/platform/AdPlacement.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"

namespace engine {
namespace {

// Walks a local ad placement through loading, showing, its countdown and closing, and compares the
// exact sequence of reports it raises. Make puts a placement on an object in the fixture's scene
// and turns each report into a string in m_reports. Every placement made in one test writes to
// that one list, so both the order and the absence of reports are checked. Time moves either
// through scene steps or through direct calls to Advance.
class PlacementFixture : public ::testing::Test {
protected:
    LocalAdPlacement& Make(AdFormat format) {
        auto& placement = m_scene.CreateObject("Ad").AddComponent<LocalAdPlacement>();
        placement.SetFormat(format).SetLoadSeconds(0.5f).SetCountdownSeconds(3.0f);
        AdPlacementReports& r = placement.Reports();
        m_subscriptions.push_back(r.Loaded.Subscribe([this] { m_reports.push_back("loaded"); }));
        m_subscriptions.push_back(r.FailedToLoad.Subscribe(
            [this](const std::string& why) { m_reports.push_back("load failed: " + why); }));
        m_subscriptions.push_back(r.FailedToShow.Subscribe(
            [this](const std::string& why) { m_reports.push_back("show failed: " + why); }));
        m_subscriptions.push_back(r.Shown.Subscribe([this] { m_reports.push_back("shown"); }));
        m_subscriptions.push_back(r.Reward.Subscribe([this] { m_reports.push_back("reward"); }));
        m_subscriptions.push_back(r.Closed.Subscribe([this] { m_reports.push_back("closed"); }));
        return placement;
    }

    Scene m_scene;
    std::vector<Subscription> m_subscriptions;
    std::vector<std::string> m_reports;
};

TEST_F(PlacementFixture, ARewardedAdLoadsOnStartCountsDownRewardsOnceAndReloadsAfterClosing) {
    LocalAdPlacement& ad = Make(AdFormat::Rewarded);
    EXPECT_FALSE(ad.IsReady());
    // Five steps make 0.625 s, one step more than the 0.5 s load time needs.
    for (int i = 0; i < 5; ++i) {
        m_scene.Step(0.125);  // the frame's unscaled time drives loading
    }
    EXPECT_TRUE(ad.IsReady());
    EXPECT_EQ(m_reports, (std::vector<std::string>{"loaded"}));

    ad.Show();
    EXPECT_FALSE(ad.IsReady());
    EXPECT_TRUE(ad.IsShowing());
    // The 3 s countdown stands at 1 s after this call and at zero after the next. The further 5 s
    // must neither push it below zero nor earn a second reward.
    ad.Advance(2.0f);
    EXPECT_FLOAT_EQ(ad.RemainingSeconds(), 1.0f);
    ad.Advance(1.0f);
    ad.Advance(5.0f);
    EXPECT_EQ(ad.RemainingSeconds(), 0.0f);
    ad.Close();
    ad.Close();  // nothing shows any more
    EXPECT_EQ(m_reports, (std::vector<std::string>{"loaded", "shown", "reward", "closed"}));
    // Auto-load was left on, so closing has already begun the next load, and another 0.5 s
    // completes it.
    EXPECT_TRUE(ad.IsLoading());
    ad.Advance(0.5f);
    EXPECT_TRUE(ad.IsReady());
}

TEST_F(PlacementFixture, ClosingEarlyEarnsNothingAndInterstitialsNeverReward) {
    LocalAdPlacement& rewarded = Make(AdFormat::Rewarded);
    // The scene is never stepped in this test, so loading is asked for and advanced by hand.
    rewarded.Load();
    rewarded.Advance(0.5f);
    rewarded.Show();
    // 2.9 s of 3 s leaves the countdown unfinished, so closing now must report no reward.
    rewarded.Advance(2.9f);
    rewarded.Close();
    LocalAdPlacement& interstitial = Make(AdFormat::Interstitial);
    interstitial.Load();
    interstitial.Advance(0.5f);
    interstitial.Show();
    interstitial.Advance(10.0f);
    interstitial.Close();
    EXPECT_EQ(m_reports,
              (std::vector<std::string>{"loaded", "shown", "closed", "loaded", "shown", "closed"}));
}

TEST_F(PlacementFixture, FailuresAreReportedWithTheirReason) {
    LocalAdPlacement& ad = Make(AdFormat::Rewarded);
    // With auto-load off, only the explicit Load calls below can add load reports.
    ad.SetAutoLoad(false).SetFailLoads(true);
    ad.Show();
    ad.Load();
    ad.Advance(1.0f);
    EXPECT_FALSE(ad.IsReady());
    ad.SetFailLoads(false);
    ad.Load();
    ad.Advance(1.0f);
    ad.Show();
    // The refused second Show must leave the first ad on screen, as the last check confirms.
    ad.Show();
    EXPECT_EQ(m_reports,
              (std::vector<std::string>{"show failed: no ad is loaded",
                                        "load failed: no placeholder ad to load (authored failure)", "loaded",
                                        "shown", "show failed: an ad is already showing"}));
    EXPECT_TRUE(ad.IsShowing());
}

}  // namespace
}  // namespace engine
