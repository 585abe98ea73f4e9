// An insertion-ordered map: the dictionary to use wherever iteration order is game behaviour.
#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <list>
#include <stdexcept>
#include <tuple>
#include <unordered_map>
#include <utility>

namespace engine {

/// A hash map that iterates in insertion order. Assigning to an existing key keeps its place; erasing a
/// key and inserting it again puts it at the end. Iterators and references stay valid until their own
/// entry is erased. Look-up, insertion and erasure cost O(1) on average.
template <class K, class V, class Hash = std::hash<K>, class KeyEqual = std::equal_to<K>>
class OrderedMap {
public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<const K, V>;
    using size_type = std::size_t;
    using iterator = typename std::list<value_type>::iterator;
    using const_iterator = typename std::list<value_type>::const_iterator;

    OrderedMap() = default;
    /// Entries in the given order; a repeated key keeps its first place and takes the later value.
    OrderedMap(std::initializer_list<value_type> entries) {
        for (const value_type& entry : entries) {
            insert_or_assign(entry.first, entry.second);
        }
    }
    OrderedMap(const OrderedMap& other) : m_entries(other.m_entries) { Reindex(); }
    OrderedMap& operator=(const OrderedMap& other) {
        // Copy, then move in: list assignment would assign entries in place, and their keys are const.
        if (this != &other) {
            OrderedMap copy(other);
            *this = std::move(copy);
        }
        return *this;
    }
    // Moving a list keeps its nodes, so the index moved along with it still points at the right entries.
    OrderedMap(OrderedMap&&) = default;
    OrderedMap& operator=(OrderedMap&&) = default;

    iterator begin() { return m_entries.begin(); }
    iterator end() { return m_entries.end(); }
    const_iterator begin() const { return m_entries.begin(); }
    const_iterator end() const { return m_entries.end(); }

    size_type size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }
    void clear() {
        m_index.clear();
        m_entries.clear();
    }

    iterator find(const K& key) {
        const auto found = m_index.find(key);
        return found == m_index.end() ? m_entries.end() : found->second;
    }
    const_iterator find(const K& key) const {
        const auto found = m_index.find(key);
        return found == m_index.end() ? m_entries.end() : const_iterator(found->second);
    }
    bool contains(const K& key) const { return m_index.find(key) != m_index.end(); }

    /// The value under `key`; throws `std::out_of_range` when there is none.
    V& at(const K& key) {
        const auto found = m_index.find(key);
        if (found == m_index.end()) {
            throw std::out_of_range("OrderedMap::at: no such key");
        }
        return found->second->second;
    }
    const V& at(const K& key) const { return const_cast<OrderedMap*>(this)->at(key); }

    /// The value under `key`, inserting a default-constructed one at the end when there is none.
    V& operator[](const K& key) { return try_emplace(key).first->second; }

    /// Inserts at the end unless `key` is present (then nothing changes); true when it inserted.
    template <class... Args>
    std::pair<iterator, bool> try_emplace(const K& key, Args&&... args) {
        const auto found = m_index.find(key);
        if (found != m_index.end()) {
            return {found->second, false};
        }
        m_entries.emplace_back(std::piecewise_construct, std::forward_as_tuple(key),
                               std::forward_as_tuple(std::forward<Args>(args)...));
        const iterator inserted = std::prev(m_entries.end());
        try {
            m_index.emplace(key, inserted);
        } catch (...) {
            m_entries.pop_back();
            throw;
        }
        return {inserted, true};
    }
    std::pair<iterator, bool> insert(const value_type& entry) {
        return try_emplace(entry.first, entry.second);
    }

    /// Assigns to an existing key in place, or inserts at the end; true when it inserted.
    template <class M>
    std::pair<iterator, bool> insert_or_assign(const K& key, M&& value) {
        const auto found = m_index.find(key);
        if (found != m_index.end()) {
            found->second->second = std::forward<M>(value);
            return {found->second, false};
        }
        return try_emplace(key, std::forward<M>(value));
    }

    /// Removes `key` if present, keeping the order of the others; returns how many entries it removed.
    size_type erase(const K& key) {
        const auto found = m_index.find(key);
        if (found == m_index.end()) {
            return 0;
        }
        m_entries.erase(found->second);
        m_index.erase(found);
        return 1;
    }
    /// Removes the entry at `position`; returns the one after it.
    iterator erase(const_iterator position) {
        m_index.erase(position->first);
        return m_entries.erase(position);
    }

private:
    void Reindex() {
        m_index.clear();
        for (auto entry = m_entries.begin(); entry != m_entries.end(); ++entry) {
            m_index.emplace(entry->first, entry);
        }
    }

    std::list<value_type> m_entries;
    std::unordered_map<K, iterator, Hash, KeyEqual> m_index;
};

}  // namespace engine
