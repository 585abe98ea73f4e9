// Driving the bundled game frame by frame from a recording, as the executable's replay does, and
// reading what the game shows and saved.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include <unistd.h>

#include "app/GameSession.h"
#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Context.h"
#include "engine/input/InputReplay.h"
#include "engine/platform/DataFolder.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiFrame.h"
#include "framework/Saves/GameSave.h"
#include "framework/UI/UIController.h"
#include "game/GameResources/CurrenciesData.h"
#include "game/Levels/LevelData.h"
#include "game/Levels/LevelInstaller.h"
#include "engine/base/EnumNames.h"
#include "engine/di/SignalBus.h"
#include "game/Controllers/SignalController.h"
#include "game/Levels/LevelsController.h"
#include "game/Objects/DestroyableObjectsContainer.h"
#include "game/Utils/DebugSignal.h"
#include "game/Upgrades/PlayerData.h"

namespace Quellar::e2e {

/// Each test runs on a fresh data folder of its own (named per test and process, so parallel runs never
/// share one), removed afterwards, and must leave no error line in the log.
class FreshDataFolderTest : public ::testing::Test {
protected:
    ~FreshDataFolderTest() override { std::filesystem::remove_all(m_data); }
    void TearDown() override {
        for (const auto& line : m_log.Lines()) {
            EXPECT_NE(line.Channel, engine::LogChannel::Error) << line.Text;
        }
    }
    const std::filesystem::path& DataFolder() const { return m_data; }

private:
    static std::filesystem::path FreshFolder() {
        const std::filesystem::path path =
            std::filesystem::temp_directory_path() /
            ("quellar-e2e-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
             "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(path);
        return path;
    }

    std::filesystem::path m_data = FreshFolder();
    engine::ScopedDataFolder m_folder{m_data};
    engine::ScopedLogCapture m_log;
};

/// A note a recording carries for its test in a comment line under a frame line (the game skips
/// comments): "# debug <Command>" asks the test to fire that debug command before the frame is played,
/// "# tap <name>" names the button the frame's press is meant for, "# check <name>" marks the frame
/// after which the test checks what `name` says.
struct RecordingCue {
    std::int64_t Frame = 0;
    std::string Kind;
    std::string Name;
};

inline std::vector<RecordingCue> ReadCues(const std::filesystem::path& recording) {
    std::ifstream in(recording);
    std::vector<RecordingCue> cues;
    std::int64_t frame = -1;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string first;
        words >> first;
        if (first == "frame") {
            words >> frame;
        } else if (first == "#") {
            RecordingCue cue;
            cue.Frame = frame;
            words >> cue.Kind >> cue.Name;
            if ((cue.Kind == "debug" || cue.Kind == "tap" || cue.Kind == "check") && !cue.Name.empty() &&
                frame >= 0) {
                cues.push_back(cue);
            }
        }
    }
    return cues;
}

/// The frame of the cue `kind name`; fails the test (and gives -1) when the recording has none.
inline std::int64_t CueFrame(const std::vector<RecordingCue>& cues, const std::string& kind,
                             const std::string& name) {
    for (const RecordingCue& cue : cues) {
        if (cue.Kind == kind && cue.Name == name) {
            return cue.Frame;
        }
    }
    ADD_FAILURE() << "the recording has no cue '" << kind << " " << name << "'";
    return -1;
}

/// Plays a recording into a session one frame at a time, the way the executable's `--replay` does: the
/// frame's recorded events, the session's step by the recorded time step, then the canvases laid out at
/// the recorded window size (the executable's headless frame is that size).
class RecordingPlayer {
public:
    RecordingPlayer(GameSession& session, const engine::InputReplay& replay)
        : m_session(session), m_replay(replay) {}

    std::int64_t Played() const { return m_played; }
    bool AtEnd() const { return m_played >= m_replay.FrameCount(); }

    /// The frame about to be played, before its events are fed.
    template <class Before>
    void PlayTo(std::int64_t end, Before before) {
        for (; m_played < end && m_played < m_replay.FrameCount(); ++m_played) {
            before(m_played);
            engine::Input& input = m_session.Input();
            input.BeginFrame();
            m_replay.Feed(input);
            m_session.Step(m_replay.FrameDelta(input.Frame()).value_or(1.0 / 60.0));
            engine::BuildSceneUiDrawList(m_session.Scene(), input.WindowSize(), m_ui);
        }
    }
    void PlayTo(std::int64_t end) {
        PlayTo(end, [](std::int64_t) {});
    }

private:
    GameSession& m_session;
    const engine::InputReplay& m_replay;
    std::int64_t m_played = 0;
    engine::UiDrawList m_ui;
};

/// The start scene's container (the game's services).
inline engine::Container& GameContainer(GameSession& session) {
    auto* context = session.Scene().Roots().front()->GetComponentInChildren<engine::SceneContext>(true);
    return *context->GetContainer();
}

inline Scripts::LevelsController& Levels(GameSession& session) {
    return GameContainer(session).Resolve<Scripts::LevelsController>();
}

/// The loaded level's object when it is named `name`, or null.
inline engine::SceneObject* LoadedLevel(GameSession& session, const std::string& name) {
    Scripts::LevelInstaller* level = Levels(session).CurrentLevelInstaller();
    return level && level->GetObject().Name() == name ? &level->GetObject() : nullptr;
}

/// The group of sinkable props named `name` in `level`, wherever the level nests it, or null.
inline Scripts::DestroyableObjectsContainer* FindGroup(engine::SceneObject& level, const std::string& name) {
    for (auto* group : level.GetComponentsInChildren<Scripts::DestroyableObjectsContainer>(true)) {
        if (group->GetObject().Name() == name) {
            return group;
        }
    }
    return nullptr;
}

/// A panel of the loaded level's UI, or null.
template <class Panel>
Panel* OpenPanel(GameSession& session) {
    engine::Container* level = Levels(session).LevelContainer();
    auto* ui = level ? level->TryResolve<Corvane::UIController>() : nullptr;
    return ui ? ui->GetPanel<Panel>() : nullptr;
}

/// Fires the debug command named `name` ("AddResources") on the game's signal bus, as the debug panel's
/// button does.
inline void FireDebug(GameSession& session, const std::string& name) {
    const std::optional<int64_t> value = DescribeEnum(Scripts::Command{}).ValueOf(name);
    ASSERT_TRUE(value.has_value()) << "no debug command " << name;
    auto* signals = GameContainer(session).TryResolve<Scripts::SignalController>();
    ASSERT_TRUE(signals && signals->SignalBus());
    signals->SignalBus()->Fire(Scripts::DebugSignal{static_cast<Scripts::Command>(*value)});
}

/// Whether a pointer at `window` pixels (origin at the top left, as recordings write them) lands on
/// `target` or one of its children, as the game's UI hit-tests it.
inline bool TapHits(GameSession& session, glm::vec2 window, const engine::SceneObject& target) {
    engine::UiEventSystem* ui = engine::UiEventSystem::Of(session.Scene());
    if (!ui) {
        return false;
    }
    const engine::UiEventSystem::Hit hit = ui->Raycast(session.Input().WindowToScreen(window));
    for (const engine::SceneObject* at = hit.HitGraphic ? &hit.HitGraphic->GetObject() : nullptr; at;
         at = at->Parent()) {
        if (at == &target) {
            return true;
        }
    }
    return false;
}

/// The saved records as the files hold them now.
inline Scripts::LevelsData SavedLevels() {
    std::optional<Scripts::LevelsData> saved = Corvane::GameSave::Load<Scripts::LevelsData>();
    EXPECT_TRUE(saved.has_value()) << "LevelsData.save";
    return saved ? std::move(*saved) : Scripts::LevelsData{};
}
inline Scripts::PlayerData SavedPlayer() {
    std::optional<Scripts::PlayerData> saved = Corvane::GameSave::Load<Scripts::PlayerData>();
    EXPECT_TRUE(saved.has_value()) << "PlayerData.save";
    return saved.value_or(Scripts::PlayerData{});
}
inline Scripts::CurrenciesData SavedWallet() {
    std::optional<Scripts::CurrenciesData> saved = Corvane::GameSave::Load<Scripts::CurrenciesData>();
    EXPECT_TRUE(saved.has_value()) << "CurrenciesData.save";
    return saved.value_or(Scripts::CurrenciesData{});
}

}  // namespace Quellar::e2e
