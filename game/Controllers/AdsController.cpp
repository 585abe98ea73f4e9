// Rewarded and interstitial ads.
#include "game/Controllers/AdsController.h"

#include <exception>

#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "framework/Controllers/LogController.h"
#include "game/Controllers/PlatformServicesAdapter.h"
#include "game/UI/InterstitialPanel.h"

namespace Quellar::Scripts {

namespace {

// Tracks whether rewarded and interstitial ads can be shown, shows them one at a time, and
// periodically opens a panel for interstitials. Initialize sets the two readiness states and, for
// the SDK behaviour, keeps them current from the placements' load reports. A show subscribes to
// its placement's reports first and starts the ad last; EndShow then releases those subscriptions
// and the flag that blocks a second show. Ads and the panel loop share one countdown, which an
// earned reward or a closed interstitial restarts.
const engine::Color kGreen{0.0f, 1.0f, 0.0f, 1.0f};
const engine::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};

// A missing placement counts as not ready. Failed is never returned here; that state comes only
// from a load report.
AdState ReadinessOf(const engine::IAdPlacement* placement) {
    return placement && placement->IsReady() ? AdState::Ready : AdState::NotReady;
}

}  // namespace

void AdsController::InjectDependencies(engine::Container& container) {
    BaseController::InjectDependencies(container);
    m_uiController = container.TryResolve<Corvane::UIController>();
}

void AdsController::Initialize() {
    BaseController::Initialize();
    engine::Ref<AdsController> self(this);
    switch (m_behaviour) {
        case Behaviour::Sdk:
            // Both placements get the same treatment. The state pointer leads into this
            // controller, which is why the callbacks test self before writing through it.
            for (auto [placement, state] : {std::pair{m_rewardedAdObject.Get(), &m_rewardState},
                                            std::pair{m_interstitialAdObject.Get(), &m_interstitialState}}) {
                // Read once up front, since an ad loaded before the subscription would send no
                // further report for it.
                state->SetValue(ReadinessOf(placement));
                if (!placement) {
                    continue;
                }
                m_loadListeners.push_back(placement->Reports().Loaded.Subscribe([self, state] {
                    if (self) {
                        state->SetValue(AdState::Ready);
                    }
                }));
                m_loadListeners.push_back(
                    placement->Reports().FailedToLoad.Subscribe([self, state](const std::string&) {
                        if (self) {
                            state->SetValue(AdState::Failed);
                        }
                    }));
            }
            break;
        case Behaviour::AlwaysAvailable:
            // The fixed behaviours subscribe to no load reports. Showing an ad still requires a
            // placement, even in this state.
            m_rewardState.SetValue(AdState::Ready);
            m_interstitialState.SetValue(AdState::Ready);
            break;
        case Behaviour::AlwaysUnavailable:
            m_rewardState.SetValue(AdState::NotReady);
            m_interstitialState.SetValue(AdState::NotReady);
            break;
    }
    if (m_showInterstitialAtStart) {
        StartInterstitialLoop();
    }
}

// Does nothing, and does not call onReward, when the ad is not ready, another ad is showing or
// there is no placement.
void AdsController::ShowRewardedAd(std::function<void()> onReward) {
    engine::IAdPlacement* placement = m_rewardedAdObject.Get();
    if (m_rewardState.Value() != AdState::Ready || m_showing || !placement) {
        return;
    }
    m_showing = true;
    engine::Ref<AdsController> self(this);
    engine::AdPlacementReports& reports = placement->Reports();
    m_rewardListener = reports.Reward.Subscribe([self, onReward = std::move(onReward)] {
        AdsController* ads = self.Get();
        if (!ads) {
            return;
        }
        // Dropped on the first report, so one show grants its reward at most once.
        ads->m_rewardListener.Dispose();
        if (onReward) {
            // A throwing reward is logged and goes no further, so the impression, the readiness
            // and the countdown below are still updated.
            try {
                onReward();
            } catch (const std::exception& error) {
                ads->LogLine(std::string("The reward failed: ") + error.what(), kRed,
                             Corvane::LogLevel::Error);
            }
        }
        ads->SendImpression("reward");
        // Only the SDK behaviour asks the placement again; the fixed ones keep the state they were
        // given.
        if (ads->m_behaviour == Behaviour::Sdk) {
            ads->m_rewardState.SetValue(ReadinessOf(ads->m_rewardedAdObject.Get()));
        }
        ads->m_interstitialTimer = ads->m_interstitialInterval;
    });
    // The close ends the show, not the reward. EndShow also drops the reward listener, so a reward
    // has to be reported before the close to count.
    m_showListeners.push_back(reports.Closed.Subscribe([self] {
        if (AdsController* ads = self.Get()) {
            ads->EndShow();
        }
    }));
    m_showListeners.push_back(reports.FailedToShow.Subscribe([self](const std::string& reason) {
        if (AdsController* ads = self.Get()) {
            ads->LogLine("The rewarded ad failed to show: " + reason, kRed, Corvane::LogLevel::Warning);
            ads->EndShow();
        }
    }));
    // Comes after all subscriptions, so a report raised during the call itself is still received.
    placement->Show();
}

// Has the same entry conditions as the rewarded ad. onClosed runs only after a close: a failure to
// show ends the show without calling it, sending an impression or restarting the countdown.
void AdsController::ShowInterstitialAd(std::function<void()> onClosed) {
    engine::IAdPlacement* placement = m_interstitialAdObject.Get();
    if (m_interstitialState.Value() != AdState::Ready || m_showing || !placement) {
        return;
    }
    m_showing = true;
    engine::Ref<AdsController> self(this);
    engine::AdPlacementReports& reports = placement->Reports();
    m_showListeners.push_back(reports.Closed.Subscribe([self, onClosed = std::move(onClosed)] {
        AdsController* ads = self.Get();
        if (!ads) {
            return;
        }
        // The show ends before the callback runs, so the callback may ask for the next ad.
        ads->EndShow();
        if (onClosed) {
            onClosed();
        }
        ads->SendImpression("interstitial");
        ads->m_interstitialTimer = ads->m_interstitialInterval;
    }));
    m_showListeners.push_back(reports.FailedToShow.Subscribe([self](const std::string& reason) {
        if (AdsController* ads = self.Get()) {
            ads->LogLine("The interstitial ad failed to show: " + reason, kRed, Corvane::LogLevel::Warning);
            ads->EndShow();
        }
    }));
    placement->Show();
}

// Can be called with no show running, as teardown does; there is then nothing to dispose.
void AdsController::EndShow() {
    m_showing = false;
    m_rewardListener.Dispose();
    // Moved out first: disposing may run while one of these listeners is being called.
    std::vector<engine::Subscription> listeners = std::move(m_showListeners);
    m_showListeners.clear();
    for (engine::Subscription& listener : listeners) {
        listener.Dispose();
    }
}

void AdsController::ShowInterstitialPanel() {
    Corvane::UIController* ui = m_uiController.Get();
    if (!ui) {
        LogLine("No panel controller to open the interstitial panel", kRed, Corvane::LogLevel::Warning);
        return;
    }
    // An interstitial panel that is already open is enough.
    if (ui->GetPanel<InterstitialPanel>()) {
        return;
    }
    // A missing template must not end the loop that asked.
    try {
        ui->ShowPanel<InterstitialPanel>(true);
    } catch (const Corvane::UIException& error) {
        LogLine(error.what(), kRed, Corvane::LogLevel::Error);
    }
}

void AdsController::StartInterstitialLoop() {
    // A second routine would count the same timer down twice as fast.
    if (m_isInterstitialLoop) {
        return;
    }
    m_isInterstitialLoop = true;
    StartRoutine(InterstitialLoop());
}

// Counts down by frame time and opens the panel at zero. With an interval of 30 seconds and 5
// left, an earned reward sets the timer back to 30, so the panel comes a full interval after the
// ad. The timer is tested before it is reduced, so a positive interval never opens the panel on
// the first pass.
engine::Routine AdsController::InterstitialLoop() {
    m_interstitialTimer = m_interstitialInterval;
    while (m_isInterstitialLoop) {
        if (m_interstitialTimer <= 0.0f) {
            ShowInterstitialPanel();
            m_interstitialTimer = m_interstitialInterval;
        }
        m_interstitialTimer -= GetScene().GetTime().DeltaTime();
        co_await engine::NextFrame{};
    }
}

void AdsController::OnAdManagerInitialized() {
    LogLine("Ad manager initialized", kGreen, Corvane::LogLevel::Info);
}

void AdsController::OnAdManagerInitializationFailed(const std::string& error) {
    LogLine("Ad manager initialization failed: " + error, kRed, Corvane::LogLevel::Error);
}

void AdsController::SendImpression(const char* format) const {
    PlatformServicesAdapter::SendLogEvent(
        "ad_impression", {{"ad_platform", m_adPlatform}, {"ad_format", std::string(format)}});
}

// Without a log controller the message is dropped.
void AdsController::LogLine(const std::string& message, const engine::Color& color,
                            Corvane::LogLevel level) const {
    if (const Corvane::LogController* log = LogController.Get()) {
        log->Log(message, color, *this, level);
    }
}

// Reached from both Dispose and OnDestroyed, in whichever order they come; a second run finds the
// lists empty. Load listeners last as long as the controller, unlike the show listeners that
// EndShow releases after each ad.
void AdsController::DropAllListeners() {
    EndShow();
    for (engine::Subscription& listener : m_loadListeners) {
        listener.Dispose();
    }
    m_loadListeners.clear();
}

void AdsController::Dispose() {
    DropAllListeners();
    BaseController::Dispose();
}

void AdsController::OnDestroyed() {
    DropAllListeners();
}

}  // namespace Quellar::Scripts
