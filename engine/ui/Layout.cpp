#include "engine/ui/Layout.h"

#include <algorithm>
#include <vector>

#include "engine/core/SceneObject.h"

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
    for (const auto& component : rect.GetObject().Components()) {
        auto* element = dynamic_cast<const ILayoutElement*>(component.get());
        if (!element || !component->IsActiveAndEnabled()) {
            continue;
        }
        const float value = ElementValue(*element, axis, kind);
        if (value < 0.0f) {
            continue;
        }
        const int priority = element->LayoutPriority();
        if (priority > bestPriority) {
            bestPriority = priority;
            best = value;
        } else if (priority == bestPriority) {
            best = std::max(best, value);
        }
    }
    return best;
}

void Collect(RectTransform& rect, std::vector<RectTransform*>& out) {
    out.push_back(&rect);
    for (const auto& child : rect.GetObject().Children()) {
        if (!child->ActiveInHierarchy()) {
            continue;
        }
        if (auto* r = dynamic_cast<RectTransform*>(&child->GetTransform())) {
            Collect(*r, out);
        }
    }
}

template <class F>
void ForEachLive(RectTransform& rect, F&& call) {
    // Copied: a hook may add components (rare, but it must not invalidate the walk).
    std::vector<Component*> components;
    for (const auto& c : rect.GetObject().Components()) {
        components.push_back(c.get());
    }
    for (Component* c : components) {
        if (c->IsActiveAndEnabled()) {
            call(*c);
        }
    }
}

void Calculate(const std::vector<RectTransform*>& order, bool horizontal) {
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        ForEachLive(**it, [horizontal](Component& c) {
            if (auto* e = dynamic_cast<ILayoutElement*>(&c)) {
                horizontal ? e->CalculateLayoutInputHorizontal() : e->CalculateLayoutInputVertical();
            }
        });
    }
}

void Apply(const std::vector<RectTransform*>& order, bool horizontal) {
    for (RectTransform* rect : order) {
        // Self controllers first: a group lays out its children inside the size its fitter gave it.
        for (int pass = 0; pass < 2; ++pass) {
            ForEachLive(*rect, [horizontal, pass](Component& c) {
                auto* controller = dynamic_cast<ILayoutController*>(&c);
                if (!controller) {
                    return;
                }
                const bool self = dynamic_cast<ILayoutSelfController*>(&c) != nullptr;
                if (self != (pass == 0)) {
                    return;
                }
                horizontal ? controller->SetLayoutHorizontal() : controller->SetLayoutVertical();
            });
        }
    }
}

}  // namespace

namespace LayoutUtility {

float MinSize(const RectTransform& rect, UiAxis axis) {
    return Combined(rect, axis, SizeKind::Min);
}

float PreferredSize(const RectTransform& rect, UiAxis axis) {
    return std::max(Combined(rect, axis, SizeKind::Min), Combined(rect, axis, SizeKind::Preferred));
}

float FlexibleSize(const RectTransform& rect, UiAxis axis) {
    return Combined(rect, axis, SizeKind::Flexible);
}

}  // namespace LayoutUtility

void RunLayout(RectTransform& root) {
    std::vector<RectTransform*> order;
    root.RefreshSubtree();
    if (!root.GetObject().ActiveInHierarchy()) {
        return;
    }
    Collect(root, order);
    Calculate(order, true);
    Apply(order, true);
    Calculate(order, false);
    Apply(order, false);
    root.RefreshSubtree();
}

}  // namespace engine
