// The panel over the saucer: the capacity counter and bar, the state marks and the status line.
#include "game/UI/PlayerPanel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/Player/SaucerFixture.h"

namespace Quellar::Scripts {
namespace {

using saucertests::SaucerFixture;

/// A mark that records whether it was last shown or hidden.
class RecordingMark : public Corvane::AnimatorElement {
public:
    Corvane::AnimatorContext Context() const override { return Corvane::AnimatorContext::Default(); }
    // Each call appends its name to the history and hands back this mark, so a test can compare
    // the whole ordered list of calls and not just the last one.
    AnimatorElement& Show(Corvane::Action, float) override { return Record("show"); }
    AnimatorElement& Hide(Corvane::Action, float) override { return Record("hide"); }
    AnimatorElement& ShowImmediately(Corvane::Action) override { return Record("show now"); }
    AnimatorElement& HideImmediately(Corvane::Action) override { return Record("hide now"); }
    // Returns nothing, so it writes to the history directly instead of going through Record.
    void Kill() override { m_calls.push_back("kill"); }
    AnimatorElement& Record(const char* call) {
        m_calls.push_back(call);
        return *this;
    }
    std::vector<std::string> m_calls;
};

// MakeSaucer has to run before MakePanel, because the panel is initialised with the saucer and its
// stash through m_player, which is null until then.
class PlayerPanelFixture : public SaucerFixture {
public:
    /// A panel built in code: counter, bar, status line and the three marks.
    PlayerPanel& MakePanel() {
        auto& root = m_scene.CreateObject("PlayerPanel");
        m_counter = &m_scene.CreateObject("Counter", &root).AddComponent<engine::Text>();
        m_status = &m_scene.CreateObject("Status", &root).AddComponent<engine::Text>();
        m_bar = &m_scene.CreateObject("Bar", &root).AddComponent<engine::UiImage>();
        m_full = &m_scene.CreateObject("Full", &root).AddComponent<RecordingMark>();
        m_sink = &m_scene.CreateObject("Sink", &root).AddComponent<RecordingMark>();
        m_lack = &m_scene.CreateObject("Lack", &root).AddComponent<RecordingMark>();
        auto& panel = root.AddComponent<PlayerPanel>();
        // The parts are handed over before Initialize, since the first "hide now" calls on the
        // marks are expected as soon as MakePanel returns.
        panel.SetParts(m_counter, m_status, m_bar, m_full, m_sink, m_lack);
        panel.Initialize(m_player, m_player->Stash());
        return panel;
    }

    // Null until MakePanel fills them; the components themselves sit on scene objects, so nothing
    // is deleted here.
    engine::Text* m_counter = nullptr;
    engine::Text* m_status = nullptr;
    engine::UiImage* m_bar = nullptr;
    RecordingMark* m_full = nullptr;
    RecordingMark* m_sink = nullptr;
    RecordingMark* m_lack = nullptr;
};

TEST_F(PlayerPanelFixture, TheCounterShowsTheOccupiedShareOfTheCapacityAndFollowsUpgrades) {
    MakeSaucer();
    PlayerPanel& panel = MakePanel();
    m_scene.Step(0.02);
    // The occupied amount stands over the capacity, split by a line break. The 10 is the first
    // capacity value of the default parameters.
    EXPECT_EQ(panel.CounterText(), "0\n10");
    EXPECT_FLOAT_EQ(m_bar->FillAmount(), 0.0f);
    m_upgrades->ForceUpgradeParameter(Parameter::Capacity);
    m_scene.Step(0.02);
    // One capacity step adds 5 to the starting 10, and the counter shows it after the next scene
    // step.
    EXPECT_EQ(panel.CounterText(), "0\n15");
}

TEST_F(PlayerPanelFixture, TheMarksFollowTheStateFlags) {
    PlayerController& player = MakeSaucer();
    MakePanel();
    // Building the panel hides these two marks without animation, so their histories already hold
    // one entry before any flag changes.
    EXPECT_EQ(m_full->m_calls, std::vector<std::string>{"hide now"});
    EXPECT_EQ(m_lack->m_calls, std::vector<std::string>{"hide now"});
    player.SetFull();
    player.ResetState(State::Sink);
    player.SetStateFlag(State::LackOfEnergy);
    player.ResetFull();
    player.ResetState(State::LackOfEnergy);
    EXPECT_EQ(m_full->m_calls, (std::vector<std::string>{"hide now", "show", "hide"}));
    // The sink mark gets no call while the panel is built, and resetting a flag that this test
    // never set still hides it.
    EXPECT_EQ(m_sink->m_calls, std::vector<std::string>{"hide"});
    // Lack of energy ends differently from full: the running animation is killed and the mark
    // vanishes at once, where the full mark plays its hide.
    EXPECT_EQ(m_lack->m_calls, (std::vector<std::string>{"hide now", "show", "kill", "hide now"}));
}

TEST_F(PlayerPanelFixture, ATimedStatusClearsItselfAndANewOneIsNotWipedByTheOldTimer) {
    PlayerController& player = MakeSaucer();
    PlayerPanel& panel = MakePanel();
    // The first text is due to clear at 1.0 s. The second is set at 0.5 s and so is due at 1.5 s.
    // The check at 1.2 s lies past the first timer and before the second, and the one at 1.6 s
    // lies past both.
    panel.SetStatusTextOnTime("Full!", 1.0f);
    m_scene.Step(0.5);
    panel.SetStatusTextOnTime("Empty the hold", 1.0f);
    EXPECT_EQ(panel.StatusText(), "Empty the hold");
    m_scene.Step(0.7);
    EXPECT_EQ(panel.StatusText(), "Empty the hold");
    m_scene.Step(0.4);
    EXPECT_EQ(panel.StatusText(), "");
    panel.SetStatusText("Hello");
    EXPECT_EQ(panel.StatusText(), "Hello");
    (void)player;
}

}  // namespace
}  // namespace Quellar::Scripts
