/*
 * Clamps a group's alpha, and combines the groups that affect an object by walking from it towards
 * the root.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

#include "engine/core/SceneObject.h"

namespace engine {

CanvasGroup& CanvasGroup::SetAlpha(float alpha) {
    m_alpha = std::clamp(alpha, 0.0f, 1.0f);
    return *this;
}

CanvasGroup::Combined CanvasGroup::CombinedFor(const SceneObject& object) {
    Combined combined;
    for (const SceneObject* o = &object; o; o = o->Parent()) {
        bool stop = false;
        for (const auto& component : o->Components()) {
            auto* group = dynamic_cast<const CanvasGroup*>(component.get());
            if (!group || !group->IsActiveAndEnabled()) {
                continue;
            }
            // Two nested groups at 0.5 give 0.25.
            combined.Alpha *= group->m_alpha;
            combined.Interactable = combined.Interactable && group->m_interactable;
            combined.BlocksRaycasts = combined.BlocksRaycasts && group->m_blocksRaycasts;
            stop = stop || group->m_ignoreParentGroups;
        }
        // Tested after the whole component list, so other groups on the same object still count;
        // only ancestors are skipped.
        if (stop) {
            break;
        }
    }
    return combined;
}

}  // namespace engine
