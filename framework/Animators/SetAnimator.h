// An animated element that shows and hides its children together and reports when all have finished.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "framework/Animators/BaseAnimator.h"

namespace Corvane {

/// Shows (hides) every child at once with delay 0, in list order, and calls its callback each time the
/// count of children that reported is at least the number of children, so a child that reports twice
/// makes the set report again, and a child that never reports holds the set back. A child's own
/// authored delay staggers it; the set's delay applies before any child starts. The immediate operations
/// leave the set's own state alone.
class SetAnimator : public BaseAnimator {
public:
    AnimatorElement& ShowImmediately(Action callback) override;
    AnimatorElement& HideImmediately(Action callback) override;
    /// Kills the set's delay, sets `Hidden`, then kills every child.
    void Kill() override;
    void ShowCallback(Action callback) override;
    void HideCallback(Action callback) override;

    /// Appends `child`.
    virtual void AddChild(AnimatorElement& child);
    /// Removes the first occurrence of `child`.
    virtual void RemoveChild(AnimatorElement& child);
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
    /// Removes every child of class `T` and calls `callback` with each, in list order.
    template <class T>
    void RemoveAll(const std::function<void(T&)>& callback) {
        std::vector<T*> removed;
        std::erase_if(m_childElements, [&removed](const engine::Ref<AnimatorElement>& child) {
            T* typed = dynamic_cast<T*>(child.Get());
            if (typed) {
                removed.push_back(typed);
            }
            return typed != nullptr;
        });
        if (callback) {
            for (T* child : removed) {
                callback(*child);
            }
        }
    }

    const std::vector<engine::Ref<AnimatorElement>>& Children() const { return m_childElements; }
    int32_t ShowCompletedActions() const { return m_showCompletedActions; }
    int32_t HideCompletedActions() const { return m_hideCompletedActions; }

    template <class V>
    void VisitFields(V& v) {
        BaseAnimator::VisitFields(v);
        v("m_childElements", m_childElements);
    }

protected:
    /// A callback that adds 1 to `counter` and calls `callback` whenever the count is then at least the
    /// number of children; it does nothing once the set is destroyed.
    Action Counting(int32_t SetAnimator::*counter, Action callback);
    /// The children as they are now, for a pass that may change the list.
    std::vector<engine::Ref<AnimatorElement>> Snapshot() const { return m_childElements; }

    std::vector<engine::Ref<AnimatorElement>> m_childElements;
    int32_t m_showCompletedActions = 0;
    int32_t m_hideCompletedActions = 0;
};

}  // namespace Corvane
