// The button that ends a finished expedition.
#pragma once

#include "engine/base/Object.h"
#include "framework/UI/UIButton.h"
#include "framework/UI/UIPanel.h"

namespace Corvane {
class StateController;
class UIController;
}  // namespace Corvane

namespace Quellar::Scripts {

class LevelsController;

/// Shown by the expedition's completion listener. Its button hides the HUD through the levels controller
/// (animated) and enters "WinState".
class SublevelWinButtonPanel : public Corvane::UIPanel {
public:
    void Initialize(Corvane::StateController* states, Corvane::UIController* ui, LevelsController* levels);
    /// What the button does.
    void Complete();
    Corvane::UIButton* CompleteButton() const { return m_completeButton.Get(); }

    void InjectDependencies(engine::Container& container) override;
    void OnInjected() override;

    template <class V>
    void VisitFields(V& v) {
        UIPanel::VisitFields(v);
        v("m_completeButton", m_completeButton);
    }

private:
    engine::Ref<Corvane::UIButton> m_completeButton;
    engine::Ref<Corvane::StateController> m_stateController;
    engine::Ref<Corvane::UIController> m_uiController;
    engine::Ref<LevelsController> m_levelsController;
    bool m_bound = false;
};

}  // namespace Quellar::Scripts
