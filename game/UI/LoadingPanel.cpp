// The loading screen.
#include "game/UI/LoadingPanel.h"

#include "engine/di/Container.h"
#include "engine/tween/Tweens.h"
#include "framework/Controllers/ConnectionController.h"
#include "framework/Controllers/StateController.h"
#include "game/States/StaticGameData.h"

namespace Quellar::Scripts {

// Holds the start screen until the assets are loaded and the connection is confirmed, then moves
// the game to its next state. Control runs from OnInjected, which prepares the widgets, through
// OnStarted and the WaitForAssets routine to CheckConnection, whose answer arrives in
// OnConnectionChecked. A failed check waits for Retry, which leads back to CheckConnection. The
// flag m_checking is up while an answer is awaited and guards both of those entry points.
void LoadingPanel::InjectDependencies(engine::Container& container) {
    UIPanel::InjectDependencies(container);
    m_stateController.Reset(container.TryResolve<Corvane::StateController>());
    m_connectionController.Reset(container.TryResolve<Corvane::ConnectionController>());
}

void LoadingPanel::OnInjected() {
    UIPanel::OnInjected();
    GetObject().SetActive(true);
    Show({}, 0.0f);
    if (Corvane::AnimatorElement* retry = m_retryPanel.Get()) {
        retry->HideImmediately({});
    }
    if (engine::Button* button = m_retryButton.Get()) {
        button->ClickEvent()
            .Subscribe([self = engine::Ref<LoadingPanel>(this)] {
                if (LoadingPanel* panel = self.Get()) {
                    panel->Retry();
                }
            })
            .AddTo(*this);
    }
}

void LoadingPanel::OnStarted() {
    UIPanel::OnStarted();
    // Routines need an active object: the start scene is injected before it is activated.
    StartRoutine(WaitForAssets());
}

engine::Routine LoadingPanel::WaitForAssets() {
    co_await engine::WaitUntil{[] { return StaticGameData::IsAssetsPreloaded(); }};
    CheckConnection();
}

void LoadingPanel::Retry() {
    // CheckConnection has the same guard, but testing here as well keeps an ignored tap from
    // replaying the circle's show.
    if (m_checking) {
        return;
    }
    if (Corvane::AnimatorElement* circle = m_loadingCircle.Get()) {
        circle->Show({}, 0.0f);
    }
    CheckConnection();
}

void LoadingPanel::CheckConnection() {
    if (m_checking) {
        return;
    }
    if (Corvane::AnimatorElement* retry = m_retryPanel.Get()) {
        retry->Hide({}, 0.0f);
    }
    Corvane::ConnectionController* connection = m_connectionController.Get();
    // Without a connection controller the check counts as offline, so the player gets the retry
    // panel instead of an endless wait.
    if (!connection) {
        OnConnectionChecked(false);
        return;
    }
    // Raised before the call because the answer may arrive inside it. Raised afterwards, the flag
    // would then stay up and block every later retry.
    m_checking = true;
    connection->CheckInternetConnection([self = engine::Ref<LoadingPanel>(this)](bool online) {
        if (LoadingPanel* panel = self.Get()) {
            panel->OnConnectionChecked(online);
        }
    });
}

void LoadingPanel::OnConnectionChecked(bool online) {
    // Lowered before either branch, so that a tap on the retry panel is accepted as soon as it
    // shows.
    m_checking = false;
    if (online) {
        engine::Tweens::DelayedCall(
            GetScene(), m_logoShowDelay,
            [self = engine::Ref<LoadingPanel>(this)] {
                // The panel, the state controller and the state's name are all read when the delay
                // ends, and no state is set if either object is gone by then.
                LoadingPanel* panel = self.Get();
                Corvane::StateController* states = panel ? panel->m_stateController.Get() : nullptr;
                if (states) {
                    states->SetState(panel->m_onLoadedNextState);
                }
            },
            this);
        return;
    }
    if (Corvane::AnimatorElement* circle = m_loadingCircle.Get()) {
        circle->Hide({}, 0.0f);
    }
    if (Corvane::AnimatorElement* retry = m_retryPanel.Get()) {
        retry->Show({}, 0.0f);
    }
}

}  // namespace Quellar::Scripts
