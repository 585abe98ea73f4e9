// An authored list of components (or records) with bulk operations.
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/base/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace Corvane {

/// How a container holds a `T`: scene objects, components and interfaces through `engine::Ref` (they
/// are referred to across frames), anything else (records, asset references) by value.
template <class T>
using ContainerItem =
    std::conditional_t<std::is_base_of_v<engine::Object, T> || std::is_abstract_v<T>, engine::Ref<T>, T>;

/// A list of `T` authored in place (`"m_objects": ["Body", "Body/Dome"]` for components, paths from
/// the template root), empty on creation.
template <class T>
class ComponentsContainer {
public:
    using Item = ContainerItem<T>;
    /// Three-way order of two items: negative, zero or positive.
    using Comparer = std::function<int(const Item&, const Item&)>;

    const std::vector<Item>& Objects() const { return m_objects; }
    std::vector<Item>& Objects() { return m_objects; }
    size_t Count() const { return m_objects.size(); }

    /// Replaces the list with every `T` on the descendants of `transform` (not on `transform` itself),
    /// inactive ones included, in depth-first pre-order and, on one object, in component order.
    void Reset(engine::Transform& transform) requires std::is_same_v<Item, engine::Ref<T>> {
        CollectChildren(transform);
    }
    /// The same as `Reset`.
    void CollectChildren(engine::Transform& transform) requires std::is_same_v<Item, engine::Ref<T>> {
        m_objects.clear();
        for (const auto& child : transform.GetObject().Children()) {
            CollectFrom(*child);
        }
    }

    /// Replaces the list with a copy of `items`.
    template <class Range>
    void From(const Range& items) {
        std::vector<Item> copy;
        for (const auto& item : items) {
            copy.push_back(Item(item));
        }
        m_objects = std::move(copy);
    }

    /// Sorts in place by `comparer`; equal items keep their order.
    void Sort(const Comparer& comparer) {
        if (!comparer) {
            throw std::invalid_argument("ComponentsContainer::Sort: the comparer is empty");
        }
        std::stable_sort(m_objects.begin(), m_objects.end(),
                         [&comparer](const Item& a, const Item& b) { return comparer(a, b) < 0; });
    }

    /// Calls `action` on every item in order; an empty `action` does nothing.
    void Iterate(const std::function<void(Item&)>& action) {
        if (!action) {
            return;
        }
        for (Item& item : m_objects) {
            action(item);
        }
    }

    /// Removes every item for which `predicate` holds; an empty `predicate` is refused.
    void RemoveSelected(const std::function<bool(const Item&)>& predicate) {
        if (!predicate) {
            throw std::invalid_argument("ComponentsContainer::RemoveSelected: the predicate is empty");
        }
        std::erase_if(m_objects, predicate);
    }

    void Clear() { m_objects.clear(); }

    template <class V>
    void VisitFields(V& v) {
        v("m_objects", m_objects);
    }

private:
    void CollectFrom(const engine::SceneObject& object) {
        for (T* found : object.GetComponents<T>()) {
            m_objects.emplace_back(found);
        }
        for (const auto& child : object.Children()) {
            CollectFrom(*child);
        }
    }

    std::vector<Item> m_objects;
};

}  // namespace Corvane
