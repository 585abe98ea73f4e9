// Rewarded and interstitial ads: a ready state for each, the shows, and the timed interstitial loop.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Object.h"
#include "engine/base/EnumNames.h"
#include "engine/platform/AdPlacement.h"
#include "engine/reactive/Property.h"
#include "engine/reactive/Subscription.h"
#include "engine/routine/Routine.h"
#include "framework/Controllers/BaseController.h"
#include "framework/Controllers/LogLevel.h"
#include "framework/UI/UIController.h"

namespace Quellar::Scripts {

enum class AdState { NotReady = 0, Ready = 1, Failed = 2 };
QUELLAR_ENUM_NAMES(AdState, NotReady, Ready, Failed)

/// Shows the scene's two placements (`m_rewardedAdObject`, `m_interstitialAdObject`). By `m_behaviour`:
/// `Sdk` follows the placements' load reports, `AlwaysAvailable` keeps both states `Ready` (also after a
/// reward), `AlwaysUnavailable` keeps both `NotReady`. Only one ad shows at a time; a show asked for
/// while one shows, or while its state is not `Ready`, does nothing. Every listener of a show is dropped
/// when that show ends: rewarded, closed or failed. The panel controller is optional (without it the
/// interstitial panel is not opened, with a warning).
class AdsController : public Corvane::BaseController {
public:
    using ContainerInterfaces = engine::AddInterfaces<Corvane::BaseController>;
    enum class Behaviour { Sdk = 0, AlwaysAvailable = 1, AlwaysUnavailable = 2 };

    engine::ReadOnlyProperty<AdState> RewardState() const { return m_rewardState.AsReadOnly(); }
    engine::ReadOnlyProperty<AdState> InterstitialState() const { return m_interstitialState.AsReadOnly(); }
    engine::IAdPlacement* Reward() const { return m_rewardedAdObject.Get(); }
    engine::IAdPlacement* Interstitial() const { return m_interstitialAdObject.Get(); }

    /// When `RewardState` is `Ready`: presents the rewarded ad; on its reward runs `onReward`, sends
    /// "ad_impression" (format "reward"), re-reads the state and restarts the interstitial interval.
    void ShowRewardedAd(std::function<void()> onReward);
    /// When `InterstitialState` is `Ready`: presents the interstitial; on close runs `onClosed`, sends
    /// "ad_impression" (format "interstitial") and restarts the interstitial interval.
    void ShowInterstitialAd(std::function<void()> onClosed);
    /// Opens `InterstitialPanel` (animated) unless one is open already.
    void ShowInterstitialPanel();
    /// Starts the interstitial loop unless it runs; it never stops.
    void StartInterstitialLoop();
    bool IsInterstitialLoop() const { return m_isInterstitialLoop; }
    /// Seconds until the loop opens the panel.
    float InterstitialTimer() const { return m_interstitialTimer; }
    bool IsShowing() const { return m_showing; }

    /// Called by the ads service's scene object.
    void OnAdManagerInitialized();
    void OnAdManagerInitializationFailed(const std::string& error);

    AdsController& SetPlacements(engine::IAdPlacement* rewarded, engine::IAdPlacement* interstitial) {
        m_rewardedAdObject = rewarded;
        m_interstitialAdObject = interstitial;
        return *this;
    }
    AdsController& SetBehaviour(Behaviour behaviour) {
        m_behaviour = behaviour;
        return *this;
    }
    AdsController& SetInterstitialInterval(float seconds) {
        m_interstitialInterval = seconds;
        return *this;
    }
    AdsController& SetShowInterstitialAtStart(bool show) {
        m_showInterstitialAtStart = show;
        return *this;
    }

    template <class V>
    void VisitFields(V& v) {
        BaseController::VisitFields(v);
        v("m_interstitialAdObject", m_interstitialAdObject);
        v("m_rewardedAdObject", m_rewardedAdObject);
        v("m_interstitialInterval", m_interstitialInterval);
        v("m_behaviour", m_behaviour);
        v("m_showInterstitialAtStart", m_showInterstitialAtStart);
        v("m_adPlatform", m_adPlatform);
    }

    void InjectDependencies(engine::Container& container) override;
    void Dispose() override;
    void OnDestroyed() override;

protected:
    /// Sets up the states by the behaviour, then starts the loop when `m_showInterstitialAtStart`.
    void Initialize() override;

private:
    engine::Routine InterstitialLoop();
    /// Ends the current show: drops every listener it put on its placement.
    void EndShow();
    void DropAllListeners();
    void SendImpression(const char* format) const;
    void LogLine(const std::string& message, const engine::Color& color, Corvane::LogLevel level) const;

    engine::Ref<engine::IAdPlacement> m_interstitialAdObject;
    engine::Ref<engine::IAdPlacement> m_rewardedAdObject;
    float m_interstitialInterval = 90.0f;
    Behaviour m_behaviour = Behaviour::Sdk;
    bool m_showInterstitialAtStart = false;
    /// The provider's short name sent as "ad_platform".
    std::string m_adPlatform = "local";

    bool m_isInterstitialLoop = false;
    float m_interstitialTimer = 0.0f;
    engine::Property<AdState> m_rewardState{AdState::NotReady};
    engine::Property<AdState> m_interstitialState{AdState::NotReady};
    engine::Ref<Corvane::UIController> m_uiController;

    bool m_showing = false;
    engine::Subscription m_rewardListener;
    std::vector<engine::Subscription> m_showListeners;
    std::vector<engine::Subscription> m_loadListeners;
};

QUELLAR_ENUM_NAMES(AdsController::Behaviour, Sdk, AlwaysAvailable, AlwaysUnavailable)

}  // namespace Quellar::Scripts
