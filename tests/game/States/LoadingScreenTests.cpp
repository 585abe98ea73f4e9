// The loading screen: the logo delay, the connection check and its retry, and the transition screen.
#include "game/UI/LoadingPanel.h"

#include <gtest/gtest.h>

#include <thread>

#include "engine/ui/Button.h"
#include "framework/Controllers/ConnectionController.h"
#include "framework/UI/UIController.h"
#include "framework/Views/ViewController.h"
#include "game/Levels/LevelsController.h"
#include "game/States/ShellStates.h"
#include "game/States/StartSceneFixture.h"
#include "game/UI/ViewTransitionPanel.h"
#include "game/Utils/GameViews.h"

namespace Quellar::Scripts::shelltests {
namespace {

class LoadingScreenFixture : public StartSceneFixture {
protected:
    LoadingPanel* Panel() const { return Service<Corvane::UIController>().GetPanel<LoadingPanel>(); }
    Corvane::AnimatorElement& Part(const char* path) const {
        return *Panel()->GetObject().Find(path)->GetComponent<Corvane::AnimatorElement>();
    }
    Corvane::AnimatorState StateOf(const char* path) const { return Part(path).Context().State; }
    void ClickRetry() const {
        Panel()->GetObject().Find("RetryPanel/RetryButton")->GetComponent<engine::Button>()->Click();
    }
    /// Runs frames until the connection check in flight has ended (its requests finish on a worker).
    void UntilChecked() {
        for (int i = 0; i < 2000 && Panel()->IsChecking(); ++i) {
            Steps(1);
            std::this_thread::yield();
        }
        ASSERT_FALSE(Panel()->IsChecking());
    }
    int ConnectionLines() const {
        int count = 0;
        for (const auto& line : m_log.Lines()) {
            count +=
                line.Text.find("Connection fail (address: file:///nowhere)") != std::string::npos ? 1 : 0;
        }
        return count;
    }
    /// Filed panels of class `T`, those whose hide is still playing included.
    template <class T>
    size_t Filed() const {
        size_t count = 0;
        for (Corvane::IUIPanel* panel : Service<Corvane::UIController>().Panels()) {
            count += dynamic_cast<T*>(panel) ? 1 : 0;
        }
        return count;
    }
    Corvane::ConnectionController& Connection() const { return Service<Corvane::ConnectionController>(); }
};

TEST_F(LoadingScreenFixture, OnlineTheLoadingScreenGivesWayToTheNextStateAfterTheLogoDelay) {
    StartUp();
    Steps(3);
    ASSERT_TRUE(Flow().IsInState("LoadingScreenState"));
    ASSERT_NE(Panel(), nullptr);
    EXPECT_EQ(Panel()->OnLoadedNextState(), "MainState");
    EXPECT_EQ(StateOf("RetryPanel"), Corvane::AnimatorState::Hidden);
    Steps(50);  // 0.88 s since the check
    EXPECT_TRUE(Flow().IsInState("LoadingScreenState"));
    Steps(10);
    EXPECT_TRUE(Flow().IsInState("MainState"));
    EXPECT_TRUE(m_log.Contains("GameState switched to MainState"));
    // The main state loads level 1 and shows the playing view.
    EXPECT_NE(Service<LevelsController>().CurrentLevelInstaller(), nullptr);
    EXPECT_NE(Service<Corvane::ViewController>().GetView<DefaultView>(), nullptr);
    EXPECT_EQ(Service<Corvane::ViewController>().CurrentView(),
              Service<Corvane::ViewController>().GetView<DefaultView>());
    // Leaving the loading screen hides the panel, which goes once its hide has played.
    EXPECT_EQ(Panel(), nullptr);
    EXPECT_EQ(Filed<LoadingPanel>(), 1u);
    Steps(60);
    EXPECT_EQ(Filed<LoadingPanel>(), 0u);
}

TEST_F(LoadingScreenFixture, OfflineTheRetryPanelWaitsForTheRetryThatMovesOnOnceTheConnectionIsBack) {
    StartUp([this] { Connection().SetMode(Corvane::RequestsFetch::Any); });  // no addresses: offline
    Steps(30);
    EXPECT_EQ(StateOf("RetryPanel"), Corvane::AnimatorState::Showed);
    EXPECT_EQ(StateOf("LoadingCircle"), Corvane::AnimatorState::Hidden);
    Steps(300);
    EXPECT_TRUE(Flow().IsInState("LoadingScreenState"));

    ClickRetry();  // still offline: the retry panel comes back
    Steps(30);
    EXPECT_EQ(StateOf("RetryPanel"), Corvane::AnimatorState::Showed);
    EXPECT_TRUE(Flow().IsInState("LoadingScreenState"));

    Connection().SetMode(Corvane::RequestsFetch::NoConnectionRequired);
    ClickRetry();
    EXPECT_EQ(StateOf("LoadingCircle"), Corvane::AnimatorState::Showed);
    EXPECT_EQ(StateOf("RetryPanel"), Corvane::AnimatorState::Hidden);
    Steps(50);
    EXPECT_TRUE(Flow().IsInState("LoadingScreenState"));
    Steps(15);
    EXPECT_TRUE(Flow().IsInState("MainState"));
}

TEST_F(LoadingScreenFixture, ARetryTappedWhileACheckRunsStartsNoSecondCheck) {
    StartUp([this] {
        // An address the request refuses without going anywhere: a failing check with no network.
        Connection().SetMode(Corvane::RequestsFetch::Any);
        Connection().SetAddresses({"file:///nowhere"});
        Connection().SetLogConnectionEvents(true);
    });
    Steps(2);  // the check starts in the second frame; its answer comes back on a later one
    ASSERT_TRUE(Panel()->IsChecking());
    ClickRetry();
    ClickRetry();
    UntilChecked();
    Steps(30);
    EXPECT_EQ(ConnectionLines(), 1);
    EXPECT_EQ(StateOf("RetryPanel"), Corvane::AnimatorState::Showed);

    ClickRetry();
    UntilChecked();
    EXPECT_EQ(ConnectionLines(), 2);
}

TEST_F(LoadingScreenFixture, TheTransitionScreenOpensOnceHoweverOftenItsStateIsEnteredAndGoesWhenLeft) {
    StartUp();
    Steps(70);
    ASSERT_TRUE(Flow().IsInState("MainState"));
    auto& panels = Service<Corvane::UIController>();
    Service<Corvane::StateController>().SetState("ViewTransitionState");
    Steps(1);
    ASSERT_TRUE(Flow().IsInState("ViewTransitionState"));
    EXPECT_EQ(panels.GetPanels<ViewTransitionPanel>().size(), 1u);
    State<ViewTransitionState>().OnStateEnter(Flow(), "ViewTransitionState");
    EXPECT_EQ(panels.GetPanels<ViewTransitionPanel>().size(), 1u);

    Service<Corvane::StateController>().SetState("MainState");
    Steps(1);
    EXPECT_TRUE(Flow().IsInState("MainState"));
    EXPECT_TRUE(panels.GetPanels<ViewTransitionPanel>().empty());
    EXPECT_EQ(Filed<ViewTransitionPanel>(), 1u);
    Steps(60);
    EXPECT_EQ(Filed<ViewTransitionPanel>(), 0u);
}

}  // namespace
}  // namespace Quellar::Scripts::shelltests
