/*
 * Sizes the object's rect on one axis from its minimum or preferred layout size, through the
 * overridable ApplySize.
 */
#include "engine/ui/ContentSizeFitter.h"

#include <stdexcept>

#include "engine/core/SceneObject.h"

namespace engine {

void ContentSizeFitter::Fit(UiAxis axis, FitMode mode) {
    // Returns before the transform is looked up, so an unconstrained axis does not throw for a
    // missing RectTransform.
    if (mode == FitMode::Unconstrained) {
        return;
    }
    auto* rect = dynamic_cast<RectTransform*>(&GetTransform());
    if (!rect) {
        throw std::logic_error("The content size fitter on '" + GetObject().Name() +
                               "' needs a RectTransform");
    }
    const float size = mode == FitMode::MinSize ? LayoutUtility::MinSize(*rect, axis)
                                                : LayoutUtility::PreferredSize(*rect, axis);
    ApplySize(*rect, axis, size);
}

}  // namespace engine
