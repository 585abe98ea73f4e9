// The children and completion counters shared by the object animator queue and sequence.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/ObjectAnimators/ObjectAnimator.h"

namespace Corvane {

/// An object animator made of child animators, with counters of the children that have reported their
/// play and their stop.
class ObjectAnimatorGroup : public ObjectAnimator {
public:
    /// The children, in list order.
    const std::vector<engine::Ref<ObjectAnimator>>& Animators() const { return m_childElements; }
    void AddChild(ObjectAnimator& child) { m_childElements.emplace_back(child); }
    /// Removes the first occurrence of `child`.
    void RemoveChild(ObjectAnimator& child);
    /// The live children of class `T`, in list order.
    template <class T>
    std::vector<T*> Get() const {
        std::vector<T*> found;
        for (const auto& child : m_childElements) {
            if (T* typed = dynamic_cast<T*>(child.Get())) {
                found.push_back(typed);
            }
        }
        return found;
    }
    int32_t ShowCompletedActions() const { return m_showCompletedActions; }
    int32_t HideCompletedActions() const { return m_hideCompletedActions; }

    /// Completes (stops) every child at once; counts on the play (stop) counter and reports when the count
    /// reaches the number of children, or at once when there are none.
    ObjectAnimator& CompleteImmediately(Action callback) override;
    ObjectAnimator& StopImmediately(Action callback) override;

    template <class V>
    void VisitFields(V& v) {
        v("m_childElements", m_childElements);
    }

protected:
    /// A callback that adds 1 to `counter` and calls `callback` whenever the count is then at least the
    /// number of children; nothing once this group is destroyed.
    Action Counting(int32_t ObjectAnimatorGroup::*counter, Action callback);

    std::vector<engine::Ref<ObjectAnimator>> m_childElements;
    int32_t m_showCompletedActions = 0;
    int32_t m_hideCompletedActions = 0;
};

}  // namespace Corvane
