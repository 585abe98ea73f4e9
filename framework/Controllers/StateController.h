// The game's flow: states of one authored animator, entered by name.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/Object.h"
#include "framework/Controllers/BaseController.h"
#include "framework/Utils/AnimatorWrapper.h"

namespace Corvane {

/// Each game state is a state of the wrapped animator with one trigger per state name; the authored
/// transitions decide what follows what.
class StateController : public BaseController {
public:
    using ContainerInterfaces = engine::AddInterfaces<BaseController>;

    /// Sets the trigger `stateName`, then logs "GameState switched to <name>" in FFEB04FF, whether or not
    /// a transition follows.
    virtual void SetState(std::string_view stateName);

    void SetAnimatorWrapper(AnimatorWrapper& wrapper) {
        m_animatorWrapper = engine::Ref<AnimatorWrapper>(wrapper);
    }
    AnimatorWrapper* GetAnimatorWrapper() const { return m_animatorWrapper.Get(); }

    template <class V>
    void VisitFields(V& v) {
        BaseController::VisitFields(v);
        v("m_animatorWrapper", m_animatorWrapper);
    }

private:
    engine::Ref<AnimatorWrapper> m_animatorWrapper;
};

}  // namespace Corvane
