// The queue of animated elements shown one after another.
#include "framework/Animators/QueueAnimator.h"

#include <algorithm>
#include <utility>

namespace Corvane {

// Builds a pass in which a child starts only after the one before it has reported. ShowCallback
// and HideCallback store the pass in m_currentNumeration and advance it once; from then on the
// done action of each child advances it. The closures hold a Ref to the queue and check it on
// entry, because they can run after the queue is gone. HideImmediately bypasses the steps and
// hides the children in one loop.
std::shared_ptr<QueueSteps> QueueAnimator::MakeSteps(bool show, Action callback) {
    std::vector<engine::Ref<AnimatorElement>> order = Snapshot();
    if (!show && m_reverseOnHide) {
        std::reverse(order.begin(), order.end());
    }
    // Taken before order is moved into the step closure, after which the vector can no longer be
    // asked for its size.
    const std::size_t count = order.size();
    const engine::Ref<QueueAnimator> self(*this);
    auto first = [self, show, callback] {
        QueueAnimator* queue = self.GetAlive();
        if (!queue) {
            return;
        }
        if (show) {
            queue->m_showCompletedActions = 0;
        }
        queue->m_hideCompletedActions = 0;
        // With no children there is no done action to reach the completion test, so the callback
        // is called here.
        if (queue->m_childElements.empty()) {
            Invoke(callback);
        }
    };
    auto step = [self, show, callback, order = std::move(order)](std::size_t index) {
        QueueAnimator* queue = self.GetAlive();
        AnimatorElement* element = order[index].GetAlive();
        if (!queue || !element) {
            return;
        }
        const engine::Ref<AnimatorElement> child(*element);
        Action done = [self, child, show, callback] {
            QueueAnimator* q = self.GetAlive();
            if (!q) {
                return;
            }
            // The child may be gone by the time it reports. Only the per-object action needs it;
            // the events, the listeners and the count go ahead without it.
            AnimatorElement* finished = child.Get();
            const ElementAction& perObject = show ? q->m_perObjectShowCallback : q->m_perObjectHideCallback;
            if (perObject && finished) {
                perObject(*finished);
            }
            (show ? q->m_eventPerObjectShowCallback : q->m_eventPerObjectHideCallback).Invoke();
            (show ? q->m_perObjectShowListeners : q->m_perObjectHideListeners).Invoke();
            int32_t& counter = show ? q->m_showCompletedActions : q->m_hideCompletedActions;
            counter += 1;
            // Compared with the live child list, not the snapshot. With 3 children the counter
            // goes 1, 2, 3 and the callback runs at 3; the test for greater or equal also holds if
            // the list has shrunk meanwhile.
            if (counter >= static_cast<int32_t>(q->m_childElements.size())) {
                Invoke(callback);
            }
            q->AdvanceCurrent();
        };
        if (show) {
            // No delay of its own, as the wait for the previous child already spaces the queue.
            element->Show(std::move(done), 0.0f);
        } else {
            element->Hide(std::move(done), 0.0f);
        }
    };
    return std::make_shared<QueueSteps>(count, std::move(first), std::move(step));
}

void QueueAnimator::AdvanceCurrent() {
    // Held for the call: the pass may be replaced from inside its own step.
    const std::shared_ptr<QueueSteps> current = m_currentNumeration;
    if (current) {
        current->Advance();
    }
}

// Only hands the pass back; storing and advancing it is left to the caller, as ShowCallback does.
std::shared_ptr<QueueSteps> QueueAnimator::ShowEnumerator(Action callback) {
    return MakeSteps(true, std::move(callback));
}

std::shared_ptr<QueueSteps> QueueAnimator::HideEnumerator(Action callback) {
    return MakeSteps(false, std::move(callback));
}

void QueueAnimator::ShowCallback(Action callback) {
    m_currentNumeration = ShowEnumerator(std::move(callback));
    // The pass must be stored first, since this reads m_currentNumeration, and so does a child
    // that reports from inside its own Show.
    AdvanceCurrent();
}

void QueueAnimator::HideCallback(Action callback) {
    m_currentNumeration = HideEnumerator(std::move(callback));
    AdvanceCurrent();
}

AnimatorElement& QueueAnimator::HideImmediately(Action callback) {
    m_hideCompletedActions = 0;
    // No child would run the counting action below, so an empty queue reports here.
    if (m_childElements.empty()) {
        Invoke(callback);
        return *this;
    }
    // Works on a copy, so a callback that changes m_childElements does not disturb the loop.
    std::vector<engine::Ref<AnimatorElement>> order = Snapshot();
    if (m_reverseOnHide) {
        std::reverse(order.begin(), order.end());
    }
    // One action shared by the children, counting in m_hideCompletedActions, which is why that is
    // set to zero above.
    const Action counting = Counting(&QueueAnimator::m_hideCompletedActions, std::move(callback));
    for (const auto& child : order) {
        if (AnimatorElement* element = child.GetAlive()) {
            element->HideImmediately(counting);
        }
    }
    return *this;
}

AnimatorElement& QueueAnimator::Show(ElementAction perElementCallback, Action callback, float delay) {
    // Stored before the pass starts, because the done action of each child reads it from the queue
    // when that child finishes.
    m_perObjectShowCallback = std::move(perElementCallback);
    return Show(std::move(callback), delay);
}

AnimatorElement& QueueAnimator::Hide(ElementAction perElementCallback, Action callback, float delay) {
    m_perObjectHideCallback = std::move(perElementCallback);
    return Hide(std::move(callback), delay);
}

}  // namespace Corvane
