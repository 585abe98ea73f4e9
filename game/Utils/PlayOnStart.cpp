// Shows an animated element when its object starts.
#include "game/Utils/PlayOnStart.h"

#include "engine/core/SceneObject.h"
#include "framework/Animators/AnimatorElement.h"

namespace Quellar::Scripts {

void PlayOnStart::OnStarted() {
    if (auto* element = GetObject().GetComponent<Corvane::AnimatorElement>()) {
        element->Show({}, 0.0f);
    }
}

}  // namespace Quellar::Scripts
