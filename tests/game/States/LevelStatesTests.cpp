// The level states over the level controller: the start level and its view, an expedition, the win
// screen in the level's container, and what they do with no level loaded.
#include "game/States/LevelStates.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/anim/Animator.h"
#include "framework/Views/ViewController.h"
#include "game/Levels/LevelsFixture.h"
#include "game/UI/LevelPanels.h"
#include "game/UI/WinPanel.h"
#include "game/Utils/GameViews.h"

namespace Quellar::Scripts::levelstests {
namespace {

// The three states are plain members, not behaviours of the animator. Tests call their enter and
// exit methods by hand, so no flow transition runs and each effect belongs to the call just made.
class LevelStatesFixture : public LevelsFixture {
protected:
    LevelStatesFixture() {
        m_content.Write("ui/WinPanel.json", Panel("WinPanel"));
        std::ifstream in(m_content.Root() / "labels.json");
        std::string labels((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Adds the win panel to the last list in the labels file by replacing its closing bracket:
        // ["a"] becomes ["a", "ui/WinPanel"]. The leading comma needs that list to have an entry
        // already, and a new list added after it would receive the panel instead.
        labels.replace(labels.rfind(']'), 1, R"(, "ui/WinPanel"])");
        m_content.Write("labels.json", labels);
    }
    /// The level controller's run, with the two views and the states on a flow animator.
    void StartStates() {
        // Must come first: it creates the run whose scene and container everything below uses.
        Start();
        engine::Scene& scene = m_run->Scene;
        engine::Container& container = m_run->Container;
        auto& viewsObject = scene.CreateObject("Views");
        m_default = &scene.CreateObject("DefaultView").AddComponent<DefaultView>();
        m_reserve = &scene.CreateObject("ReserveView").AddComponent<ReserveView>();
        auto& views = viewsObject.AddComponent<Corvane::ViewController>();
        views.GameViews() = {engine::Ref<engine::SceneObject>(m_default->GetObject()),
                             engine::Ref<engine::SceneObject>(m_reserve->GetObject())};
        views.SetReserveView(m_reserve->GetObject());
        container.InjectComponent(*m_default);
        container.InjectComponent(*m_reserve);
        container.BindInstance(views);
        container.InjectComponent(views);
        m_animator = &scene.CreateObject("Flow").AddComponent<engine::Animator>();
        // The list type is spelled out because the three pointers have different types, from which
        // no common element type could be deduced. The states are injected last, once the view
        // controller is bound.
        for (engine::StateBehaviour* state :
             std::initializer_list<engine::StateBehaviour*>{&m_main, &m_sublevel, &m_win}) {
            state->InjectDependencies(container);
        }
    }
    // Matches a whole journal entry, not a part of one.
    static bool Heard(const std::string& entry) {
        return std::find(Journal().begin(), Journal().end(), entry) != Journal().end();
    }
    Corvane::ViewController& Views() const { return m_run->Container.Resolve<Corvane::ViewController>(); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            m_run->Scene.Step(0.1);
        }
    }

    MainState m_main;
    SublevelState m_sublevel;
    WinState m_win;
    // These three are null until StartStates. The scene owns the objects, so the pointers hold
    // only as long as the run does.
    engine::Animator* m_animator = nullptr;
    DefaultView* m_default = nullptr;
    ReserveView* m_reserve = nullptr;
};

TEST_F(LevelStatesFixture, TheMainStateLoadsTheStartLevelAndShowsTheDefaultView) {
    StartStates();
    // The reserve view is up before any state is entered, so the checks below see a real swap.
    EXPECT_TRUE(m_reserve->GetObject().ActiveInHierarchy());
    m_main.OnStateEnter(*m_animator, "MainState");
    ASSERT_NE(m_levels->CurrentLevelInstaller(), nullptr);
    EXPECT_TRUE(Heard("A loaded"));
    EXPECT_EQ(Views().CurrentView(), m_default);
    EXPECT_TRUE(m_default->GetObject().ActiveInHierarchy());
    EXPECT_FALSE(m_reserve->GetObject().ActiveInHierarchy());
    EXPECT_NE(m_ui->GetPanel<MainStatePanel>(), nullptr);
}

TEST_F(LevelStatesFixture, TheWinStateOpensItsPanelInTheLevelsContainerAndLeavingHidesItAndTheView) {
    StartStates();
    // The win panel is made in the loaded level's container, so a level has to be loaded first.
    m_main.OnStateEnter(*m_animator, "MainState");
    m_win.OnStateEnter(*m_animator, "WinState");
    WinPanel* panel = m_ui->GetPanel<WinPanel>();
    ASSERT_NE(panel, nullptr);
    // A level is loaded, so the panel has a container to be made in.
    EXPECT_NE(m_levels->LevelContainer(), nullptr);
    m_win.OnStateExit(*m_animator, "WinState");
    // GetPanel no longer returns a panel that has been told to hide, so no frames are needed
    // before this check.
    EXPECT_EQ(m_ui->GetPanel<WinPanel>(), nullptr);
    // The reserve view is what shows when there is no current view; it does not itself count as
    // one.
    EXPECT_EQ(Views().CurrentView(), nullptr);
    EXPECT_FALSE(m_default->GetObject().ActiveInHierarchy());
    EXPECT_TRUE(m_reserve->GetObject().ActiveInHierarchy());
}

TEST_F(LevelStatesFixture, WithNoLevelLoadedTheWinStateOpensNothingAndLeavesHarmlessly) {
    // The main state is deliberately not entered, which leaves the controller without a level.
    StartStates();
    m_win.OnStateEnter(*m_animator, "WinState");
    EXPECT_EQ(m_ui->GetPanel<WinPanel>(), nullptr);
    m_win.OnStateExit(*m_animator, "WinState");
    // Leaving with no panel open must not log a failed lookup either.
    EXPECT_FALSE(Logged("not found"));
}

TEST_F(LevelStatesFixture, TheSublevelStateLoadsTheChosenExpeditionAndLeavingHidesItsWinButton) {
    StartStates();
    m_main.OnStateEnter(*m_animator, "MainState");
    // The expedition is chosen before the state is entered. The journal is read after both steps,
    // so the check covers the pair and does not tell which of them did the loading.
    m_levels->LoadSublevel(7);
    m_sublevel.OnStateEnter(*m_animator, "SublevelState");
    EXPECT_TRUE(Heard("X loaded"));
    EXPECT_EQ(Views().CurrentView(), m_default);
    // Opened by hand so that leaving has something to hide; otherwise the last check would hold
    // without the state doing anything.
    m_ui->ShowPanel<SublevelWinButtonPanel>(false);
    m_sublevel.OnStateExit(*m_animator, "SublevelState");
    EXPECT_EQ(m_ui->GetPanel<SublevelWinButtonPanel>(), nullptr);
}

}  // namespace
}  // namespace Quellar::Scripts::levelstests
