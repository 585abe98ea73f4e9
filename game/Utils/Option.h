// The optional value of the game: `None` or `Some(value)`, with equality, hashing and an order that puts
// `None` first.
#pragma once

#include <climits>
#include <cstdint>
#include <functional>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

#include <fmt/format.h>

namespace Quellar::Scripts {

namespace detail {

template <class T>
std::int32_t DefaultHash(const T& value) {
    if constexpr (requires {
                      { value.GetHashCode() } -> std::convertible_to<std::int32_t>;
                  }) {
        return value.GetHashCode();
    } else {
        // Folded to 32 bits, the width every hash of the game has.
        const std::size_t hash = std::hash<T>{}(value);
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(hash ^ (hash >> 32)));
    }
}

template <class T>
std::string ValueText(const T& value) {
    if constexpr (requires {
                      { value.ToString() } -> std::convertible_to<std::string>;
                  }) {
        return value.ToString();
    } else if constexpr (fmt::is_formattable<T>::value) {
        return fmt::format("{}", value);
    } else {
        std::ostringstream out;
        out << value;
        return out.str();
    }
}

}  // namespace detail

/// An equality comparer supplied to the structural operations: `Equals` and `GetHashCode` of a value.
template <class T>
struct OptionEqualityComparer {
    std::function<bool(const T&, const T&)> Equals;
    std::function<std::int32_t(const T&)> GetHashCode;
};

/// A three-way comparer supplied to the structural ordering: negative, zero or positive.
template <class T>
using OptionComparer = std::function<int(const T&, const T&)>;

/// `None` or `Some(value)`. A value type T is always a value once given; for a pointer type (`Option<U*>`)
/// a null pointer gives `None`, so `Option<U*>::Some(nullptr)` equals `None`. Equality: two `None` are
/// equal, `Some` equals `Some` when the values are. Hash: `None` gives the least 32-bit integer, `Some` the
/// value's hash. Order: `None` = `None` < any `Some`; two `Some` compare their values. A supplied comparer
/// that is empty fails with `std::invalid_argument` naming "comparer".
template <class T>
class Option {
public:
    using ValueType = T;

    /// `None`.
    Option() = default;

    static Option None() { return Option(); }
    static Option Some(T value) {
        Option option;
        if constexpr (std::is_pointer_v<T>) {
            option.m_isSome = value != nullptr;
        } else {
            option.m_isSome = true;
        }
        option.m_value = std::move(value);
        if (!option.m_isSome) {
            option.m_value = T{};
        }
        return option;
    }

    bool IsValue() const { return m_isSome; }
    /// Gives the held value (the default one for `None`) and whether there is one.
    bool IsSome(T& value) const {
        value = m_value;
        return m_isSome;
    }

    bool Equals(const Option& other) const {
        return m_isSome == other.m_isSome && (!m_isSome || m_value == other.m_value);
    }
    bool Equals(const Option& other, const OptionEqualityComparer<T>& comparer) const {
        if (!comparer.Equals) {
            throw std::invalid_argument("comparer");
        }
        return m_isSome == other.m_isSome && (!m_isSome || comparer.Equals(m_value, other.m_value));
    }
    friend bool operator==(const Option& a, const Option& b) { return a.Equals(b); }

    std::int32_t GetHashCode() const { return m_isSome ? detail::DefaultHash(m_value) : INT32_MIN; }
    std::int32_t GetHashCode(const OptionEqualityComparer<T>& comparer) const {
        if (!comparer.GetHashCode) {
            throw std::invalid_argument("comparer");
        }
        return m_isSome ? comparer.GetHashCode(m_value) : INT32_MIN;
    }

    /// Negative, zero or positive; the values compare with `<`.
    int CompareTo(const Option& other) const {
        if (!m_isSome || !other.m_isSome) {
            return static_cast<int>(m_isSome) - static_cast<int>(other.m_isSome);
        }
        if (m_value < other.m_value) {
            return -1;
        }
        return other.m_value < m_value ? 1 : 0;
    }
    int CompareTo(const Option& other, const OptionComparer<T>& comparer) const {
        if (!comparer) {
            throw std::invalid_argument("comparer");
        }
        if (!m_isSome || !other.m_isSome) {
            return static_cast<int>(m_isSome) - static_cast<int>(other.m_isSome);
        }
        return comparer(m_value, other.m_value);
    }
    friend bool operator<(const Option& a, const Option& b) { return a.CompareTo(b) < 0; }
    friend bool operator>(const Option& a, const Option& b) { return a.CompareTo(b) > 0; }
    friend bool operator<=(const Option& a, const Option& b) { return a.CompareTo(b) <= 0; }
    friend bool operator>=(const Option& a, const Option& b) { return a.CompareTo(b) >= 0; }

    /// "Some(value)" or "None".
    std::string ToString() const { return m_isSome ? "Some(" + detail::ValueText(m_value) + ")" : "None"; }

private:
    bool m_isSome = false;
    T m_value{};
};

/// `Some(value)`.
template <class T>
Option<T> Some(T value) {
    return Option<T>::Some(std::move(value));
}
/// `None` for a null pointer, else `Some(value)`.
template <class T>
Option<T*> CreateOption(T* value) {
    return Option<T*>::Some(value);
}
/// `None` for an empty optional, else `Some` of its value.
template <class T>
Option<T> CreateOption(const std::optional<T>& value) {
    return value ? Option<T>::Some(*value) : Option<T>::None();
}

}  // namespace Quellar::Scripts

template <class T>
struct std::hash<Quellar::Scripts::Option<T>> {
    std::size_t operator()(const Quellar::Scripts::Option<T>& option) const noexcept {
        return static_cast<std::size_t>(static_cast<std::uint32_t>(option.GetHashCode()));
    }
};
