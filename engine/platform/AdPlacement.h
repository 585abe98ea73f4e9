// An ad placement as the ads service puts it in the scene, and the local placeholder placement of this
// desktop.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/base/EnumNames.h"
#include "engine/reactive/Event.h"

namespace engine {

class TypeRegistry;

enum class AdFormat { Rewarded, Interstitial };
QUELLAR_ENUM_NAMES(AdFormat, Rewarded, Interstitial)

/// What a placement reports, each as an event: an ad loaded or failed to load (with the reason), a show
/// failed (with the reason), the ad is shown, the reward is earned (rewarded ads only), the ad is closed.
struct AdPlacementReports {
    Event<> Loaded;
    Event<const std::string&> FailedToLoad;
    Event<const std::string&> FailedToShow;
    Event<> Shown;
    Event<> Reward;
    Event<> Closed;
};

/// One placement of the ads service.
class IAdPlacement {
public:
    virtual ~IAdPlacement() = default;
    virtual AdFormat Format() const = 0;
    /// True while an ad is loaded and can be shown.
    virtual bool IsReady() const = 0;
    /// Presents the loaded ad; without one (or while one shows) it reports `FailedToShow` instead.
    virtual void Show() = 0;
    virtual AdPlacementReports& Reports() = 0;
};

/// The desktop's placement: no network, no third party. "Loading" takes `m_loadSeconds` of unscaled time
/// (with `m_autoLoad` it starts when the component starts and again after each close); an authored
/// `m_failLoads` makes every load fail instead, so that path can be played. A shown "ad" is a placeholder
/// that counts down `m_countdownSeconds` (unscaled): at zero a rewarded placement reports `Reward` once,
/// and `Close` may come at any time (closing a rewarded ad early earns nothing). A full-screen panel
/// marked as a placeholder shows the countdown and the close button; it listens to these reports.
class LocalAdPlacement : public Component, public IAdPlacement {
public:
    AdFormat Format() const override { return m_format; }
    bool IsReady() const override { return m_loaded; }
    void Show() override;
    AdPlacementReports& Reports() override { return m_reports; }

    /// Starts loading unless loaded, loading or showing.
    void Load();
    /// Ends the shown ad (the placeholder's close button); nothing when none shows.
    void Close();
    /// Advances loading and the countdown by `seconds`; the frame does this with its unscaled time.
    void Advance(float seconds);

    bool IsLoading() const { return m_loading; }
    bool IsShowing() const { return m_showing; }
    /// Seconds left on the shown ad's countdown (0 once it ran out).
    float RemainingSeconds() const { return m_remaining; }

    LocalAdPlacement& SetFormat(AdFormat format) {
        m_format = format;
        return *this;
    }
    LocalAdPlacement& SetLoadSeconds(float seconds) {
        m_loadSeconds = seconds;
        return *this;
    }
    LocalAdPlacement& SetCountdownSeconds(float seconds) {
        m_countdownSeconds = seconds;
        return *this;
    }
    LocalAdPlacement& SetFailLoads(bool fail) {
        m_failLoads = fail;
        return *this;
    }
    LocalAdPlacement& SetAutoLoad(bool load) {
        m_autoLoad = load;
        return *this;
    }

    template <class V>
    void VisitFields(V& v) {
        v("m_format", m_format);
        v("m_loadSeconds", m_loadSeconds);
        v("m_countdownSeconds", m_countdownSeconds);
        v("m_autoLoad", m_autoLoad);
        v("m_failLoads", m_failLoads);
    }

    void OnStarted() override;
    void OnUpdate() override;

private:
    AdFormat m_format = AdFormat::Rewarded;
    float m_loadSeconds = 0.5f;
    float m_countdownSeconds = 3.0f;
    bool m_autoLoad = true;
    bool m_failLoads = false;

    AdPlacementReports m_reports;
    bool m_loaded = false;
    bool m_loading = false;
    float m_loadLeft = 0.0f;
    bool m_showing = false;
    float m_remaining = 0.0f;
    bool m_rewarded = false;
};

/// Registers the platform's scene components (`LocalAdPlacement`).
void RegisterPlatformTypes(TypeRegistry& types);

}  // namespace engine
