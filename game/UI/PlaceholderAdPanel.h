// The full-screen stand-in for an ad on this desktop, and the component that opens it for the local
// placements.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/base/Object.h"
#include "engine/platform/AdPlacement.h"
#include "engine/reactive/Subscription.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/UI/UIController.h"
#include "framework/UI/UIPanel.h"

namespace Quellar::Scripts {

/// Covers the screen while a local placement "shows an ad": a title that says it is a placeholder,
/// the countdown of the placement (`m_countdownMask` formatted with the seconds left, or
/// `m_doneText` once it ran out) and a close button that closes the placement.
class PlaceholderAdPanel : public Corvane::UIPanel {
public:
    /// Follows `placement` until its ad closes.
    void Present(engine::LocalAdPlacement& placement);
    engine::LocalAdPlacement* Placement() const { return m_placement.Get(); }

    void OnUpdate() override;

    template <class V>
    void VisitFields(V& v) {
        UIPanel::VisitFields(v);
        v("m_countdownText", m_countdownText);
        v("m_countdownMask", m_countdownMask);
        v("m_doneText", m_doneText);
        v("m_closeButton", m_closeButton);
    }

private:
    void ShowCountdown();

    engine::Ref<engine::Text> m_countdownText;
    std::string m_countdownMask = "Reward in {0:0} s";
    std::string m_doneText = "Done: close the ad";
    engine::Ref<engine::Button> m_closeButton;
    engine::Ref<engine::LocalAdPlacement> m_placement;
    engine::Subscription m_click;
};

/// Opens a `PlaceholderAdPanel` when one of `m_placements` shows its ad and hides it when that ad closes.
class PlaceholderAdPresenter : public engine::Component {
public:
    void InjectDependencies(engine::Container& container) override;
    void OnInjected() override;

    template <class V>
    void VisitFields(V& v) {
        v("m_placements", m_placements);
    }

    std::vector<engine::Ref<engine::LocalAdPlacement>>& Placements() { return m_placements; }

private:
    void Open(engine::LocalAdPlacement& placement);
    void Close(engine::LocalAdPlacement& placement);

    std::vector<engine::Ref<engine::LocalAdPlacement>> m_placements;
    engine::Ref<Corvane::UIController> m_uiController;
};

}  // namespace Quellar::Scripts
