// Recursive searches over an object's children.
#include "framework/Utils/TransformExtensions.h"

namespace Corvane {

namespace {

// Walks depth first and tests a child before going into its own children, so results come out in
// pre-order: a root with children A (holding A1) and B, all matching, gives A, A1, B. `object`
// itself is never tested; callers that want it must add it. Matches are appended to `out`, which
// lets one list gather several subtrees.
void Collect(const engine::SceneObject& object, const TransformExtensions::Predicate& comparator,
             std::vector<engine::SceneObject*>& out) {
    for (const auto& child : object.Children()) {
        if (comparator(*child)) {
            out.push_back(child.get());
        }
        Collect(*child, comparator, out);
    }
}

}  // namespace

// The returned pointers are borrowed from the hierarchy, so a caller must not delete them. An
// empty list means nothing matched.
std::vector<engine::SceneObject*> TransformExtensions::GetChildrenRecursive(const engine::SceneObject& root,
                                                                            const Predicate& comparator) {
    std::vector<engine::SceneObject*> out;
    Collect(root, comparator, out);
    return out;
}

std::vector<engine::SceneObject*> TransformExtensions::GetChildrenRecursiveRoot(engine::SceneObject& root,
                                                                                const Predicate& comparator) {
    std::vector<engine::SceneObject*> out;
    if (comparator(root)) {
        out.push_back(&root);
    }
    Collect(root, comparator, out);
    return out;
}

std::vector<engine::SceneObject*> TransformExtensions::GetChildrenRecursiveWithStop(
    const engine::SceneObject& root, const Predicate& comparator, const Predicate& stopAction) {
    std::vector<engine::SceneObject*> out;
    for (const auto& child : root.Children()) {
        // The stop test comes first, so a child that satisfies both predicates is left out along
        // with its subtree.
        if (stopAction(*child)) {
            continue;
        }
        if (comparator(*child)) {
            out.push_back(child.get());
        }
        // `stopAction` is not passed down: a grandchild that satisfies it is still collected if it
        // matches `comparator`.
        Collect(*child, comparator, out);
    }
    return out;
}

// Names must match exactly, including case.
std::vector<engine::SceneObject*> TransformExtensions::GetChildrenRecursiveByName(
    const engine::SceneObject& root, std::string_view name) {
    return GetChildrenRecursive(root, [name](const engine::SceneObject& o) { return o.Name() == name; });
}

std::vector<engine::SceneObject*> TransformExtensions::GetChildrenRecursiveByNameRegex(
    const engine::SceneObject& root, const std::regex& regex) {
    // `regex_search` accepts a match anywhere in the name: "Arm" finds "LeftArm", while "^Arm$"
    // finds "Arm" alone.
    return GetChildrenRecursive(
        root, [&regex](const engine::SceneObject& o) { return std::regex_search(o.Name(), regex); });
}

engine::SceneObject* TransformExtensions::GetChildRecursive(const engine::SceneObject& root,
                                                            const Predicate& comparator) {
    for (const auto& child : root.Children()) {
        if (comparator(*child)) {
            return child.get();
        }
        // The subtree is finished before the next sibling is looked at, so a deep match under the
        // first child wins over a second child that matches directly.
        if (engine::SceneObject* found = GetChildRecursive(*child, comparator)) {
            return found;
        }
    }
    return nullptr;
}

engine::SceneObject* TransformExtensions::GetChildRecursiveByName(const engine::SceneObject& root,
                                                                  std::string_view name) {
    return GetChildRecursive(root, [name](const engine::SceneObject& o) { return o.Name() == name; });
}

engine::SceneObject* TransformExtensions::GetChildRecursiveByNameRegex(const engine::SceneObject& root,
                                                                       const std::string& pattern) {
    // Compiled once, ahead of the walk, and kept alive here because the predicate holds it by
    // reference.
    const std::regex regex(pattern);
    return GetChildRecursive(
        root, [&regex](const engine::SceneObject& o) { return std::regex_search(o.Name(), regex); });
}

// Overwrites whatever layers the descendants had, parent before child.
void GameObjectExtensions::SetLayer(engine::SceneObject& root, int layer) {
    root.SetLayer(layer);
    for (const auto& child : root.Children()) {
        SetLayer(*child, layer);
    }
}

}  // namespace Corvane
