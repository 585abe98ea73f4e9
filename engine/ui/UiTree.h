// The per-frame snapshot of a canvas's live objects and their UI components, shared by layout and drawing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine {

class CanvasGroup;
class Component;
class Graphic;
class ILayoutController;
class ILayoutElement;
class IVertexModifier;
class RectTransform;
class SceneObject;

namespace detail {

/// One active object of a UI tree with its enabled UI components, in component order.
struct UiNode {
    SceneObject* Object = nullptr;
    /// Null for an object with a plain transform.
    RectTransform* Rect = nullptr;
    /// Index of the parent node, -1 for the root.
    int Parent = -1;
    std::vector<ILayoutElement*> Elements;
    /// The elements that are not controllers too: what they ask for does not come from the layout.
    std::vector<ILayoutElement*> LeafElements;
    std::vector<ILayoutController*> SelfControllers;
    std::vector<ILayoutController*> Controllers;
    bool IgnoreLayout = false;
    std::vector<Graphic*> Graphics;
    std::vector<IVertexModifier*> Modifiers;
    std::vector<CanvasGroup*> Groups;
    bool Mask = false;
};

/// The active objects under a root in depth-first pre-order, taken at one moment. The pointers are
/// valid until the tree changes (within one layout or draw call); the snapshot is taken again each frame.
class UiTree {
public:
    void Build(SceneObject& root);
    const std::vector<UiNode>& Nodes() const { return m_nodes; }
    std::size_t Size() const { return m_count; }
    const UiNode& Node(std::size_t i) const { return m_nodes[i]; }
    /// The node of `object`, or null when it is not (active) in the tree.
    const UiNode* Find(const SceneObject& object) const;
    /// Everything a layout pass reads from the tree, as numbers to compare: its shape, the enabled layout
    /// components, each rect's anchors, pivot, size delta and scale, and the sizes the leaf elements ask
    /// for. Replaces `out`'s contents.
    void ReadLayoutInputs(std::vector<std::uint64_t>& out) const;

private:
    void Add(SceneObject& object, int parent);

    std::vector<UiNode> m_nodes;  // reused from frame to frame; the first m_count are current
    std::size_t m_count = 0;
    std::unordered_map<const SceneObject*, std::size_t> m_index;
};

/// The tree the running layout pass works on, or null outside one. Main thread only.
const UiTree* ActiveLayoutTree();
/// Runs the layout pass over a built tree (see `RunLayout`), then the size notices.
void RunLayout(const UiTree& tree);
/// The pass alone.
void RunLayoutPass(const UiTree& tree);
/// Tells each element of the tree whose size changed since it was last noted (`RectSizeChangedEvent`).
void NotifySizeChanges(const UiTree& tree);

}  // namespace detail
}  // namespace engine
