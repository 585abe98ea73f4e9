// The ads controller with the local placements: every ad path, its states, the impressions it sends
// and the interstitial loop.
#include "game/Controllers/AdsController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/Controllers/AdsFixture.h"

namespace Quellar::Scripts {
namespace {

using adstests::AdsFixture;

// Drives the ads controller with time moved by hand: Steps runs quarter-second frames, Load runs
// enough of them for a placement to load, and Advance or Watch plays an ad's countdown. Start
// picks the behaviour, so placement settings that must affect the first load are made before it.
// Outcomes are read from the state properties, the interval timer, callback counters, the recorded
// event lines and the captured log.
TEST_F(AdsFixture, SdkStatesFollowThePlacementsAndARewardPaysOnceThenReadsTheStateAgain) {
    Start(AdsController::Behaviour::Sdk);
    EXPECT_EQ(m_ads->RewardState().Value(), AdState::NotReady);
    std::vector<AdState> seen;
    // Subscribing delivers the current value at once, which is why the list checked at the end
    // begins with NotReady.
    auto watch = m_ads->RewardState().Subscribe([&seen](const AdState& s) { seen.push_back(s); });
    Load();
    EXPECT_EQ(m_ads->RewardState().Value(), AdState::Ready);
    EXPECT_EQ(m_ads->InterstitialState().Value(), AdState::Ready);

    int rewards = 0;
    m_ads->ShowRewardedAd([&rewards] { ++rewards; });
    EXPECT_TRUE(m_rewarded->IsShowing());
    Steps(2);  // the interstitial interval runs down meanwhile
    // Covers the full countdown of 3 seconds. The reward and the impression come when it ends,
    // before the ad is closed.
    m_rewarded->Advance(3.0f);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(m_ads->RewardState().Value(), AdState::NotReady);  // the placement reloads after its show
    // Two frames took 0.5 off the interval of 1.0; the full value shows that the reward started it
    // over.
    EXPECT_FLOAT_EQ(m_ads->InterstitialTimer(), 1.0f);
    EXPECT_EQ(m_events.m_lines,
              (std::vector<std::string>{"ad_impression ad_platform=local ad_format=reward"}));
    m_rewarded->Close();
    EXPECT_FALSE(m_ads->IsShowing());
    Load();
    EXPECT_EQ(m_ads->RewardState().Value(), AdState::Ready);
    EXPECT_EQ(seen,
              (std::vector<AdState>{AdState::NotReady, AdState::Ready, AdState::NotReady, AdState::Ready}));

    // Adds 10 rather than 1 to tell the callers apart: 1 + 10 = 11, while a first listener that
    // was still attached would make it 12.
    m_ads->ShowRewardedAd([&rewards] { rewards += 10; });
    Watch(*m_rewarded);
    EXPECT_EQ(rewards, 11);  // the first listener went with its show
}

TEST_F(AdsFixture, AClosedOrFailedShowDropsItsListenersSoALaterRewardPaysOnlyItsOwnCaller) {
    // Set before Start, so the placement loads only when the test calls Load and can be found
    // empty at a show.
    m_rewarded->SetAutoLoad(false);
    Start(AdsController::Behaviour::AlwaysAvailable);
    std::vector<std::string> paid;

    // Not loaded: the placement fails to show, and the show is over.
    m_ads->ShowRewardedAd([&paid] { paid.push_back("failed show"); });
    EXPECT_FALSE(m_ads->IsShowing());
    EXPECT_TRUE(m_log.Contains("The rewarded ad failed to show: no ad is loaded"));

    // Closed before the countdown ends: no reward, and the listener goes.
    m_rewarded->Load();
    // Half a second is the fixture's load time, so the ad is ready for the next show.
    m_rewarded->Advance(0.5f);
    m_ads->ShowRewardedAd([&paid] { paid.push_back("closed early"); });
    // Only 1 of the 3 seconds has passed, so closing now must not pay.
    m_rewarded->Advance(1.0f);
    m_rewarded->Close();
    EXPECT_FALSE(m_ads->IsShowing());

    m_rewarded->Load();
    m_rewarded->Advance(0.5f);
    m_ads->ShowRewardedAd([&paid] { paid.push_back("watched"); });
    Watch(*m_rewarded);
    EXPECT_EQ(paid, (std::vector<std::string>{"watched"}));
    // AlwaysAvailable stays ready after a reward although the placement is not loaded now.
    EXPECT_FALSE(m_rewarded->IsReady());
    EXPECT_EQ(m_ads->RewardState().Value(), AdState::Ready);
}

TEST_F(AdsFixture, AShowIsRefusedWhileAnotherShows) {
    Start(AdsController::Behaviour::Sdk);
    Load();
    int rewards = 0;
    int closes = 0;
    m_ads->ShowRewardedAd([&rewards] { ++rewards; });
    // Had this listener been kept, the one reward would have made the count 101.
    m_ads->ShowRewardedAd([&rewards] { rewards += 100; });
    // A refused interstitial does not call back either, so its caller cannot take the callback as
    // certain.
    m_ads->ShowInterstitialAd([&closes] { ++closes; });
    EXPECT_FALSE(m_interstitial->IsShowing());
    Watch(*m_rewarded);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(closes, 0);
    EXPECT_FALSE(m_log.Contains("already showing"));  // refused before the placement was asked
}

TEST_F(AdsFixture, AnInterstitialCallsBackOnCloseOnceAndSendsItsImpression) {
    Start(AdsController::Behaviour::Sdk);
    Load();
    std::vector<std::string> calls;
    m_ads->ShowInterstitialAd([&calls] { calls.push_back("first"); });
    Steps(2);
    Watch(*m_interstitial);
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    // The two frames before the ad took 0.5 off; closing the interstitial sets the full interval
    // again.
    EXPECT_FLOAT_EQ(m_ads->InterstitialTimer(), 1.0f);
    EXPECT_EQ(m_events.m_lines,
              (std::vector<std::string>{"ad_impression ad_platform=local ad_format=interstitial"}));
    // Not re-read at close: the state stays Ready while the placement reloads, and a show then fails softly.
    EXPECT_EQ(m_ads->InterstitialState().Value(), AdState::Ready);
    // Its callback must be dropped with the failed show, or it would turn up in the second list
    // below.
    m_ads->ShowInterstitialAd([&calls] { calls.push_back("too soon"); });
    EXPECT_FALSE(m_ads->IsShowing());

    Load();
    m_ads->ShowInterstitialAd([&calls] { calls.push_back("second"); });
    Watch(*m_interstitial);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
}

TEST_F(AdsFixture, AFailedLoadIsFailedUntilALaterLoadReport) {
    // Has to come before Start, so that the first load is the one that fails.
    m_rewarded->SetFailLoads(true);
    Start(AdsController::Behaviour::Sdk);
    Load();
    EXPECT_EQ(m_ads->RewardState().Value(), AdState::Failed);
    int rewards = 0;
    m_ads->ShowRewardedAd([&rewards] { ++rewards; });
    EXPECT_FALSE(m_rewarded->IsShowing());
    m_rewarded->SetFailLoads(false);
    // Asks for a new load once failures are off; the frames that follow let it finish and report
    // Ready.
    m_rewarded->Load();
    Load();
    EXPECT_EQ(m_ads->RewardState().Value(), AdState::Ready);
}

TEST_F(AdsFixture, AlwaysUnavailableNeverRewardsButTheLoopStillOpensThePanel) {
    // Starts the loop with the controller, so this test never calls StartInterstitialLoop.
    m_ads->SetShowInterstitialAtStart(true);
    Start(AdsController::Behaviour::AlwaysUnavailable);
    Load();
    EXPECT_EQ(m_ads->RewardState().Value(), AdState::NotReady);
    EXPECT_EQ(m_ads->InterstitialState().Value(), AdState::NotReady);
    bool rewarded = false;
    m_ads->ShowRewardedAd([&rewarded] { rewarded = true; });
    EXPECT_FALSE(m_rewarded->IsShowing());

    // With the three frames of Load this makes 11 frames, or 2.75 seconds. More than two intervals
    // pass, but the open panel holds the count at 1.
    Steps(8);
    EXPECT_EQ(m_opened, 1);
    // The panel's request after its countdown does nothing.
    bool closed = false;
    m_ads->ShowInterstitialAd([&closed] { closed = true; });
    EXPECT_FALSE(m_interstitial->IsShowing());
    ClosePanel();
    // Four frames are 1.0 second, one whole interval after the panel was closed.
    Steps(4);
    EXPECT_EQ(m_opened, 2);
    EXPECT_FALSE(rewarded);
    EXPECT_FALSE(closed);
}

TEST_F(AdsFixture, TheLoopOpensOnePanelPerIntervalAndNoSecondWhileOneIsOpen) {
    Start(AdsController::Behaviour::Sdk);
    EXPECT_FALSE(m_ads->IsInterstitialLoop());
    // Two seconds, twice the interval, pass without a panel because the loop has not been started.
    Steps(8);
    EXPECT_EQ(m_opened, 0);  // not started

    m_ads->StartInterstitialLoop();
    m_ads->StartInterstitialLoop();  // once only
    EXPECT_TRUE(m_ads->IsInterstitialLoop());
    // Three frames are 0.75 seconds, short of the interval of 1.0; the fourth reaches it and opens
    // the panel.
    Steps(3);
    EXPECT_EQ(m_opened, 0);
    Steps(1);
    EXPECT_EQ(m_opened, 1);
    Steps(12);  // three more intervals while the panel stays open
    EXPECT_EQ(m_opened, 1);
    ClosePanel();
    Steps(4);
    EXPECT_EQ(m_opened, 2);

    // A shown ad starts the interval over: the next panel comes one full interval after it.
    Load();
    ClosePanel();
    // An empty callback is allowed; the ad runs and closes without one.
    m_ads->ShowInterstitialAd({});
    Watch(*m_interstitial);
    // A frame of zero length removes the panel without using up any of the interval. It bypasses
    // Steps, so nothing is counted before the reset below.
    m_scene.Step(0.0);  // the hidden panel goes at the end of a frame
    m_opened = 0;
    Steps(4);
    EXPECT_EQ(m_opened, 0);
    Steps(1);
    EXPECT_EQ(m_opened, 1);
}

TEST_F(AdsFixture, WithoutAPanelControllerThePanelRequestWarnsAndTheServiceReportsAreLogged) {
    // Leaves the panel controller out of the container, so the request has nowhere to open a panel
    // and must warn instead.
    Start(AdsController::Behaviour::Sdk, false);
    m_ads->ShowInterstitialPanel();
    EXPECT_TRUE(m_log.Contains("No panel controller to open the interstitial panel"));
    m_ads->OnAdManagerInitialized();
    m_ads->OnAdManagerInitializationFailed("no network");
    // Guards the call to back(), which is undefined on an empty list.
    ASSERT_FALSE(m_log.Lines().empty());
    EXPECT_EQ(m_log.Lines().back().Channel, engine::LogChannel::Error);
    EXPECT_TRUE(m_log.Contains("Ad manager initialization failed: no network"));
    EXPECT_TRUE(m_log.Contains("Ad manager initialized"));
}

TEST_F(AdsFixture, TheSceneAuthorsThePlacementsAndTheirSettings) {
    engine::testing::ContentFolder content;
    // The placements are given by the names of child objects, so these must match the children's
    // names below.
    content.Write("templates/ads.json", R"({
        "$kind": "template",
        "name": "Ads",
        "components": [{"$type": "AdsController", "m_rewardedAdObject": "Rewarded",
                        "m_interstitialAdObject": "Interstitial", "m_behaviour": "AlwaysAvailable",
                        "m_interstitialInterval": 30, "m_adPlatform": "placeholder"}],
        "children": [{"name": "Rewarded", "components": [{"$type": "LocalAdPlacement", "m_countdownSeconds": 2}]},
                     {"name": "Interstitial", "components": [{"$type": "LocalAdPlacement",
                                                              "m_format": "Interstitial"}]}]
    })");
    // The template's "$type" names are looked up in this registry, so the game types are
    // registered before the template is loaded.
    engine::TypeRegistry types;
    RegisterGameTypes(types);
    types.Register<Corvane::LogController>();
    types.Register<Corvane::StateController>();
    engine::AssetDatabase assets(content.Root(), &types);
    // This test skips the fixture's Start, so it binds the panel controller and starts the
    // container itself, before the template is instantiated with it.
    m_container.BindInstance(*m_ui);
    m_container.Start();
    engine::SceneObject& root =
        engine::Instantiate(assets.Load<engine::ObjectTemplate>("templates/ads"), m_container, m_scene);
    auto& ads = *root.GetComponent<AdsController>();
    auto* rewarded = root.Find("Rewarded")->GetComponent<engine::LocalAdPlacement>();
    EXPECT_EQ(ads.Reward(), rewarded);
    EXPECT_EQ(ads.Interstitial()->Format(), engine::AdFormat::Interstitial);
    // The authored AlwaysAvailable gives Ready before any frame has run.
    EXPECT_EQ(ads.RewardState().Value(), AdState::Ready);

    Steps(3);
    ads.ShowRewardedAd({});
    // Two seconds match the authored countdown, so the reward falls due here and the impression
    // carries the authored platform name.
    rewarded->Advance(2.0f);
    EXPECT_EQ(m_events.m_lines,
              (std::vector<std::string>{"ad_impression ad_platform=placeholder ad_format=reward"}));
    // The authored interval is back at its full 30 after the reward.
    EXPECT_FLOAT_EQ(ads.InterstitialTimer(), 30.0f);
}

}  // namespace
}  // namespace Quellar::Scripts
