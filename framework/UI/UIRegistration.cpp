// Registration of the UI and view types.
#include "framework/UI/UIRegistration.h"

#include "engine/data/EventList.h"
#include "engine/data/TypeRegistry.h"
#include "framework/Animators/QueueAnimator.h"
#include "framework/Animators/ReverseBehaviourAnimator.h"
#include "framework/Animators/SetAnimator.h"
#include "framework/UI/TextObject.h"
#include "framework/UI/UIButton.h"
#include "framework/UI/UIController.h"
#include "framework/UI/UIPanel.h"
#include "framework/UI/UIPanelQueue.h"
#include "framework/Views/ViewController.h"

namespace Corvane {

namespace {

/// The paramless operations of an animated element of class `T`, callable from event lists (a button's
/// click list hiding its panel, say). Once per process.
template <class T>
void RegisterParamless() {
    engine::NamedMethods& methods = engine::NamedMethods::Shared();
    const std::string& type = engine::TypeNameOf<T>().Short;
    methods.RegisterTargetFinder(type, &engine::detail::FindComponentTarget<T>);
    for (const auto& [name, method] :
         {std::pair{"ShowParamless", &BaseAnimator::ShowParamless},
          std::pair{"HideParamless", &BaseAnimator::HideParamless},
          std::pair{"ShowImmediatelyParamless", &BaseAnimator::ShowImmediatelyParamless},
          std::pair{"HideImmediatelyParamless", &BaseAnimator::HideImmediatelyParamless}}) {
        if (!methods.Contains(type, name)) {
            methods.RegisterFor<T>(type, name, method);
        }
    }
}

}  // namespace

void RegisterUiTypes(engine::TypeRegistry& types) {
    types.Register<UIController>();
    types.Register<ViewController>();
    types.Register<UIPanel>();
    types.Register<UIPanelQueue>();
    types.Register<UIButton>();
    types.Register<BackPanel>();
    types.Register<TextObject>();
    RegisterParamless<UIPanel>();
    RegisterParamless<UIPanelQueue>();
    // The animators' own methods are registered with them; event lists also need to find their targets.
    RegisterParamless<BaseAnimator>();
    RegisterParamless<SetAnimator>();
    RegisterParamless<QueueAnimator>();
    RegisterParamless<ReverseBehaviourAnimator>();
}

}  // namespace Corvane
