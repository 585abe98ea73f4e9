// Plays and stops its child object animators together.
#pragma once

#include "framework/ObjectAnimators/ObjectAnimatorGroup.h"

namespace Corvane {

/// Plays (stops) every child at once with delay 0 and reports each time the count of children that
/// reported is at least the number of children, or at once when there are none. Its own delay is ignored.
class ObjectAnimatorSequence : public ObjectAnimatorGroup {
public:
    ObjectAnimator& Play(Action callback, float delay) override;
    ObjectAnimator& Stop(Action callback, float delay) override;

    template <class V>
    void VisitFields(V& v) {
        ObjectAnimatorGroup::VisitFields(v);
    }
};

}  // namespace Corvane
