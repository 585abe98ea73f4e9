// Registration of the UI and view types.
#include "framework/UI/UIRegistration.h"

#include "engine/data/TypeRegistry.h"
#include "framework/Animators/AnimatorsRegistration.h"
#include "framework/UI/TextObject.h"
#include "framework/UI/UIButton.h"
#include "framework/UI/UIController.h"
#include "framework/UI/UIPanel.h"
#include "framework/UI/UIPanelQueue.h"
#include "framework/Views/ViewController.h"

namespace Corvane {

// Enters the controllers, panels, buttons and text object into the type registry that the caller
// passes in. BackPanel gets its own entry although it adds nothing to UIButton. Only the two panel
// classes also have their paramless methods registered.
void RegisterUiTypes(engine::TypeRegistry& types) {
    types.Register<UIController>();
    types.Register<ViewController>();
    types.Register<UIPanel>();
    types.Register<UIPanelQueue>();
    types.Register<UIButton>();
    types.Register<BackPanel>();
    types.Register<TextObject>();
    RegisterParamlessMethods<UIPanel>();
    RegisterParamlessMethods<UIPanelQueue>();
}

}  // namespace Corvane
