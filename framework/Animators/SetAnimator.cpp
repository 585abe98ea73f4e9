// The set of animated elements shown and hidden together.
#include "framework/Animators/SetAnimator.h"

#include <algorithm>
#include <utility>

namespace Corvane {

// Runs a list of child elements as one: a pass hands the same counting callback to every live
// child, and the caller's callback fires once enough of them have reported. The counters live on
// the set and not in the callback, so a pass has to reset its counter before it starts any child.
// An empty list reports at once, since no child is there to do it.
Action SetAnimator::Counting(int32_t SetAnimator::*counter, Action callback) {
    return [self = engine::Ref<SetAnimator>(*this), counter, callback = std::move(callback)] {
        SetAnimator* set = self.GetAlive();
        if (!set) {
            return;
        }
        set->*counter += 1;
        // The size is read at the time of the report, not when the pass began. With three children
        // the counts 1 and 2 stay quiet and 3 calls back; if one child is removed after the first
        // report, the second already gives 2 >= 2 and calls back.
        if (set->*counter >= static_cast<int32_t>(set->m_childElements.size())) {
            Invoke(callback);
        }
    };
}

void SetAnimator::ShowCallback(Action callback) {
    // Must precede the loop: a child may report from inside its own `Show`, and a later reset
    // would lose that report.
    m_showCompletedActions = 0;
    m_hideCompletedActions = 0;
    if (m_childElements.empty()) {
        Invoke(callback);
        return;
    }
    const Action counting = Counting(&SetAnimator::m_showCompletedActions, std::move(callback));
    // Walks a copy, because a callback run inside `Show` may add or remove children and so
    // invalidate iterators into the live list.
    for (const auto& child : Snapshot()) {
        if (AnimatorElement* element = child.GetAlive()) {
            element->Show(counting, 0.0f);
        }
    }
}

void SetAnimator::HideCallback(Action callback) {
    // Only the hide count restarts here; the show count keeps its value until the next show clears
    // both.
    m_hideCompletedActions = 0;
    if (m_childElements.empty()) {
        Invoke(callback);
        return;
    }
    const Action counting = Counting(&SetAnimator::m_hideCompletedActions, std::move(callback));
    for (const auto& child : Snapshot()) {
        if (AnimatorElement* element = child.GetAlive()) {
            element->Hide(counting, 0.0f);
        }
    }
}

AnimatorElement& SetAnimator::ShowImmediately(Action callback) {
    m_showCompletedActions = 0;
    m_hideCompletedActions = 0;
    if (m_childElements.empty()) {
        Invoke(callback);
        return *this;
    }
    const Action counting = Counting(&SetAnimator::m_showCompletedActions, std::move(callback));
    for (const auto& child : Snapshot()) {
        if (AnimatorElement* element = child.GetAlive()) {
            element->ShowImmediately(counting);
        }
    }
    return *this;
}

AnimatorElement& SetAnimator::HideImmediately(Action callback) {
    m_hideCompletedActions = 0;
    if (m_childElements.empty()) {
        Invoke(callback);
        return *this;
    }
    const Action counting = Counting(&SetAnimator::m_hideCompletedActions, std::move(callback));
    for (const auto& child : Snapshot()) {
        if (AnimatorElement* element = child.GetAlive()) {
            element->HideImmediately(counting);
        }
    }
    return *this;
}

void SetAnimator::Kill() {
    m_sequence.Kill();
    SetState(AnimatorState::Hidden);
    for (const auto& child : Snapshot()) {
        if (AnimatorElement* element = child.GetAlive()) {
            element->Kill();
        }
    }
}

void SetAnimator::AddChild(AnimatorElement& child) {
    m_childElements.emplace_back(child);
}

void SetAnimator::RemoveChild(AnimatorElement& child) {
    const auto found =
        std::find_if(m_childElements.begin(), m_childElements.end(),
                     [&child](const engine::Ref<AnimatorElement>& c) { return c.Get() == &child; });
    // Matching is by address, so a child added twice needs two calls to be gone, and one that is
    // not in the list changes nothing.
    if (found != m_childElements.end()) {
        m_childElements.erase(found);
    }
}

}  // namespace Corvane
