// An animated element that shows its children one after another.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "engine/data/EventList.h"
#include "framework/Animators/AnimatorEvent.h"
#include "framework/Animators/QueueSteps.h"
#include "framework/Animators/SetAnimator.h"

namespace Corvane {

/// A callback handed the element that has just finished.
using ElementAction = std::function<void(AnimatorElement&)>;

/// Shows its children one at a time in list order, each after the previous one reports; hides them one
/// at a time, in reverse order when `m_reverseOnHide`. Each report calls the per-element callback, the
/// authored per-element event, counts, calls the queue's callback once the count reaches the number of
/// children, and advances whichever pass is current at that moment (so a hide begun during a show queue
/// is advanced by the next show report). A queue with no children calls its callback and starts nothing.
class QueueAnimator : public SetAnimator {
public:
    AnimatorElement& HideImmediately(Action callback) override;
    void ShowCallback(Action callback) override;
    void HideCallback(Action callback) override;

    using SetAnimator::Hide;
    using SetAnimator::Show;
    virtual void SetShowCallback(ElementAction callback) { m_perObjectShowCallback = std::move(callback); }
    virtual void SetHideCallback(ElementAction callback) { m_perObjectHideCallback = std::move(callback); }
    /// Stores `perElementCallback` (kept for later calls until replaced), then `Show(callback, delay)`.
    virtual AnimatorElement& Show(ElementAction perElementCallback, Action callback, float delay);
    /// Stores `perElementCallback` (kept for later calls until replaced), then `Hide(callback, delay)`.
    virtual AnimatorElement& Hide(ElementAction perElementCallback, Action callback, float delay);

    /// Raised after each child reports its show (resp. hide): first the authored calls
    /// (`m_eventPerObjectShowCallback`), then the listeners added here.
    AnimatorEvent& PerObjectShowEvent() { return m_perObjectShowListeners; }
    AnimatorEvent& PerObjectHideEvent() { return m_perObjectHideListeners; }
    engine::EventList& PerObjectShowCalls() { return m_eventPerObjectShowCallback; }
    engine::EventList& PerObjectHideCalls() { return m_eventPerObjectHideCallback; }
    bool ReverseOnHide() const { return m_reverseOnHide; }
    void SetReverseOnHide(bool reverse) { m_reverseOnHide = reverse; }

    template <class V>
    void VisitFields(V& v) {
        SetAnimator::VisitFields(v);
        v("m_reverseOnHide", m_reverseOnHide);
        v("m_eventPerObjectShowCallback", m_eventPerObjectShowCallback);
        v("m_eventPerObjectHideCallback", m_eventPerObjectHideCallback);
    }

protected:
    /// A new show pass over the children in list order.
    virtual std::shared_ptr<QueueSteps> ShowEnumerator(Action callback);
    /// A new hide pass over the children, reversed when `m_reverseOnHide`.
    virtual std::shared_ptr<QueueSteps> HideEnumerator(Action callback);

private:
    std::shared_ptr<QueueSteps> MakeSteps(bool show, Action callback);
    void AdvanceCurrent();

    engine::EventList m_eventPerObjectShowCallback;
    engine::EventList m_eventPerObjectHideCallback;
    AnimatorEvent m_perObjectShowListeners;
    AnimatorEvent m_perObjectHideListeners;
    bool m_reverseOnHide = true;
    // Shared: a report may replace the current pass while that pass is still inside its own step.
    std::shared_ptr<QueueSteps> m_currentNumeration;
    ElementAction m_perObjectShowCallback;
    ElementAction m_perObjectHideCallback;
};

}  // namespace Corvane
