// Plays and stops its child object animators one after another.
#pragma once

#include <functional>
#include <memory>

#include "framework/Animators/QueueSteps.h"
#include "framework/ObjectAnimators/ObjectAnimatorGroup.h"

namespace Corvane {

/// A callback handed the object animator that has just finished.
using ObjectAnimatorAction = std::function<void(ObjectAnimator&)>;

/// Plays its children one at a time in list order, each after the previous one reports, and stops them the
/// same way (also in list order). Each report calls the per-element callback, counts, reports once the count
/// reaches the number of children, and advances whichever pass is current at that moment. The delays are
/// ignored, and a queue with no children reports and starts nothing.
class ObjectAnimatorQueue : public ObjectAnimatorGroup {
public:
    ObjectAnimator& Play(Action callback, float delay) override;
    ObjectAnimator& Stop(Action callback, float delay) override;

    void SetPlayCallback(ObjectAnimatorAction callback) { m_perObjectPlayCallback = std::move(callback); }
    void SetStopCallback(ObjectAnimatorAction callback) { m_perObjectStopCallback = std::move(callback); }

    template <class V>
    void VisitFields(V& v) {
        ObjectAnimatorGroup::VisitFields(v);
    }

private:
    std::shared_ptr<QueueSteps> MakeSteps(bool play, Action callback);
    void AdvanceCurrent();

    // Shared: a report may replace the current pass while that pass is still inside its own step.
    std::shared_ptr<QueueSteps> m_currentNumeration;
    ObjectAnimatorAction m_perObjectPlayCallback;
    ObjectAnimatorAction m_perObjectStopCallback;
};

}  // namespace Corvane
