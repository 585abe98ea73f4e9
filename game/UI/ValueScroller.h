// The animated number behind counters, bars and cost labels.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/AnimationCurve.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Object.h"
#include "engine/core/SceneSystem.h"
#include "engine/reactive/Property.h"
#include "engine/reactive/Subscription.h"

namespace engine {
class Component;
}

namespace Quellar::Scripts {

/// Moves a shown value towards a target over `m_scrollTime` seconds along `m_scrollCurve`. A reward effect
/// may hold it (`ManualIncrementScroll`): while held, the shown value follows the immediate target, which
/// the holder raises step by step, and only a lower target is applied at once; releasing the last hold
/// scrolls from what is shown to the true target.
///
/// Embedded in its owner as a plain authored object; neither copyable nor movable (its shown value and
/// state are reactive properties that listeners hold on to).
class ValueScroller {
public:
    enum class State { None = 0, Scroll = 1, Complete = 2, ImmediateUpdate = 3 };

    ValueScroller();
    ValueScroller(const ValueScroller&) = delete;
    ValueScroller& operator=(const ValueScroller&) = delete;

    float Target() const { return m_targetValue; }
    State CurrentState() const { return m_state.Value(); }
    float CurrentValue() const { return m_value.Value(); }
    float ScrollTime() const { return m_scrollTime; }
    /// For owners built in code; content authors `m_scrollTime`.
    void SetScrollTime(float seconds) { m_scrollTime = seconds; }
    float ImmediateTarget() const { return m_immediateTarget; }
    int32_t ManualScrollers() const { return m_manualScrollers; }
    const engine::Property<float>& Value() const { return m_value; }
    const engine::Property<State>& StateProperty() const { return m_state; }

    /// Ticks every frame (after the frame's updates) until `owner` is destroyed or this scroller is.
    void ObserveOnUpdate(engine::Component& owner);
    /// Ticks like `ObserveOnUpdate` and subscribes `onUpdate` to the shown value (called at once with
    /// it), both until `owner` is destroyed.
    void ObserveAndSubscribe(engine::Component& owner, std::function<void(float)> onUpdate);

    /// One frame of `deltaSeconds`: while held the shown value is the immediate target; while scrolling
    /// it is start + (target − start) × clamp01(curve(t)) for t = elapsed ÷ scroll time, and once t is
    /// past 1 it is the target and the state `Complete`. The first tick of a scroll shows curve(0).
    void Tick(float deltaSeconds);

    /// Scrolls from the shown value to `endValue`; while held, only a lower target counts at once.
    void StartNewScroll(float endValue);
    /// Sets the shown value and the scroll's start to `value`; the state stays.
    void ManualSetCurrent(float value);
    /// Adds a hold and switches to `ImmediateUpdate`.
    void ManualIncrementScroll();
    /// Removes a hold; the last one scrolls from the shown value to the target.
    void ResetManualScroll();
    /// Raises the immediate target (what a held scroller shows) by `inc`.
    void ManualIncrementTarget(float inc);
    /// True while the state is `Scroll`.
    bool CanScrollNext() const { return m_state.Value() == State::Scroll; }

    /// Calls `onComplete` once, at the first `Complete` state it sees (at once when already complete).
    engine::Subscription SubscribeComplete(std::function<void()> onComplete);
    /// Calls `onUpdate` with the shown value (at once, then on each change) until the next `Complete`,
    /// then `onComplete`; when already complete, only `onComplete`, at once.
    engine::Subscription SubscribeUntilComplete(std::function<void(float)> onUpdate,
                                                std::function<void()> onComplete);

    /// The authored fields: `m_scrollCurve` and `m_scrollTime`.
    template <class V>
    void VisitFields(V& v) {
        v("m_scrollCurve", m_scrollCurve);
        v("m_scrollTime", m_scrollTime);
    }

private:
    friend class ValueScrollerTicker;

    engine::AnimationCurve m_scrollCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    float m_scrollTime = 0.3f;
    float m_targetValue = 0.0f;
    float m_immediateTarget = 0.0f;
    float m_startValue = 0.0f;
    float m_currentTime = 0.0f;
    int32_t m_manualScrollers = 0;
    engine::Property<State> m_state{State::None};
    engine::Property<float> m_value{0.0f};
    /// Points at this scroller while it lives, so the ticker holds it through a weak handle.
    std::shared_ptr<ValueScroller*> m_self;
};
QUELLAR_ENUM_NAMES(ValueScroller::State, None, Scroll, Complete, ImmediateUpdate)

/// Ticks the scrollers observed in one scene after the frame's updates, each while both it and its owner
/// live; the dead are dropped as they are met. Added to the scene by the first scroller observed there.
class ValueScrollerTicker : public engine::SceneSystem {
public:
    void Add(engine::Component& owner, ValueScroller& scroller);
    void OnUpdate(engine::Scene& scene) override;
    std::size_t Count() const { return m_entries.size(); }

private:
    struct Entry {
        engine::Ref<engine::Component> Owner;
        std::weak_ptr<ValueScroller*> Scroller;
    };
    std::vector<Entry> m_entries;
};

/// `mask` formatted with `value`. Where the mask gives item 0 no numeric format ("+{0}"), the value is
/// shown as a whole number, rounded to the nearest with halves to even; a format ("{0:F1}") rounds it
/// itself. Throws `engine::FormatError` for a malformed mask.
std::string FormatScrollerValue(std::string_view mask, float value);

}  // namespace Quellar::Scripts
