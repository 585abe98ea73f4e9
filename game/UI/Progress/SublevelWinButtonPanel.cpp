// The button that ends a finished expedition.
#include "game/UI/Progress/SublevelWinButtonPanel.h"

#include "engine/di/Container.h"
#include "engine/ui/Button.h"
#include "framework/Controllers/StateController.h"
#include "framework/UI/UIController.h"
#include "game/Levels/LevelsController.h"

namespace Quellar::Scripts {

// Collects the controllers that `OnInjected` hands to `Initialize`, which binds the button's click
// to `Complete`. A controller that the container lacks is tolerated, since `Complete` checks each
// one it uses.
void SublevelWinButtonPanel::InjectDependencies(engine::Container& container) {
    UIPanel::InjectDependencies(container);
    m_stateController.Reset(container.TryResolve<Corvane::StateController>());
    m_uiController.Reset(container.TryResolve<Corvane::UIController>());
    m_levelsController.Reset(container.TryResolve<LevelsController>());
}

void SublevelWinButtonPanel::OnInjected() {
    UIPanel::OnInjected();
    Initialize(m_stateController.Get(), m_uiController.Get(), m_levelsController.Get());
}

void SublevelWinButtonPanel::Initialize(Corvane::StateController* states, Corvane::UIController* ui,
                                        LevelsController* levels) {
    m_stateController.Reset(states);
    m_uiController.Reset(ui);
    m_levelsController.Reset(levels);
    Corvane::UIButton* button = m_completeButton.Get();
    engine::Button* clickable = button ? button->Button() : nullptr;
    // The references above are renewed on each call, while the click is bound once, so `Complete`
    // does not run twice per press.
    if (!clickable || m_bound) {
        return;
    }
    m_bound = true;
    // The handler looks the panel up at each click, so a click does nothing once the panel can no
    // longer be reached.
    engine::Ref<SublevelWinButtonPanel> self(this);
    clickable->ClickEvent()
        .Subscribe([self] {
            if (SublevelWinButtonPanel* panel = self.Get()) {
                panel->Complete();
            }
        })
        .AddTo(*this);
}

// Asks for the HUD to hide before the state changes, so the request is made before the win state
// is entered. The steps are independent: without a levels controller the state is still set.
void SublevelWinButtonPanel::Complete() {
    if (LevelsController* levels = m_levelsController.Get()) {
        levels->HideUIPanels(true);
    }
    if (Corvane::StateController* states = m_stateController.Get()) {
        states->SetState("WinState");
    }
}

}  // namespace Quellar::Scripts
