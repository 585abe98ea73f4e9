/*
 * Flattens the active objects under a root into an array of nodes, then runs layout over that
 * array. A parent is stored before its children, so walking the array backwards visits children
 * first and walking it forwards visits parents first, with no recursion in the passes. `Build`
 * must run before the other calls and again after the hierarchy or its components change, since
 * nodes hold raw pointers. A layout pass works on one axis at a time, and size notices follow from
 * the sizes it leaves behind.
 */
#include "engine/ui/UiTree.h"

#include <cstring>
#include <exception>
#include <typeinfo>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/IVertexModifier.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

namespace engine::detail {
namespace {

// Separate bits, because one component can play several roles, such as a layout group that is both
// an element and a controller.
enum Kind : unsigned {
    KindElement = 1u << 0,
    KindController = 1u << 1,
    KindSelfController = 1u << 2,
    KindIgnorer = 1u << 3,
    KindGraphic = 1u << 4,
    KindModifier = 1u << 5,
    KindGroup = 1u << 6,
    KindMask = 1u << 7,
};

// Which UI roles a component's type plays, worked out once per type: casting every component to every
// interface each frame is what a UI frame would otherwise spend most of its time on.
unsigned KindsOf(Component& component) {
    // Shared by all calls and filled without a lock, so trees must be built on one thread.
    static std::unordered_map<const std::type_info*, unsigned> kinds;
    // `typeid` on a polymorphic reference gives the concrete type, so a derived class gets its own
    // entry rather than that of its base.
    const std::type_info* type = &typeid(component);
    auto found = kinds.find(type);
    if (found != kinds.end()) {
        return found->second;
    }
    unsigned mask = 0;
    mask |= dynamic_cast<ILayoutElement*>(&component) ? KindElement : 0u;
    mask |= dynamic_cast<ILayoutController*>(&component) ? KindController : 0u;
    mask |= dynamic_cast<ILayoutSelfController*>(&component) ? KindSelfController : 0u;
    mask |= dynamic_cast<ILayoutIgnorer*>(&component) ? KindIgnorer : 0u;
    mask |= dynamic_cast<Graphic*>(&component) ? KindGraphic : 0u;
    mask |= dynamic_cast<IVertexModifier*>(&component) ? KindModifier : 0u;
    mask |= dynamic_cast<CanvasGroup*>(&component) ? KindGroup : 0u;
    mask |= dynamic_cast<RectMask*>(&component) ? KindMask : 0u;
    kinds.emplace(type, mask);
    return mask;
}

// Set for the duration of `RunLayoutPass` by its guard; null when no pass is running.
const UiTree* g_activeLayout = nullptr;

// Runs one layout hook; an exception is logged with the component's type name and layout goes on.
template <class Interface, class F>
void Guarded(Interface* target, const char* hook, F&& call) {
    try {
        call(*target);
    } catch (...) {
        if (auto* component = dynamic_cast<Component*>(target)) {
            Scene::ReportHookError(*component, hook, std::current_exception());
        }
    }
}

}  // namespace

void UiTree::Build(SceneObject& root) {
    // Only the count is reset. The old nodes stay allocated so that their vectors keep their
    // capacity for the next build. An inactive root leaves the tree empty.
    m_count = 0;
    m_index.clear();
    if (root.ActiveInHierarchy()) {
        Add(root, -1);
    }
}

void UiTree::Add(SceneObject& object, int parent) {
    // Grows the array only when there is no earlier node to reuse.
    if (m_count == m_nodes.size()) {
        m_nodes.emplace_back();
    }
    const size_t index = m_count++;
    UiNode& node = m_nodes[index];
    node.Object = &object;
    node.Rect = dynamic_cast<RectTransform*>(&object.GetTransform());
    node.Parent = parent;
    // A reused node still carries the previous build's contents, so each list and flag has to be
    // reset here. A field added to `UiNode` needs the same.
    node.Elements.clear();
    node.LeafElements.clear();
    node.SelfControllers.clear();
    node.Controllers.clear();
    node.IgnoreLayout = false;
    node.Graphics.clear();
    node.Modifiers.clear();
    node.Groups.clear();
    node.Mask = false;
    for (const auto& owned : object.Components()) {
        Component& c = *owned;
        if (!c.IsActiveAndEnabled()) {
            continue;
        }
        const unsigned kinds = KindsOf(c);
        if (kinds == 0) {
            continue;
        }
        if (kinds & KindElement) {
            node.Elements.push_back(dynamic_cast<ILayoutElement*>(&c));
            if (!(kinds & KindController)) {
                node.LeafElements.push_back(node.Elements.back());
            }
        }
        // The `else` puts a self controller in this list alone, so its layout hooks run once per
        // axis and not again with the ordinary controllers.
        if (kinds & KindSelfController) {
            node.SelfControllers.push_back(dynamic_cast<ILayoutController*>(&c));
        } else if (kinds & KindController) {
            node.Controllers.push_back(dynamic_cast<ILayoutController*>(&c));
        }
        // One enabled component that asks to be ignored is enough for the whole object.
        if ((kinds & KindIgnorer) && dynamic_cast<ILayoutIgnorer*>(&c)->IgnoreLayout()) {
            node.IgnoreLayout = true;
        }
        if (kinds & KindGraphic) {
            // A static cast is enough because the mask has already established the type. The
            // interfaces are reached with `dynamic_cast`, as `Component` is not their base.
            node.Graphics.push_back(static_cast<Graphic*>(&c));
        }
        if (kinds & KindModifier) {
            node.Modifiers.push_back(dynamic_cast<IVertexModifier*>(&c));
        }
        if (kinds & KindGroup) {
            node.Groups.push_back(static_cast<CanvasGroup*>(&c));
        }
        if (kinds & KindMask) {
            node.Mask = true;
        }
    }
    m_index[&object] = index;
    // Adding a child can reallocate `m_nodes` and leave `node` dangling, so from here on the
    // parent is known by its index and `node` must not be used.
    for (const auto& child : object.Children()) {
        if (child->ActiveInHierarchy()) {
            Add(*child, static_cast<int>(index));
        }
    }
}

const UiNode* UiTree::Find(const SceneObject& object) const {
    auto it = m_index.find(&object);
    return it == m_index.end() ? nullptr : &m_nodes[it->second];
}

void UiTree::ReadLayoutInputs(std::vector<std::uint64_t>& out) const {
    out.clear();
    auto pointer = [&](const void* p) {
        out.push_back(static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(p)));
    };
    auto number = [&](float value) {
        // The bit pattern is stored rather than a converted value, so that the smallest change in
        // a float shows up in the comparison.
        std::uint32_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        out.push_back(bits);
    };
    auto vec2 = [&](const glm::vec2& v) {
        number(v.x);
        number(v.y);
    };
    for (std::size_t i = 0; i < m_count; ++i) {
        const UiNode& node = m_nodes[i];
        pointer(node.Object);
        // Widened with its sign, so the root's -1 becomes a value no real index has.
        out.push_back(static_cast<std::uint64_t>(static_cast<std::int64_t>(node.Parent)));
        // Packs the flag in bit 0 and the counts from bits 1, 16 and 32. An ignored node with 2
        // elements, 1 self controller and no controllers gives 1 + 4 + 65536 = 65541.
        out.push_back((node.IgnoreLayout ? 1u : 0u) | (node.Elements.size() << 1) |
                      (node.SelfControllers.size() << 16) | (node.Controllers.size() << 32));
        for (const auto* list : {&node.SelfControllers, &node.Controllers}) {
            for (const ILayoutController* controller : *list) {
                pointer(controller);
            }
        }
        if (node.Rect) {
            const RectTransform& rect = *node.Rect;
            vec2(rect.AnchorMin());
            vec2(rect.AnchorMax());
            vec2(rect.Pivot());
            vec2(rect.SizeDelta());
            vec2(glm::vec2(rect.LocalScale()));
        }
        for (const ILayoutElement* element : node.Elements) {
            pointer(element);
        }
        for (const ILayoutElement* element : node.LeafElements) {
            number(element->MinWidth());
            number(element->PreferredWidth());
            number(element->FlexibleWidth());
            number(element->MinHeight());
            number(element->PreferredHeight());
            number(element->FlexibleHeight());
            out.push_back(static_cast<std::uint64_t>(static_cast<std::int64_t>(element->LayoutPriority())));
        }
    }
}

const UiTree* ActiveLayoutTree() {
    return g_activeLayout;
}

// The pass has ended and its guard has restored the active tree by the time listeners are told of
// new sizes.
void RunLayout(const UiTree& tree) {
    RunLayoutPass(tree);
    NotifySizeChanges(tree);
}

void RunLayoutPass(const UiTree& tree) {
    // Restores the previous tree rather than null, so a nested pass does not end the outer one's.
    // The destructor covers the early return and exceptions as well.
    struct Guard {
        const UiTree* Previous;
        explicit Guard(const UiTree& t) : Previous(g_activeLayout) { g_activeLayout = &t; }
        ~Guard() { g_activeLayout = Previous; }
    } guard(tree);
    const size_t n = tree.Size();
    if (n == 0) {
        return;
    }
    // The horizontal axis is finished for the whole tree before the vertical one starts, so
    // heights can be worked out from final widths, as wrapped text needs.
    for (int horizontal = 1; horizontal >= 0; --horizontal) {
        // Sizes are gathered children first, then applied parents first (self controllers before groups).
        for (size_t i = n; i-- > 0;) {
            if (!tree.Node(i).Rect) {
                continue;
            }
            for (ILayoutElement* e : tree.Node(i).Elements) {
                Guarded(e, horizontal ? "CalculateLayoutInputHorizontal" : "CalculateLayoutInputVertical",
                        [&](ILayoutElement& x) {
                            horizontal ? x.CalculateLayoutInputHorizontal()
                                       : x.CalculateLayoutInputVertical();
                        });
            }
        }
        for (size_t i = 0; i < n; ++i) {
            const UiNode& node = tree.Node(i);
            if (!node.Rect) {
                continue;
            }
            // Self controllers go first, so an object's own size is set before its group arranges
            // children within it.
            for (const auto* list : {&node.SelfControllers, &node.Controllers}) {
                for (ILayoutController* c : *list) {
                    Guarded(c, horizontal ? "SetLayoutHorizontal" : "SetLayoutVertical",
                            [&](ILayoutController& x) {
                                horizontal ? x.SetLayoutHorizontal() : x.SetLayoutVertical();
                            });
                }
            }
        }
    }
    // Done once after both axes, from the root; a root with a plain transform has no rect to
    // refresh.
    if (RectTransform* root = tree.Node(0).Rect) {
        root->RefreshSubtree();
    }
}

void NotifySizeChanges(const UiTree& tree) {
    const size_t n = tree.Size();
    if (n == 0) {
        return;
    }
    // Sizes parents first, from the parent's size, so each is one step rather than a walk to the root.
    static thread_local std::vector<glm::vec2> sizes;
    // Both buffers keep their capacity between calls and are reset below on each use.
    static thread_local std::vector<RectTransform*> changed;
    sizes.assign(n, glm::vec2(0.0f));
    changed.clear();
    for (size_t i = 0; i < n; ++i) {
        const UiNode& node = tree.Node(i);
        if (!node.Rect) {
            continue;
        }
        // Stays zero when the parent has a plain transform, which has no size to pass on.
        glm::vec2 parentSize(0.0f);
        if (node.Parent < 0) {
            parentSize = node.Rect->ParentRect().Size;
        } else if (tree.Node(static_cast<size_t>(node.Parent)).Rect) {
            parentSize = sizes[static_cast<size_t>(node.Parent)];
        }
        // The parent's entry is already filled in, because parents come earlier in the array.
        sizes[i] = node.Rect->SizeInParent(parentSize);
        if (node.Rect->NoteLaidOutSize(sizes[i])) {
            changed.push_back(node.Rect);
        }
    }
    // Listeners run after the pass, in tree order; what they change is laid out at the next update.
    const std::vector<RectTransform*> notify = changed;
    // Walks a copy, since a listener that runs layout again would re-enter this function and clear
    // `changed` during the loop. An exception from one rect's event is logged and the remaining
    // rects are still notified.
    for (RectTransform* rect : notify) {
        try {
            rect->RectSizeChangedEvent().Invoke();
        } catch (...) {
            Scene::ReportHookError(*rect, "RectSizeChanged", std::current_exception());
        }
    }
}

}  // namespace engine::detail
