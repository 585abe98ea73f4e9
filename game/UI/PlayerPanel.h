// The panel that floats over the saucer: capacity counter and bar, state marks, status text and the
// experience pop-up.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "framework/Animators/AnimatorElement.h"
#include "framework/UI/AbstractWorldPanel.h"
#include "framework/UI/UIPanel.h"
#include "game/GameResources/CurrencyType.h"
#include "game/Player/PlayerState.h"
#include "game/UI/Resources/PrioritizeResources.h"
#include "game/UI/TextValueScroller.h"
#include "game/UI/ValueScroller.h"

namespace Quellar::Scripts {

class PlayerController;
class ResourcesStashController;

/// The part of the saucer's panel that follows the saucer on screen.
class PlayerPanelAnchor : public Corvane::AbstractWorldPanel {};

/// Shown by the saucer when it first runs, injected from the saucer's container. The anchor follows the
/// saucer's UI point on physics steps; the counter reads "occupied × capacity" over "capacity" through
/// `m_counterMask` and the bar shows the occupied share; the full, sinking and low-energy marks follow the
/// saucer's state flags; the status line can clear itself after a time.
class PlayerPanel : public Corvane::UIPanel {
public:
    /// Runs on injection with the saucer and its stash (either may be missing in a bare panel).
    void Initialize(PlayerController* player, ResourcesStashController* stash);
    /// Sets the status line.
    void SetStatusText(const std::string& text);
    /// Sets the status line and empties it after `seconds`; a previous timer is completed first.
    void SetStatusTextOnTime(const std::string& text, float seconds);
    /// Does nothing: the anchor follows the saucer by itself.
    void UpdatePosition() {}
    /// The experience pop-up; null when the panel has none.
    TextValueScroller* XPValueScroller() const { return m_xpValueScroller.Get(); }
    const std::string& StatusText() const;
    const std::string& CounterText() const;
    /// The counter text and the bar for an occupied share `value` of the capacity.
    void ScrollText(float value);
    ValueScroller& CounterScroller() { return m_valueScroller; }
    /// Code-built panels: the texts, the bar and the full, sinking and low-energy marks.
    void SetParts(engine::Text* counter, engine::Text* status, engine::UiImage* bar,
                  Corvane::AnimatorElement* full, Corvane::AnimatorElement* sink,
                  Corvane::AnimatorElement* lackOfEnergy) {
        m_counterText.Reset(counter);
        m_statusText.Reset(status);
        m_capacityBar.Reset(bar);
        m_fullAnimator.Reset(full);
        m_sinkAnimator.Reset(sink);
        m_lackOfEnergy.Reset(lackOfEnergy);
    }

    void InjectDependencies(engine::Container& container) override;
    void OnInjected() override;
    void OnDestroyed() override;

    template <class V>
    void VisitFields(V& v) {
        Corvane::UIPanel::VisitFields(v);
        v("m_trackingPanel", m_trackingPanel);
        v("m_statusText", m_statusText);
        v("m_counterText", m_counterText);
        v("m_counterMask", m_counterMask);
        v("m_valueScroller", m_valueScroller);
        v("m_xpValueScroller", m_xpValueScroller);
        v("m_fullAnimator", m_fullAnimator);
        v("m_sinkAnimator", m_sinkAnimator);
        v("m_prioritizeResources", m_prioritizeResources);
        v("m_resourcesToShow", m_resourcesToShow);
        v("m_capacityBar", m_capacityBar);
        v("m_lackOfEnergy", m_lackOfEnergy);
    }

private:
    void OnStateChanged(State previous);

    engine::Ref<Corvane::AbstractWorldPanel> m_trackingPanel;
    engine::Ref<engine::Text> m_statusText;
    engine::Ref<engine::Text> m_counterText;
    std::string m_counterMask = "{0}\n{1}";
    ValueScroller m_valueScroller;
    engine::Ref<TextValueScroller> m_xpValueScroller;
    engine::Ref<Corvane::AnimatorElement> m_fullAnimator;
    engine::Ref<Corvane::AnimatorElement> m_sinkAnimator;
    /// The counters of the stash's pending totals over the saucer, one per currency of `m_resourcesToShow`.
    engine::Ref<PrioritizeResources> m_prioritizeResources;
    std::vector<CurrencyType> m_resourcesToShow;
    engine::Ref<engine::UiImage> m_capacityBar;
    engine::Ref<Corvane::AnimatorElement> m_lackOfEnergy;
    engine::Ref<PlayerController> m_playerController;
    engine::Ref<ResourcesStashController> m_stash;
    engine::Ref<engine::Container> m_container;
    engine::Tween m_statusTextSequence;
};

}  // namespace Quellar::Scripts
