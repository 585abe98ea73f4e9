// The shared part of the object animator queue and sequence.
#include "framework/ObjectAnimators/ObjectAnimatorGroup.h"

#include <algorithm>
#include <utility>

namespace Corvane {

// Keeps the child list and the counting that let several animators report as one. An operation
// clears its counter, builds one counting callback and gives a copy to each live child; the child
// whose report reaches the list size triggers the caller's callback. The counters belong to the
// group, so overlapping operations share them.
void ObjectAnimatorGroup::RemoveChild(ObjectAnimator& child) {
    const auto found =
        std::find_if(m_childElements.begin(), m_childElements.end(),
                     [&child](const engine::Ref<ObjectAnimator>& c) { return c.Get() == &child; });
    if (found != m_childElements.end()) {
        m_childElements.erase(found);
    }
}

Action ObjectAnimatorGroup::Counting(int32_t ObjectAnimatorGroup::*counter, Action callback) {
    return [self = engine::Ref<ObjectAnimatorGroup>(*this), counter, callback = std::move(callback)] {
        ObjectAnimatorGroup* group = self.GetAlive();
        if (!group) {
            return;
        }
        group->*counter += 1;
        // The size is read at each report, not when the callback was made. With three children,
        // reports one and two are silent and the third calls the callback; a fourth would call it
        // again.
        if (group->*counter >= static_cast<int32_t>(group->m_childElements.size())) {
            Invoke(callback);
        }
    };
}

ObjectAnimator& ObjectAnimatorGroup::CompleteImmediately(Action callback) {
    m_showCompletedActions = 0;
    // Completing counts as a new show, so the stop count of an earlier hide is cleared too;
    // StopImmediately leaves the show count as it was.
    m_hideCompletedActions = 0;
    if (m_childElements.empty()) {
        Invoke(callback);
        return *this;
    }
    const Action counting = Counting(&ObjectAnimatorGroup::m_showCompletedActions, std::move(callback));
    // Walks a copy because a child may report inside this very call, and the callback it triggers
    // may add or remove children, which would invalidate iterators into the member list.
    for (const auto& child : std::vector<engine::Ref<ObjectAnimator>>(m_childElements)) {
        if (ObjectAnimator* animator = child.GetAlive()) {
            animator->CompleteImmediately(counting);
        }
    }
    return *this;
}

ObjectAnimator& ObjectAnimatorGroup::StopImmediately(Action callback) {
    m_hideCompletedActions = 0;
    if (m_childElements.empty()) {
        Invoke(callback);
        return *this;
    }
    const Action counting = Counting(&ObjectAnimatorGroup::m_hideCompletedActions, std::move(callback));
    for (const auto& child : std::vector<engine::Ref<ObjectAnimator>>(m_childElements)) {
        if (ObjectAnimator* animator = child.GetAlive()) {
            animator->StopImmediately(counting);
        }
    }
    return *this;
}

}  // namespace Corvane
