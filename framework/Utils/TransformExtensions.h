// Recursive searches over an object's children, and the recursive layer setter.
#pragma once

#include <functional>
// GCC 12 warns about its own regex internals at -O1 (a known false positive).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <regex>
#pragma GCC diagnostic pop
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/SceneObject.h"

namespace Corvane {

/// "Children" are an object's children in their order; every search is depth first, pre-order, and
/// descends into every child whether or not it matched.
class TransformExtensions {
public:
    using Predicate = std::function<bool(const engine::SceneObject&)>;

    /// Every descendant of `root` (not `root` itself) for which `comparator` holds.
    static std::vector<engine::SceneObject*> GetChildrenRecursive(const engine::SceneObject& root,
                                                                  const Predicate& comparator);
    /// `root` first if it matches, then as `GetChildrenRecursive`.
    static std::vector<engine::SceneObject*> GetChildrenRecursiveRoot(engine::SceneObject& root,
                                                                      const Predicate& comparator);
    /// As `GetChildrenRecursive`, but a direct child of `root` for which `stopAction` holds is skipped
    /// with its whole subtree (the stop test is made on the direct children only).
    static std::vector<engine::SceneObject*> GetChildrenRecursiveWithStop(const engine::SceneObject& root,
                                                                          const Predicate& comparator,
                                                                          const Predicate& stopAction);
    static std::vector<engine::SceneObject*> GetChildrenRecursiveByName(const engine::SceneObject& root,
                                                                        std::string_view name);
    static std::vector<engine::SceneObject*> GetChildrenRecursiveByNameRegex(const engine::SceneObject& root,
                                                                             const std::regex& regex);
    static engine::SceneObject* GetChildRecursive(const engine::SceneObject& root,
                                                  const Predicate& comparator);
    static engine::SceneObject* GetChildRecursiveByName(const engine::SceneObject& root,
                                                        std::string_view name);
    /// Throws `std::regex_error` for a malformed pattern.
    static engine::SceneObject* GetChildRecursiveByNameRegex(const engine::SceneObject& root,
                                                             const std::string& pattern);

    /// For every descendant carrying a `T`, its first `T`.
    template <class T>
    static std::vector<T*> GetChildrenRecursive(const engine::SceneObject& root) {
        std::vector<T*> out;
        for (engine::SceneObject* o : GetChildrenRecursive(
                 root, [](const engine::SceneObject& s) { return s.GetComponent<T>() != nullptr; })) {
            out.push_back(o->GetComponent<T>());
        }
        return out;
    }
    /// For every descendant carrying a `T`, all its `T`s, one list per descendant.
    template <class T>
    static std::vector<std::vector<T*>> GetChildrenRecursiveAllOf(const engine::SceneObject& root) {
        std::vector<std::vector<T*>> out;
        for (engine::SceneObject* o : GetChildrenRecursive(
                 root, [](const engine::SceneObject& s) { return s.GetComponent<T>() != nullptr; })) {
            out.push_back(o->GetComponents<T>());
        }
        return out;
    }
    /// The `T`s of `root` and its descendants, flattened, in pre-order.
    template <class T>
    static std::vector<T*> GetChildrenRecursiveAllOfRoot(engine::SceneObject& root) {
        std::vector<T*> out = root.GetComponents<T>();
        for (auto& list : GetChildrenRecursiveAllOf<T>(root)) {
            out.insert(out.end(), list.begin(), list.end());
        }
        return out;
    }
};

class GameObjectExtensions {
public:
    /// Sets the layer of `root` and of all its descendants.
    static void SetLayer(engine::SceneObject& root, int layer);
};

}  // namespace Corvane
