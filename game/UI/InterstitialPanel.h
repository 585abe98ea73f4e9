// The countdown shown before an interstitial ad.
#pragma once

#include <string>

#include "engine/base/Object.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Text.h"
#include "framework/UI/UIController.h"
#include "framework/UI/UIPanel.h"

namespace Quellar::Scripts {

class AdsController;

/// Counts down `m_waitTime` seconds from when it starts, showing `m_textMask` formatted with the time
/// left (a float) in `m_text` each frame; then asks for an interstitial ad (with a close callback that
/// does nothing) and hides itself, animated.
class InterstitialPanel : public Corvane::UIPanel {
public:
    float Timer() const { return m_timer; }

    void InjectDependencies(engine::Container& container) override;
    void OnStarted() override;

    template <class V>
    void VisitFields(V& v) {
        UIPanel::VisitFields(v);
        v("m_waitTime", m_waitTime);
        v("m_textMask", m_textMask);
        v("m_text", m_text);
    }

private:
    engine::Routine Countdown();

    float m_waitTime = 3.0f;
    std::string m_textMask = "{0:0}";
    engine::Ref<engine::Text> m_text;
    float m_timer = 0.0f;
    engine::Ref<AdsController> m_adsController;
    engine::Ref<Corvane::UIController> m_uiController;
};

}  // namespace Quellar::Scripts
