// The debug panel: one button per debug command, each firing the command's signal.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Transform.h"
#include "engine/data/AssetRef.h"
#include "framework/UI/IUIPanel.h"
#include "framework/UI/UIButton.h"
#include "framework/UI/UIPanel.h"
#include "game/Utils/DebugSignal.h"

namespace engine {
class Container;
class SignalBus;
}  // namespace engine

namespace Quellar::Scripts {

class SignalController;

/// On injection it makes one `m_buttonPrefab` under `m_buttonsParent` per `Command`, in declaration
/// order, labels its first text with the command's name spaced into words ("Next Game Level") and
/// binds it to fire a `DebugSignal` with that command on the signal controller's bus. Its exit buttons
/// hide it, animated.
class DebugPanel : public Corvane::UIPanel, public Corvane::IHasExitButtons {
public:
    /// `name` with a space before each capital that follows a small letter, or that starts a
    /// capitalised word after the first letter: "AddResources" gives "Add Resources", "AddXPBoost"
    /// gives "Add XP Boost".
    static std::string Label(std::string_view name);

    /// Builds the buttons (once).
    void Initialize(engine::Container& container, SignalController* signals);
    /// The buttons made, in command order.
    const std::vector<engine::Ref<engine::SceneObject>>& Buttons() const { return m_buttons; }

    std::vector<Corvane::UIButton*> ExitButtons() const override;
    bool AnimatedExit() const override { return true; }
    bool IsExiting() const override { return m_isExiting; }
    void SetIsExiting(bool exiting) override { m_isExiting = exiting; }
    void PreExit(Corvane::UIButton& exitButton) override { (void)exitButton; }

    void InjectDependencies(engine::Container& container) override;
    void OnInjected() override;

    template <class V>
    void VisitFields(V& v) {
        UIPanel::VisitFields(v);
        v("m_exitButton", m_exitButton);
        v("m_buttonsParent", m_buttonsParent);
        v("m_buttonPrefab", m_buttonPrefab);
    }

private:
    void Fire(Command command) const;

    std::vector<engine::Ref<Corvane::UIButton>> m_exitButton;
    engine::Ref<engine::Transform> m_buttonsParent;
    engine::AssetRef<engine::ObjectTemplate> m_buttonPrefab;
    engine::Ref<engine::Container> m_container;
    engine::Ref<SignalController> m_signals;
    std::vector<engine::Ref<engine::SceneObject>> m_buttons;
    bool m_isExiting = false;
};

}  // namespace Quellar::Scripts
