// The settings panel: vibration and sound toggles, saved when the panel goes.
#pragma once

#include <vector>

#include "engine/base/Object.h"
#include "engine/ui/Toggle.h"
#include "framework/UI/IUIPanel.h"
#include "framework/UI/UIButton.h"
#include "framework/UI/UIPanel.h"
#include "game/UI/SettingsData.h"

namespace Corvane {
class HapticsController;
}

namespace Quellar::Scripts {

/// Injection loads `SettingsData` (fresh when there is none). Each toggle shows "on" when its setting is
/// off (`isOn` = not the setting), set without notification, and its change handler runs once then with
/// that value. Vibration change (v): `isVibrate` = not v, applied to the impact haptics' switch and the
/// haptics service. Sound change (v): `isSound` = not v (stored; nothing applies it to the audio). When
/// the panel is disabled, both working values go into the record, which is saved, changed or not.
class SettingsPanel : public Corvane::UIPanel, public Corvane::IHasExitButtons {
public:
    std::vector<Corvane::UIButton*> ExitButtons() const override;
    bool AnimatedExit() const override { return true; }
    bool IsExiting() const override { return m_isExiting; }
    void SetIsExiting(bool exiting) override { m_isExiting = exiting; }
    void PreExit(Corvane::UIButton& exitButton) override { (void)exitButton; }

    bool IsVibrate() const { return m_isVibrate; }
    bool IsSound() const { return m_isSound; }

    void InjectDependencies(engine::Container& container) override;
    void OnInjected() override;
    void OnDisabled() override;

    template <class V>
    void VisitFields(V& v) {
        UIPanel::VisitFields(v);
        v("m_exitButtons", m_exitButtons);
        v("toggleVibrate", m_toggleVibrate);
        v("toggleSound", m_toggleSound);
    }

private:
    void OnVibrateChanged(bool value);
    void OnSoundChanged(bool value);

    std::vector<engine::Ref<Corvane::UIButton>> m_exitButtons;
    engine::Ref<engine::Toggle> m_toggleVibrate;
    engine::Ref<engine::Toggle> m_toggleSound;
    engine::Ref<Corvane::HapticsController> m_haptics;
    SettingsData m_settings;
    bool m_isVibrate = true;
    bool m_isSound = false;
    bool m_isExiting = false;
    bool m_loaded = false;
};

}  // namespace Quellar::Scripts
