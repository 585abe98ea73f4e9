// The timers service: tick values and times, the end, stopping, added time, pauses and listener lists.
#include "framework/Timers/TimersController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "framework/Controllers/LogController.h"
#include "framework/Controllers/StateController.h"

namespace Corvane {
namespace {

class TimersFixture : public ::testing::Test {
protected:
    TimersFixture() {
        auto& object = m_scene.CreateObject("Services");
        m_container.BindInstance(object.AddComponent<LogController>());
        m_container.BindInstance(object.AddComponent<StateController>());
        m_timers = &object.AddComponent<TimersController>();
        m_container.BindInstance(*m_timers);
        m_container.Start();
    }

    /// Listeners that write "update <remaining seconds> at <scene seconds>" and "complete ...".
    TimerElement::Listener Recording(const char* what) {
        return [this, what](TimerElement& timer) {
            const double remain = std::chrono::duration<double>(timer.Remain()).count();
            m_lines.push_back(std::string(what) + " " + Number(remain) + " at " +
                              Number(m_scene.GetTime().TimeSinceStart()));
        };
    }
    static std::string Number(double value) {
        const double rounded = std::round(value * 100.0) / 100.0;
        std::string text = std::to_string(rounded);
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') {
            text.pop_back();
        }
        return text;
    }
    /// Runs `seconds` of frames of a quarter second each.
    void Run(double seconds) {
        for (int i = 0; i < static_cast<int>(std::lround(seconds * 4.0)); ++i) {
            m_scene.Step(0.25);
        }
    }
    std::vector<std::string> Take() { return std::exchange(m_lines, {}); }

    engine::ScopedLogCapture m_log;
    engine::Scene m_scene;
    engine::Container m_container;
    TimersController* m_timers = nullptr;
    std::vector<std::string> m_lines;
};

TEST_F(TimersFixture, ATimerReportsEachSecondDownToMinusOneAndThenCompletes) {
    struct Case {
        float Length;
        std::vector<std::string> Lines;
    };
    const std::vector<Case> cases = {
        {2.0f, {"update 1 at 1", "update 0 at 2", "update -1 at 3", "complete -1 at 3"}},
        {0.0f, {"update -1 at 1", "complete -1 at 1"}},
        {1.5f, {"update 0.5 at 1", "update -0.5 at 2", "complete -0.5 at 2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Length);
        const double start = m_scene.GetTime().TimeSinceStart();
        auto timer = m_timers->StartTimer(c.Length, Recording("update"), Recording("complete"));
        EXPECT_EQ(m_timers->Timers().size(), 1u);
        EXPECT_TRUE(timer->Routine().IsRunning());
        Run(5.0);
        std::vector<std::string> expected;
        for (const std::string& line : c.Lines) {
            // Times in the table count from the start of this case.
            const size_t at = line.rfind(" at ");
            expected.push_back(line.substr(0, at + 4) + Number(std::stod(line.substr(at + 4)) + start));
        }
        EXPECT_EQ(Take(), expected);
        EXPECT_TRUE(timer->IsTimeout());
        EXPECT_FALSE(timer->Routine().IsRunning());
        EXPECT_TRUE(m_timers->Timers().empty());
        EXPECT_EQ(timer->TargetTime(), TimerElement::Span(std::llround(c.Length * 1e6)));
    }
}

TEST_F(TimersFixture, ANegativeLengthCompletesInsideStartTimerWithoutAnUpdate) {
    auto timer = m_timers->StartTimer(-1.0f, Recording("update"), Recording("complete"));
    EXPECT_EQ(Take(), (std::vector<std::string>{"complete -1 at 0"}));
    EXPECT_TRUE(timer->IsTimeout());
    EXPECT_TRUE(m_timers->Timers().empty());
    Run(2.0);
    EXPECT_TRUE(Take().empty());
}

TEST_F(TimersFixture, AddedTimeDelaysTheEndByThatManyTicksAndKeepsTheTargetLength) {
    auto timer = m_timers->StartTimer(1.0f, Recording("update"), Recording("complete"));
    Run(1.0);
    EXPECT_EQ(Take(), (std::vector<std::string>{"update 0 at 1"}));
    timer->AddTime(5.0f);
    Run(7.0);
    const std::vector<std::string> lines = Take();
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[0], "update 4 at 2");
    EXPECT_EQ(lines[5], "update -1 at 7");
    EXPECT_EQ(lines[6], "complete -1 at 7");
    EXPECT_EQ(timer->TargetTime(), TimerElement::SecondSpan);
}

TEST_F(TimersFixture, StoppingWithEventsUpdatesOnceThenCompletesOnceAndASecondStopDoesNothing) {
    auto loud = m_timers->StartTimer(5.0f, Recording("update"), Recording("complete"));
    auto quiet = m_timers->StartTimer(5.0f, Recording("quiet update"), Recording("quiet complete"));
    Run(1.0);
    Take();

    m_timers->StopTimer(*loud, true);
    m_timers->StopTimer(*loud, true);
    EXPECT_EQ(Take(), (std::vector<std::string>{"update 4 at 1", "complete 4 at 1"}));
    EXPECT_TRUE(loud->IsTimeout());

    m_timers->StopTimer(*quiet, false);
    EXPECT_TRUE(Take().empty());
    EXPECT_FALSE(quiet->IsTimeout());
    EXPECT_FALSE(quiet->Routine().IsRunning());
    EXPECT_TRUE(m_timers->Timers().empty());

    Run(10.0);
    EXPECT_TRUE(Take().empty());

    // A timer that has completed, or was never started here, is not running either.
    TimerElement stranger(TimerElement::SecondSpan, Recording("stranger"), nullptr);
    m_timers->StopTimer(stranger, true);
    EXPECT_TRUE(Take().empty());
}

TEST_F(TimersFixture, LengthsAndAddedTimesPastTheSpanRangeAreHeldAtTheLongestSpan) {
    // A huge but finite number of seconds has no 64-bit count of microseconds; it is held, never
    // wrapped round to a time that has already run out.
    auto timer = m_timers->StartTimer(10.0f, Recording("update"), Recording("complete"));
    timer->AddTime(3e38f);
    EXPECT_EQ(timer->Remain(), TimerElement::LongestSpan);
    timer->AddTime(3e38f);
    EXPECT_EQ(timer->Remain(), TimerElement::LongestSpan);
    Run(2.0);
    EXPECT_EQ(Take().size(), 2u);
    EXPECT_FALSE(timer->IsTimeout());

    timer->AddTime(-3e38f);  // the longest span back: about where the timer stood
    EXPECT_EQ(timer->Remain(),
              TimerElement::LongestSpan - 2 * TimerElement::SecondSpan - TimerElement::LongestSpan);
    timer->AddTime(-3e38f);
    EXPECT_EQ(timer->Remain(), -TimerElement::LongestSpan);
    Run(1.0);
    EXPECT_EQ(Take().size(), 2u);  // one last update, then the end
    EXPECT_TRUE(timer->IsTimeout());

    auto longest = m_timers->StartTimer(1e30f, nullptr, nullptr);
    EXPECT_EQ(longest->Remain(), TimerElement::LongestSpan);
    EXPECT_THROW(m_timers->StartTimer(NAN, nullptr, nullptr), std::invalid_argument);
    EXPECT_THROW(timer->AddTime(INFINITY), std::invalid_argument);
}

TEST_F(TimersFixture, ATimeScaleOfZeroPausesTheCountdown) {
    m_timers->StartTimer(1.0f, Recording("update"), Recording("complete"));
    Run(0.5);
    m_scene.GetTime().SetTimeScale(0.0f);
    Run(10.0);
    EXPECT_TRUE(Take().empty());
    m_scene.GetTime().SetTimeScale(1.0f);
    Run(2.0);
    EXPECT_EQ(Take(), (std::vector<std::string>{"update 0 at 1", "update -1 at 2", "complete -1 at 2"}));
}

TEST_F(TimersFixture, StoppingFromAListenerEndsTheTimerOnceWithoutASecondEnd) {
    // From an update listener: no completion follows.
    TimersController::TimerPtr first;
    first = m_timers->StartTimer(
        0.0f, [&](TimerElement& t) { m_timers->StopTimer(t, false); }, Recording("complete"));
    // From a completion listener, asking for events again: nothing more happens.
    int completions = 0;
    auto second = m_timers->StartTimer(0.0f, nullptr, [&](TimerElement& t) {
        ++completions;
        m_timers->StopTimer(t, true);
    });
    Run(3.0);
    EXPECT_TRUE(Take().empty());
    EXPECT_FALSE(first->IsTimeout());
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(m_timers->Timers().empty());
}

TEST(TimerElementTest, ListenersRunInListOrderSkippingEmptyOnesAndChangesCountFromTheNextCall) {
    std::vector<std::string> lines;
    auto note = [&lines](std::string text) {
        return [&lines, text](TimerElement&) { lines.push_back(text); };
    };
    TimerElement timer(std::chrono::seconds(3), nullptr, note("complete"));
    const auto a = timer.SubscribeUpdate(note("a"));
    timer.SubscribeUpdate(note("b"));
    const auto again = timer.SubscribeUpdate(note("a"));
    TimerElement::ListenerId late = 0;
    timer.SubscribeUpdate([&](TimerElement& t) {
        lines.push_back("adder");
        if (late == 0) {
            late = t.SubscribeUpdate(note("late"));
        }
    });

    timer.OnUpdate();
    EXPECT_EQ(lines, (std::vector<std::string>{"a", "b", "a", "adder"}));
    lines.clear();
    EXPECT_TRUE(timer.UnsubscribeUpdate(a));
    EXPECT_FALSE(timer.UnsubscribeUpdate(a));
    timer.OnUpdate();
    EXPECT_EQ(lines, (std::vector<std::string>{"b", "a", "adder", "late"}));
    EXPECT_TRUE(timer.UnsubscribeUpdate(again));

    lines.clear();
    EXPECT_FALSE(timer.IsTimeout());
    timer.OnComplete();
    EXPECT_TRUE(timer.IsTimeout());
    EXPECT_EQ(lines, (std::vector<std::string>{"complete"}));

    timer.Tick();
    timer.AddTime(-0.25f);
    EXPECT_EQ(timer.Remain(), std::chrono::milliseconds(1750));
    EXPECT_EQ(timer.TargetTime(), std::chrono::seconds(3));
    EXPECT_THROW(timer.AddTime(std::nanf("")), std::invalid_argument);
}

}  // namespace
}  // namespace Corvane
