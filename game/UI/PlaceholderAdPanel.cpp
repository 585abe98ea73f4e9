// The placeholder ad panel.
#include "game/UI/PlaceholderAdPanel.h"

#include "engine/base/CompositeFormat.h"
#include "engine/base/Log.h"

namespace Quellar::Scripts {

// Shows a placeholder ad and ties its panel to the placement behind it. The presenter subscribes
// to the reports of its placements: a shown report opens a panel, a closed report hides it. The
// panel itself only counts down and asks the placement to close; the presenter does the hiding
// when the report arrives.
void PlaceholderAdPanel::Present(engine::LocalAdPlacement& placement) {
    m_placement = &placement;
    // A panel may be presented again, so the earlier click handler is dropped first; otherwise one
    // click would run two handlers.
    m_click.Dispose();
    if (engine::Button* button = m_closeButton.Get()) {
        engine::Ref<PlaceholderAdPanel> self(this);
        m_click = button->ClickEvent().Subscribe([self] {
            if (PlaceholderAdPanel* panel = self.Get()) {
                // The placement is read at click time, so the button closes the one presented
                // last.
                if (engine::LocalAdPlacement* shown = panel->m_placement.Get()) {
                    shown->Close();
                }
            }
        });
        m_click.AddTo(*this);
    }
    // Writes the text now, so it is not stale until the next update.
    ShowCountdown();
}

void PlaceholderAdPanel::OnUpdate() {
    ShowCountdown();
}

void PlaceholderAdPanel::ShowCountdown() {
    engine::Text* text = m_countdownText.Get();
    const engine::LocalAdPlacement* placement = m_placement.Get();
    if (!text || !placement) {
        return;
    }
    const float left = placement->RemainingSeconds();
    // Exactly 0 seconds already counts as done. With the default mask, 3 seconds left reads
    // "Reward in 3 s".
    text->SetText(left > 0.0f ? engine::Format(m_countdownMask, left) : m_doneText);
}

void PlaceholderAdPresenter::InjectDependencies(engine::Container& container) {
    Component::InjectDependencies(container);
    m_uiController = container.TryResolve<Corvane::UIController>();
}

void PlaceholderAdPresenter::OnInjected() {
    for (const engine::Ref<engine::LocalAdPlacement>& ref : m_placements) {
        engine::LocalAdPlacement* placement = ref.Get();
        if (!placement) {
            // An empty entry is skipped and the rest are still subscribed.
            continue;
        }
        engine::Ref<PlaceholderAdPresenter> self(this);
        engine::Ref<engine::LocalAdPlacement> target(placement);
        placement->Reports()
            .Shown
            .Subscribe([self, target] {
                // Both references are checked when the report arrives, since either object may be
                // gone by then.
                if (self && target) {
                    self->Open(*target);
                }
            })
            .AddTo(*this);
        placement->Reports()
            .Closed
            .Subscribe([self, target] {
                if (self && target) {
                    self->Close(*target);
                }
            })
            .AddTo(*this);
    }
}

void PlaceholderAdPresenter::Open(engine::LocalAdPlacement& placement) {
    // An ad nobody can see could never be closed, so without its panel it closes at once (no reward).
    Corvane::UIController* ui = m_uiController.Get();
    if (!ui) {
        engine::WriteLog(engine::LogChannel::Error,
                         "PlaceholderAdPresenter: no panel controller; the ad closes");
        placement.Close();
        return;
    }
    // The block covers both showing the panel and filling it, so a standard exception from either
    // one closes the ad.
    try {
        ui->ShowPanel<PlaceholderAdPanel>(true).Present(placement);
    } catch (const std::exception& error) {
        engine::WriteLog(
            engine::LogChannel::Error,
            std::string("PlaceholderAdPresenter: the ad closes, its panel failed: ") + error.what());
        placement.Close();
    }
}

void PlaceholderAdPresenter::Close(engine::LocalAdPlacement& placement) {
    Corvane::UIController* ui = m_uiController.Get();
    if (!ui) {
        return;
    }
    for (PlaceholderAdPanel* panel : ui->GetPanels<PlaceholderAdPanel>()) {
        // Panels are matched by the address of their placement, so a panel that follows another
        // placement stays open.
        if (panel->Placement() == &placement) {
            ui->HideInstantiatedPanel(*panel, true);
        }
    }
}

}  // namespace Quellar::Scripts
