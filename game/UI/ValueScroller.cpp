// The animated number behind counters, bars and cost labels.
#include "game/UI/ValueScroller.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/base/CompositeFormat.h"
#include "engine/core/Component.h"
#include "engine/core/Scene.h"

namespace Quellar::Scripts {

// Moves a float toward a target along a curve, one step per scene update. A ticker shared by the
// scene calls Tick, which acts on the state: Scroll interpolates, ImmediateUpdate writes a
// manually steered value, None and Complete do nothing. StartNewScroll sets the target, while
// ManualIncrementScroll holds the scroller in ImmediateUpdate until as many ResetManualScroll
// calls release it. The ticker reaches the scroller only through the shared m_self token, which it
// must lock first, so a destroyed scroller drops out of the list.
ValueScroller::ValueScroller() : m_self(std::make_shared<ValueScroller*>(this)) {}

void ValueScroller::ObserveOnUpdate(engine::Component& owner) {
    engine::Scene& scene = owner.GetScene();
    ValueScrollerTicker* ticker = scene.GetSystem<ValueScrollerTicker>();
    if (!ticker) {
        ticker = &scene.AddSystem<ValueScrollerTicker>();
    }
    // Each call adds an entry, so observing the same scroller twice makes it advance twice per
    // update.
    ticker->Add(owner, *this);
}

void ValueScroller::ObserveAndSubscribe(engine::Component& owner, std::function<void(float)> onUpdate) {
    ObserveOnUpdate(owner);
    m_value.Subscribe([onUpdate = std::move(onUpdate)](const float& value) { onUpdate(value); }).AddTo(owner);
}

void ValueScroller::Tick(float deltaSeconds) {
    switch (m_state.Value()) {
        case State::ImmediateUpdate:
            m_value.SetValue(m_immediateTarget);
            break;
        case State::Scroll: {
            // A duration of zero or less gives 2, which passes the test below and jumps to the
            // target on this tick.
            const float t = m_scrollTime > 0.0f ? m_currentTime / m_scrollTime : 2.0f;
            // The test is strict, so t = 1 still goes through the curve. With a duration of 0.5
            // and ticks of 0.25, t runs 0, 0.5, 1, and the fourth tick completes.
            if (t > 1.0f) {
                // Lands exactly on the target whatever the curve ends at, and before Complete, so
                // completion listeners read the final value.
                m_value.SetValue(m_targetValue);
                m_state.SetValue(State::Complete);
            } else {
                // A curve that overshoots is cut off, so the value never leaves the range between
                // start and target.
                const float eased = std::clamp(m_scrollCurve.Evaluate(t), 0.0f, 1.0f);
                m_value.SetValue(m_startValue + (m_targetValue - m_startValue) * eased);
                m_currentTime += deltaSeconds;
            }
            break;
        }
        case State::None:
        case State::Complete:
            break;
    }
}

void ValueScroller::StartNewScroll(float endValue) {
    const float oldTarget = m_targetValue;
    m_targetValue = endValue;
    if (m_state.Value() != State::ImmediateUpdate) {
        // Passing through None makes the later Scroll a real state change, even when a scroll is
        // already running.
        m_state.SetValue(State::None);
        m_currentTime = 0.0f;
        m_immediateTarget = endValue;
        // Starts from the value on show, so a new target in mid-scroll causes no jump.
        m_startValue = m_value.Value();
        // Shifts the held value by the drop instead of setting it: with target 100 and 60 on show,
        // a new target of 80 gives 40, while 120 leaves 60.
        m_state.SetValue(State::Scroll);
    } else if (oldTarget > endValue) {
        // While held only a decrease shows at once; an increase waits for the release.
        m_immediateTarget -= oldTarget - endValue;
    }
}

// Moves the start of a running scroll as well, keeping its target and elapsed time. While held,
// the next tick overwrites the value with m_immediateTarget.
void ValueScroller::ManualSetCurrent(float value) {
    m_value.SetValue(value);
    m_startValue = m_value.Value();
}

void ValueScroller::ManualIncrementScroll() {
    ++m_manualScrollers;
    m_state.SetValue(State::ImmediateUpdate);
}

// Only the last release resumes scrolling: after two holds the first call just lowers the count.
// The scroll then runs from the value on show to m_targetValue, which also absorbs any mismatch in
// the manual increments.
void ValueScroller::ResetManualScroll() {
    --m_manualScrollers;
    if (m_manualScrollers > 0) {
        return;
    }
    m_immediateTarget = m_targetValue;
    m_startValue = m_value.Value();
    m_currentTime = 0.0f;
    m_manualScrollers = 0;
    m_state.SetValue(State::Scroll);
}

// Tick reads this value only while held, and m_targetValue is untouched, so the increments affect
// the display alone.
void ValueScroller::ManualIncrementTarget(float inc) {
    m_immediateTarget += inc;
}

// Calls back once, at the first Complete. The callback must not be empty, because it is invoked
// unchecked.
engine::Subscription ValueScroller::SubscribeComplete(std::function<void()> onComplete) {
    auto inner = std::make_shared<engine::Subscription>();
    auto fired = std::make_shared<bool>(false);
    // Held weakly, since the handler is kept by the very subscription it disposes; a strong
    // pointer would form a cycle.
    std::weak_ptr<engine::Subscription> weakInner = inner;
    *inner = m_state.Subscribe([onComplete = std::move(onComplete), fired, weakInner](const State& state) {
        if (state != State::Complete || *fired) {
            return;
        }
        *fired = true;
        if (auto held = weakInner.lock()) {
            held->Dispose();
        }
        onComplete();
    });
    // If the handler ran during Subscribe, the subscription was not yet assigned when it tried to
    // dispose it, so that is done here.
    if (*fired) {
        inner->Dispose();
    }
    return engine::Subscription([inner] { inner->Dispose(); });
}

engine::Subscription ValueScroller::SubscribeUntilComplete(std::function<void(float)> onUpdate,
                                                           std::function<void()> onComplete) {
    auto onState = std::make_shared<engine::Subscription>();
    auto onValue = std::make_shared<engine::Subscription>();
    auto done = std::make_shared<bool>(false);
    // The end is watched first, so a scroller that is already complete only completes.
    *onState = SubscribeComplete([onComplete = std::move(onComplete), done, onValue] {
        *done = true;
        // Stops the value updates before the completion callback, so onUpdate is not called after
        // it.
        onValue->Dispose();
        if (onComplete) {
            onComplete();
        }
    });
    if (!*done) {
        *onValue = m_value.Subscribe([onUpdate = std::move(onUpdate), done](const float& value) {
            if (!*done && onUpdate) {
                onUpdate(value);
            }
        });
    }
    return engine::Subscription([onState, onValue] {
        onState->Dispose();
        onValue->Dispose();
    });
}

void ValueScrollerTicker::Add(engine::Component& owner, ValueScroller& scroller) {
    m_entries.push_back(Entry{engine::Ref<engine::Component>(owner), scroller.m_self});
}

void ValueScrollerTicker::OnUpdate(engine::Scene& scene) {
    const float delta = scene.GetTime().DeltaTime();
    // A tick may observe another scroller (a listener that builds a label): walk by index.
    for (std::size_t i = 0; i < m_entries.size();) {
        // The local pointer stays valid even if a tick adds entries and the vector reallocates.
        std::shared_ptr<ValueScroller*> scroller = m_entries[i].Scroller.lock();
        if (!scroller || !*scroller || !m_entries[i].Owner.GetAlive()) {
            // Fills the gap with the last entry and leaves i alone, so the moved entry is checked
            // next; tick order may change.
            m_entries[i] = std::move(m_entries.back());
            m_entries.pop_back();
            continue;
        }
        (*scroller)->Tick(delta);
        ++i;
    }
}

namespace {

/// True when some item for argument 0 of `mask` carries a format ("{0:F1}").
bool FormatsFirstItem(std::string_view mask) {
    for (std::size_t i = 0; i < mask.size(); ++i) {
        if (mask[i] != '{') {
            continue;
        }
        // A doubled brace is literal text, so both characters are skipped.
        if (i + 1 < mask.size() && mask[i + 1] == '{') {
            ++i;
            continue;
        }
        const std::size_t close = mask.find('}', i);
        if (close == std::string_view::npos) {
            return false;
        }
        // For "{0:F1}" the item is "0:F1" and the index "0", so the result is true; "{0,5}" has a
        // width but no colon and does not count.
        const std::string_view item = mask.substr(i + 1, close - i - 1);
        const std::size_t indexEnd = item.find_first_of(",:");
        std::string_view index = item.substr(0, indexEnd);
        while (!index.empty() && index.back() == ' ') {
            index.remove_suffix(1);
        }
        if (index == "0" && item.find(':') != std::string_view::npos) {
            return true;
        }
        i = close;
    }
    return false;
}

}  // namespace

std::string FormatScrollerValue(std::string_view mask, float value) {
    // Whole numbers round halves to even (the default rounding mode) unless the mask rounds them.
    constexpr double kInt64Limit = 9.2e18;
    // The limit keeps the cast within the 64-bit range; infinities, NaN and larger values are
    // formatted as floats. With "{0}", 2.5 gives 2 and 3.5 gives 4, while "{0:F1}" receives 2.5
    // unchanged.
    if (!FormatsFirstItem(mask) && std::isfinite(value) && std::fabs(value) < kInt64Limit) {
        return engine::Format(mask, static_cast<std::int64_t>(std::nearbyint(static_cast<double>(value))));
    }
    return engine::Format(mask, value);
}

}  // namespace Quellar::Scripts
