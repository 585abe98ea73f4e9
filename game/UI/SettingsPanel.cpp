// The settings panel.
#include "game/UI/SettingsPanel.h"

#include "engine/di/Container.h"
#include "framework/Haptic/HapticsController.h"
#include "framework/Saves/GameSave.h"

namespace Quellar::Scripts {

// Loads the saved settings once injected, mirrors them into two inverted toggles and working
// copies, and writes the copies back when the panel is disabled. A toggle change passes through
// its handler, which flips the value; vibration also takes effect on the haptics at once. The
// haptics service has to be resolved before the handlers first run, which is why it is fetched
// during injection.
std::vector<Corvane::UIButton*> SettingsPanel::ExitButtons() const {
    std::vector<Corvane::UIButton*> buttons;
    for (const engine::Ref<Corvane::UIButton>& button : m_exitButtons) {
        if (Corvane::UIButton* live = button.Get()) {
            buttons.push_back(live);
        }
    }
    return buttons;
}

void SettingsPanel::InjectDependencies(engine::Container& container) {
    UIPanel::InjectDependencies(container);
    m_haptics.Reset(container.TryResolve<Corvane::HapticsController>());
}

void SettingsPanel::OnInjected() {
    UIPanel::OnInjected();
    m_settings = LoadSettings();
    m_isVibrate = m_settings.IsVibrate;
    m_isSound = m_settings.IsSound;
    m_loaded = true;
    const engine::Ref<SettingsPanel> self(this);
    if (engine::Toggle* toggle = m_toggleVibrate.Get()) {
        toggle->SetIsOnWithoutNotify(!m_settings.IsVibrate);
        toggle->ValueChangedEvent()
            .Subscribe([self](bool value) {
                if (SettingsPanel* panel = self.Get()) {
                    panel->OnVibrateChanged(value);
                }
            })
            .AddTo(*this);
    }
    // Runs even when there is no toggle, so the saved choice still reaches the haptics. With
    // vibration saved as true, the toggle shows off, false goes in, and the handler flips it back
    // to true.
    OnVibrateChanged(!m_settings.IsVibrate);
    if (engine::Toggle* toggle = m_toggleSound.Get()) {
        toggle->SetIsOnWithoutNotify(!m_settings.IsSound);
        toggle->ValueChangedEvent()
            .Subscribe([self](bool value) {
                if (SettingsPanel* panel = self.Get()) {
                    panel->OnSoundChanged(value);
                }
            })
            .AddTo(*this);
    }
    OnSoundChanged(!m_settings.IsSound);
}

void SettingsPanel::OnVibrateChanged(bool value) {
    m_isVibrate = !value;
    ApplyVibrationSetting(m_isVibrate, m_haptics.Get());
}

void SettingsPanel::OnSoundChanged(bool value) {
    m_isSound = !value;
}

void SettingsPanel::OnDisabled() {
    UIPanel::OnDisabled();
    // A panel disabled before it was set up has nothing of its own to save.
    if (!m_loaded) {
        return;
    }
    // Until here the toggles have changed only the working copies, so the record takes both before
    // it is written.
    m_settings.IsVibrate = m_isVibrate;
    m_settings.IsSound = m_isSound;
    Corvane::GameSave::Save(m_settings);
}

}  // namespace Quellar::Scripts
