// The countdown before an interstitial ad.
#include "game/UI/InterstitialPanel.h"

#include "engine/base/CompositeFormat.h"
#include "engine/core/Scene.h"
#include "game/Controllers/AdsController.h"

namespace Quellar::Scripts {

// Runs a per-frame countdown as a routine started with the panel, then requests an ad and hides
// the panel.
void InterstitialPanel::InjectDependencies(engine::Container& container) {
    UIPanel::InjectDependencies(container);
    m_adsController = container.TryResolve<AdsController>();
    m_uiController = container.TryResolve<Corvane::UIController>();
}

void InterstitialPanel::OnStarted() {
    StartRoutine(Countdown());
}

engine::Routine InterstitialPanel::Countdown() {
    m_timer = m_waitTime;
    // The time left is shown before the frame's delta is taken off, so the first pass shows the
    // full wait. A wait of zero or less goes straight to the ad.
    while (m_timer > 0.0f) {
        if (engine::Text* text = m_text.Get()) {
            text->SetText(engine::Format(m_textMask, m_timer));
        }
        m_timer -= GetScene().GetTime().DeltaTime();
        co_await engine::NextFrame{};
    }
    if (AdsController* ads = m_adsController.Get()) {
        ads->ShowInterstitialAd([] {});
    }
    // The hide does not depend on the ad: it is requested even without an ads controller, and it
    // does not wait for the close callback.
    if (Corvane::UIController* ui = m_uiController.Get()) {
        ui->HideInstantiatedPanel(*this, true);
    }
}

}  // namespace Quellar::Scripts
