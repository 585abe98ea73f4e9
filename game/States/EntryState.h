// The game's first state: the start-up assets, the saved settings, the outside services and the launch.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/Object.h"
#include "engine/platform/Analytics.h"
#include "framework/States/PostEntryState.h"

namespace Corvane {
class HapticsController;
}

namespace Quellar::Scripts {

class SessionRecordingConfig;

/// Entering applies the saved vibration setting (so it holds from the start, not only once the settings
/// panel opens), then runs the base entry. Once the asset groups are in, `StaticGameData` is marked
/// preloaded; then, with `m_loadSdk` set, the services start in this order (see `LoadSdks`): the launch
/// record, the tracker, the event logger (ready after its dependency check), haptics, session recording,
/// app events, the launch events, and the launch is counted. A failing service step is logged as an error
/// and the next one runs. Each step writes one line to the log.
///
/// Injection takes, when bound, the `HapticsController` and the `SessionRecordingConfig` (without one the
/// session-recording step fails and is logged like any other).
class EntryState : public Corvane::PostEntryState {
public:
    void InjectDependencies(engine::Container& container) override;
    void OnStateEnter(engine::Animator& animator, const std::string& stateName) override;

    /// The event logger's application handle, kept once its dependency check succeeded (empty before).
    const engine::AnalyticsApp& EventLoggerApp() const { return *m_app; }

protected:
    void OnAssetsLoaded() override;
    void LoadSdks() override;

private:
    /// Runs one service step; an exception is written to the error log and swallowed.
    void Guarded(std::string_view step, const std::function<void()>& run) const;
    /// One start-up line through the state controller's logger.
    void LogStep(std::string_view text) const;
    void SendLaunchEvents() const;

    engine::Ref<Corvane::HapticsController> m_haptics;
    engine::Ref<SessionRecordingConfig> m_sessionRecording;
    /// Shared with the logger's completion, which runs on a later frame and may outlive this state.
    std::shared_ptr<engine::AnalyticsApp> m_app = std::make_shared<engine::AnalyticsApp>();
};

}  // namespace Quellar::Scripts
