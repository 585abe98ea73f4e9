// The loading screen: a logo and a loading circle while the assets load and the connection is checked,
// and a retry panel while the device is offline.
#pragma once

#include <string>

#include "engine/base/Object.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "framework/Animators/AnimatorElement.h"
#include "framework/Saves/IGameSave.h"
#include "framework/UI/UIPanel.h"

namespace Corvane {
class ConnectionController;
class StateController;
}  // namespace Corvane

namespace Quellar::Scripts {

/// A panel of the start scene. Injection activates its object, shows it, hides the retry panel at once
/// and begins a routine that waits for `StaticGameData::IsAssetsPreloaded` and then checks the
/// connection. Online: after `m_logoShowDelay` seconds the state `m_onLoadedNextState` is set. Offline:
/// the loading circle hides and the retry panel shows (both animated) until the player taps retry, which
/// shows the circle again and checks again, as often as needed. A tap while a check runs is ignored, so
/// one check at a time decides what follows.
class LoadingPanel : public Corvane::UIPanel {
public:
    /// Declared as a saved record of the loading screen; nothing reads or writes it.
    class LoadingData : public Corvane::IGameSave {
    public:
        int LoadNumber = 0;
        /// UTC, ISO 8601.
        std::string LastLoad;

        template <class V>
        void VisitFields(V& v) {
            Corvane::IGameSave::VisitFields(v);
            v("LoadNumber", LoadNumber);
            v("LastLoad", LastLoad);
        }
    };

    void InjectDependencies(engine::Container& container) override;
    void OnInjected() override;
    void OnStarted() override;

    /// Shows the loading circle (animated) and checks the connection again; nothing while a check runs.
    void Retry();
    bool IsChecking() const { return m_checking; }

    const std::string& OnLoadedNextState() const { return m_onLoadedNextState; }

    template <class V>
    void VisitFields(V& v) {
        UIPanel::VisitFields(v);
        v("m_onLoadedNextState", m_onLoadedNextState);
        v("m_loadingCircle", m_loadingCircle);
        v("m_retryPanel", m_retryPanel);
        v("m_logoShowDelay", m_logoShowDelay);
        v("m_retryButton", m_retryButton);
    }

private:
    engine::Routine WaitForAssets();
    void CheckConnection();
    void OnConnectionChecked(bool online);

    std::string m_onLoadedNextState;
    engine::Ref<Corvane::AnimatorElement> m_loadingCircle;
    engine::Ref<Corvane::AnimatorElement> m_retryPanel;
    float m_logoShowDelay = 1.0f;
    engine::Ref<engine::Button> m_retryButton;
    engine::Ref<Corvane::StateController> m_stateController;
    engine::Ref<Corvane::ConnectionController> m_connectionController;
    bool m_checking = false;
};

}  // namespace Quellar::Scripts
