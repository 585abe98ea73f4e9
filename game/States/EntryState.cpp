// The game's first state.
#include "game/States/EntryState.h"

#include <exception>
#include <fmt/format.h>

#include "engine/base/Log.h"
#include "engine/di/Container.h"
#include "framework/Controllers/LogController.h"
#include "framework/Controllers/StateController.h"
#include "framework/Haptic/HapticsController.h"
#include "framework/Haptic/Haptics.h"
#include "game/Controllers/PlatformServicesAdapter.h"
#include "game/Controllers/SessionRecordingConfig.h"
#include "game/States/StaticGameData.h"
#include "game/UI/SettingsData.h"

namespace Quellar::Scripts {

namespace {
const engine::Color kStepColor{0.55f, 0.85f, 1.0f, 1.0f};
}  // namespace

void EntryState::InjectDependencies(engine::Container& container) {
    PostEntryState::InjectDependencies(container);
    m_haptics.Reset(container.TryResolve<Corvane::HapticsController>());
    m_sessionRecording.Reset(container.TryResolve<SessionRecordingConfig>());
}

void EntryState::OnStateEnter(engine::Animator& animator, const std::string& stateName) {
    ApplyVibrationSetting(LoadSettings().IsVibrate, m_haptics.Get());
    PostEntryState::OnStateEnter(animator, stateName);
}

void EntryState::OnAssetsLoaded() {
    PostEntryState::OnAssetsLoaded();
    StaticGameData::SetAssetsPreloaded();
}

void EntryState::LoadSdks() {
    PostEntryState::LoadSdks();
    StaticGameData::LoadData();
    LogStep(fmt::format("Launch record loaded: {} start-ups so far", StaticGameData::GameCount()));
    // The tween library here has no debug mode and grows as it needs: nothing to switch on.
    Guarded("tracker", [this] {
        PlatformServicesAdapter::StartTracker();
        LogStep("Tracker started");
    });
    Guarded("event logger", [this] {
        PlatformServicesAdapter::StartEventLogger(
            [app = m_app](const engine::AnalyticsApp& ready) { *app = ready; });
        LogStep("Event logger dependency check requested");
    });
    Guarded("haptics", [this] {
        Corvane::Haptics::Init();
        LogStep("Haptics initialised");
    });
    Guarded("session recording", [this] {
        const SessionRecordingConfig* config = m_sessionRecording.Get();
        if (!config) {
            throw std::runtime_error("no SessionRecordingConfig is bound");
        }
        PlatformServicesAdapter::StartSessionRecording(*config);
        LogStep("Session recording requested");
    });
    Guarded("app events", [this] {
        PlatformServicesAdapter::StartAppEvents();
        LogStep("App events started");
    });
    SendLaunchEvents();
    StaticGameData::IncrementGame();
    LogStep(fmt::format("Launch counted: {} start-ups", StaticGameData::GameCount()));
}

void EntryState::SendLaunchEvents() const {
    // Both events are decided now, from the count before this launch is counted: the logger's action
    // may run later (after its dependency check), when the count has already gone up.
    const bool firstLaunch = StaticGameData::GameCount() == 0;
    PlatformServicesAdapter::SendDesignEvent(firstLaunch ? "Game:Enter:First" : "Game:Enter:Return");
    if (firstLaunch) {
        PlatformServicesAdapter::SendLogEvent("Game", {{"FirstEnter", std::int64_t{0}}});
    }
    LogStep(firstLaunch ? "Launch events sent: first launch" : "Launch events sent: return");
}

void EntryState::Guarded(std::string_view step, const std::function<void()>& run) const {
    try {
        run();
    } catch (const std::exception& error) {
        engine::WriteLog(
            engine::LogChannel::Error,
            fmt::format("[Quellar::Scripts::EntryState] Start-up step '{}' failed: {}", step, error.what()));
    } catch (...) {
        engine::WriteLog(engine::LogChannel::Error,
                         fmt::format("[Quellar::Scripts::EntryState] Start-up step '{}' failed", step));
    }
}

void EntryState::LogStep(std::string_view text) const {
    Corvane::StateController* states = StateController.Get();
    Corvane::LogController* log = states ? states->LogController.Get() : nullptr;
    if (log) {
        log->Log(text, kStepColor, *this);
    }
}

}  // namespace Quellar::Scripts
