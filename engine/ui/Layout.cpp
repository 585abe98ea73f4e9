/*
 * Answers what size an object asks for by merging its layout elements, and starts layout passes or
 * requests them from canvases. Size queries use the snapshot tree while a pass is active and
 * otherwise inspect the object's components directly. Layout groups call these queries for their
 * children, and nested groups answer them with totals computed earlier in the pass.
 */
#include "engine/ui/Layout.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiTree.h"

namespace engine {
namespace {

enum class SizeKind { Min, Preferred, Flexible };

float ElementValue(const ILayoutElement& e, UiAxis axis, SizeKind kind) {
    const bool h = axis == UiAxis::Horizontal;
    switch (kind) {
        case SizeKind::Min:
            return h ? e.MinWidth() : e.MinHeight();
        case SizeKind::Preferred:
            return h ? e.PreferredWidth() : e.PreferredHeight();
        case SizeKind::Flexible:
            return h ? e.FlexibleWidth() : e.FlexibleHeight();
    }
    return -1.0f;
}

// The answer of the highest-priority elements that have one (the largest among equals); 0 if none.
float Combined(const RectTransform& rect, UiAxis axis, SizeKind kind) {
    float best = 0.0f;
    int bestPriority = -(1 << 30);
    auto consider = [&](const ILayoutElement& element) {
        const float value = ElementValue(element, axis, kind);
        // Elements without an opinion drop out before priorities are compared, so they can't hide
        // a lower one. If a LayoutElement (priority 1) leaves its minimum at -1, a group's 150 at
        // priority 0 still counts; if it says 50, 50 wins although it is smaller.
        if (value < 0.0f) {
            return;
        }
        const int priority = element.LayoutPriority();
        if (priority > bestPriority) {
            bestPriority = priority;
            best = value;
        } else if (priority == bestPriority) {
            best = std::max(best, value);
        }
    };
    // During a layout pass the snapshot already knows each object's elements.
    if (const detail::UiTree* tree = detail::ActiveLayoutTree()) {
        // An object that is not in the snapshot falls through to the component scan below.
        if (const detail::UiNode* node = tree->Find(rect.GetObject())) {
            for (const ILayoutElement* element : node->Elements) {
                consider(*element);
            }
            return best;
        }
    }
    for (const auto& component : rect.GetObject().Components()) {
        auto* element = dynamic_cast<const ILayoutElement*>(component.get());
        if (element && component->IsActiveAndEnabled()) {
            consider(*element);
        }
    }
    return best;
}

}  // namespace

namespace LayoutUtility {

float MinSize(const RectTransform& rect, UiAxis axis) {
    return Combined(rect, axis, SizeKind::Min);
}

float PreferredSize(const RectTransform& rect, UiAxis axis) {
    // Minimum and preferred may come from different elements, so they can disagree: minimum 50
    // with preferred 30 yields 50.
    return std::max(Combined(rect, axis, SizeKind::Min), Combined(rect, axis, SizeKind::Preferred));
}

float FlexibleSize(const RectTransform& rect, UiAxis axis) {
    return Combined(rect, axis, SizeKind::Flexible);
}

}  // namespace LayoutUtility

void MarkLayoutDirty(const Component& component) {
    if (!component.IsCreated()) {
        return;
    }
    // The walk goes on to the root instead of stopping at the first canvas, so with nested
    // canvases each one above the component is marked.
    for (const SceneObject* object = &component.GetObject(); object; object = object->Parent()) {
        if (Canvas* canvas = object->GetComponent<Canvas>()) {
            canvas->SetLayoutDirty();
        }
    }
}

void RunLayout(RectTransform& root) {
    detail::UiTree tree;
    // The snapshot must be built before the pass, which works on it instead of searching the
    // hierarchy again.
    tree.Build(root.GetObject());
    detail::RunLayout(tree);
}

}  // namespace engine
