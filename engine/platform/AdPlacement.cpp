// The local placeholder ad placement.
#include "engine/platform/AdPlacement.h"

#include "engine/core/Scene.h"
#include "engine/data/TypeRegistry.h"

namespace engine {

// Simulates an ad's life with flags and two timers. Load and Show only set the state and start a
// timer; Advance, run by OnUpdate with unscaled time, counts the timers down and fires the load
// and reward reports. A load must finish before Show succeeds, and showing uses that load up. With
// auto-load on, Close starts the next one.
void LocalAdPlacement::OnStarted() {
    if (m_autoLoad) {
        Load();
    }
}

void LocalAdPlacement::OnUpdate() {
    Advance(GetScene().GetTime().UnscaledDeltaTime());
}

void LocalAdPlacement::Load() {
    if (m_loaded || m_loading || m_showing) {
        return;
    }
    m_loading = true;
    m_loadLeft = m_loadSeconds;
}

void LocalAdPlacement::Show() {
    if (m_showing) {
        m_reports.FailedToShow.Invoke("an ad is already showing");
        return;
    }
    if (!m_loaded) {
        m_reports.FailedToShow.Invoke("no ad is loaded");
        return;
    }
    // The state is complete before Shown fires, so a handler already sees the ad as showing.
    m_loaded = false;
    m_showing = true;
    m_rewarded = false;
    m_remaining = m_countdownSeconds;
    m_reports.Shown.Invoke();
}

void LocalAdPlacement::Close() {
    if (!m_showing) {
        return;
    }
    m_showing = false;
    m_remaining = 0.0f;
    m_reports.Closed.Invoke();
    if (m_autoLoad) {
        Load();
    }
}

void LocalAdPlacement::Advance(float seconds) {
    if (m_loading) {
        m_loadLeft -= seconds;
        if (m_loadLeft <= 0.0f) {
            // Cleared before either report, so a handler may call Load again; a failed load is not
            // retried here.
            m_loading = false;
            if (m_failLoads) {
                m_reports.FailedToLoad.Invoke("no placeholder ad to load (authored failure)");
            } else {
                m_loaded = true;
                m_reports.Loaded.Invoke();
            }
        }
    }
    if (m_showing && m_remaining > 0.0f) {
        m_remaining = std::max(0.0f, m_remaining - seconds);
    }
    // A countdown of 0 skips the step above and still earns the reward on the next Advance;
    // m_rewarded keeps it to one per show.
    if (m_showing && m_remaining <= 0.0f && m_format == AdFormat::Rewarded && !m_rewarded) {
        m_rewarded = true;
        m_reports.Reward.Invoke();
    }
}

void RegisterPlatformTypes(TypeRegistry& types) {
    types.Register<LocalAdPlacement>();
}

}  // namespace engine
