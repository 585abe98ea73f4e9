// A list kept in ascending order by a three-way comparer.
#pragma once

#include <cstddef>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "framework/Utils/FloatOrder.h"

namespace Corvane {

/// Items kept in ascending order by `comparer(a, b)` (negative, zero or positive); without one, by the
/// type's own `<` (floats by `CompareFloats`). Items that compare equal may both be kept.
template <class T>
class SortedList {
public:
    using Comparer = std::function<int(const T&, const T&)>;
    using const_iterator = typename std::vector<T>::const_iterator;

    SortedList() : m_comparer(&DefaultCompare) {}
    /// An empty `comparer` means the default ordering.
    explicit SortedList(Comparer comparer)
        : m_comparer(comparer ? std::move(comparer) : Comparer(&DefaultCompare)) {}

    size_t Count() const { return m_memory.size(); }
    /// The i-th smallest item; `std::out_of_range` past the end.
    const T& operator[](size_t index) const { return m_memory.at(index); }

    /// Inserts where the binary search lands, so the list stays sorted. Among equal items the new one
    /// goes at whichever equal item the search meets first, not necessarily after all of them.
    void Add(T item) {
        bool found = false;
        const size_t index = IndexFor(item, found);
        m_memory.insert(m_memory.begin() + static_cast<std::ptrdiff_t>(index), std::move(item));
    }
    /// True when an item that compares equal (comparer 0) is present.
    bool Contains(const T& item) const {
        bool found = false;
        IndexFor(item, found);
        return found;
    }
    /// Removes the first item equal by `==` (identity for handles and pointers), not by the comparer.
    bool Remove(const T& item) {
        for (auto it = m_memory.begin(); it != m_memory.end(); ++it) {
            if (*it == item) {
                m_memory.erase(it);
                return true;
            }
        }
        return false;
    }
    void Clear() { m_memory.clear(); }

    const_iterator begin() const { return m_memory.begin(); }
    const_iterator end() const { return m_memory.end(); }

private:
    static int DefaultCompare(const T& a, const T& b) {
        if constexpr (std::is_floating_point_v<T>) {
            return CompareFloats(a, b);
        } else {
            return a < b ? -1 : (b < a ? 1 : 0);
        }
    }

    /// Binary search over [0, count): the index of an equal item (`found`), or where the item belongs.
    size_t IndexFor(const T& item, bool& found) const {
        size_t lo = 0;
        size_t hi = m_memory.size();
        while (lo < hi) {
            const size_t mid = (lo + hi) / 2;
            const int order = m_comparer(item, m_memory[mid]);
            if (order == 0) {
                found = true;
                return mid;
            }
            if (order < 0) {
                hi = mid;
            } else {
                lo = mid + 1;
            }
        }
        found = false;
        return lo;
    }

    Comparer m_comparer;
    std::vector<T> m_memory;
};

}  // namespace Corvane
