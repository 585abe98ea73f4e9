// The object animators played one after another.
#include "framework/ObjectAnimators/ObjectAnimatorQueue.h"

#include <utility>
#include <vector>

namespace Corvane {

// Builds one pass over the children, as an opening action plus a step per child, and drives it by
// reports: each finished child counts itself and then advances the current pass to start the next.
// Play and Stop differ only in the flag captured here, which selects the child operation, the
// per-element callback and the counter. Starting either one replaces the current pass.
std::shared_ptr<QueueSteps> ObjectAnimatorQueue::MakeSteps(bool play, Action callback) {
    // The pass works on its own copy of the list, so children added or removed later do not shift
    // its indexes; the completion test below still reads the live list.
    std::vector<engine::Ref<ObjectAnimator>> order = m_childElements;
    const std::size_t count = order.size();
    const engine::Ref<ObjectAnimatorQueue> self(*this);
    auto first = [self, play, callback] {
        ObjectAnimatorQueue* queue = self.GetAlive();
        if (!queue) {
            return;
        }
        // A play pass clears both counters, a stop pass only the hide counter, so the show count
        // stays readable during a stop.
        if (play) {
            queue->m_showCompletedActions = 0;
        }
        queue->m_hideCompletedActions = 0;
        // With no children there is no report to trigger the callback, so it is called here.
        if (queue->m_childElements.empty()) {
            Invoke(callback);
        }
    };
    auto step = [self, play, callback, order = std::move(order)](std::size_t index) {
        ObjectAnimatorQueue* queue = self.GetAlive();
        ObjectAnimator* animator = order[index].GetAlive();
        if (!queue || !animator) {
            return;
        }
        const engine::Ref<ObjectAnimator> child(*animator);
        Action done = [self, child, play, callback] {
            ObjectAnimatorQueue* q = self.GetAlive();
            if (!q) {
                return;
            }
            const ObjectAnimatorAction& perObject =
                play ? q->m_perObjectPlayCallback : q->m_perObjectStopCallback;
            // The child is held by reference and checked again, since it may be gone by the time
            // it reports.
            if (ObjectAnimator* finished = child.Get(); perObject && finished) {
                perObject(*finished);
            }
            int32_t& counter = play ? q->m_showCompletedActions : q->m_hideCompletedActions;
            counter += 1;
            // With three children the counter goes 1, 2, 3 and the callback runs on the third
            // report, before the pass is advanced.
            if (counter >= static_cast<int32_t>(q->m_childElements.size())) {
                Invoke(callback);
            }
            q->AdvanceCurrent();
        };
        if (play) {
            // The 0 adds no wait of the queue's own; a child with an authored delay still applies
            // it.
            animator->Play(std::move(done), 0.0f);
        } else {
            animator->Stop(std::move(done), 0.0f);
        }
    };
    return std::make_shared<QueueSteps>(count, std::move(first), std::move(step));
}

void ObjectAnimatorQueue::AdvanceCurrent() {
    // The local pointer keeps the pass alive while it runs: a child that reports at once can lead
    // to a new Play or Stop, which overwrites the member.
    const std::shared_ptr<QueueSteps> current = m_currentNumeration;
    if (current) {
        current->Advance();
    }
}

ObjectAnimator& ObjectAnimatorQueue::Play(Action callback, float delay) {
    (void)delay;
    m_currentNumeration = MakeSteps(true, std::move(callback));
    AdvanceCurrent();
    return *this;
}

ObjectAnimator& ObjectAnimatorQueue::Stop(Action callback, float delay) {
    (void)delay;
    m_currentNumeration = MakeSteps(false, std::move(callback));
    AdvanceCurrent();
    return *this;
}

}  // namespace Corvane
