// The object animators played together.
#include "framework/ObjectAnimators/ObjectAnimatorSequence.h"

#include <utility>

namespace Corvane {

// Starts all live children in one loop and leaves the waiting to the group's counting callback, so
// the slowest child decides when the caller hears back. The counter is cleared before any child
// starts, because a child may report immediately.
ObjectAnimator& ObjectAnimatorSequence::Play(Action callback, float delay) {
    (void)delay;
    m_showCompletedActions = 0;
    m_hideCompletedActions = 0;
    if (m_childElements.empty()) {
        Invoke(callback);
        return *this;
    }
    // The counter is named through this class because C++ does not let a derived class form a
    // pointer to a protected member through the base's name.
    const Action counting = Counting(&ObjectAnimatorSequence::m_showCompletedActions, std::move(callback));
    for (const auto& child : std::vector<engine::Ref<ObjectAnimator>>(m_childElements)) {
        if (ObjectAnimator* animator = child.GetAlive()) {
            animator->Play(counting, 0.0f);
        }
    }
    return *this;
}

ObjectAnimator& ObjectAnimatorSequence::Stop(Action callback, float delay) {
    (void)delay;
    m_hideCompletedActions = 0;
    if (m_childElements.empty()) {
        Invoke(callback);
        return *this;
    }
    const Action counting = Counting(&ObjectAnimatorSequence::m_hideCompletedActions, std::move(callback));
    // The copy keeps the loop valid if a report changes the child list.
    for (const auto& child : std::vector<engine::Ref<ObjectAnimator>>(m_childElements)) {
        if (ObjectAnimator* animator = child.GetAlive()) {
            animator->Stop(counting, 0.0f);
        }
    }
    return *this;
}

}  // namespace Corvane
