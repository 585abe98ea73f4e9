// Names of enum values for content and saves: read by name or number, written by name.
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

/// The named values of one enum type, in declaration order.
class EnumNames {
public:
    struct Entry {
        std::string Name;
        int64_t Value;
    };

    EnumNames() = default;
    explicit EnumNames(std::vector<Entry> entries) : m_entries(std::move(entries)) {}

    /// Builds the table from the text of a list of enumerators ("Reserved, Money, XP") and their values.
    template <class E>
    static EnumNames FromList(std::string_view names, std::initializer_list<E> values) {
        std::vector<Entry> entries;
        auto value = values.begin();
        while (!names.empty() && value != values.end()) {
            const size_t comma = names.find(',');
            std::string_view name = names.substr(0, comma);
            names = comma == std::string_view::npos ? std::string_view() : names.substr(comma + 1);
            while (!name.empty() && (name.front() == ' ' || name.front() == '\n')) {
                name.remove_prefix(1);
            }
            while (!name.empty() && (name.back() == ' ' || name.back() == '\n')) {
                name.remove_suffix(1);
            }
            entries.push_back({std::string(name), static_cast<int64_t>(*value)});
            ++value;
        }
        return EnumNames(std::move(entries));
    }

    const std::vector<Entry>& Entries() const { return m_entries; }

    /// The value named `name` (exact, case-sensitive), if any.
    std::optional<int64_t> ValueOf(std::string_view name) const {
        for (const Entry& entry : m_entries) {
            if (entry.Name == name) {
                return entry.Value;
            }
        }
        return std::nullopt;
    }
    /// The first name of `value`, or null when the value has none (a combination of flags, say).
    const std::string* NameOf(int64_t value) const {
        for (const Entry& entry : m_entries) {
            if (entry.Value == value) {
                return &entry.Name;
            }
        }
        return nullptr;
    }
    /// "Reserved, Money, XP" for messages.
    std::string List() const {
        std::string out;
        for (const Entry& entry : m_entries) {
            if (!out.empty()) {
                out += ", ";
            }
            out += entry.Name;
        }
        return out;
    }

private:
    std::vector<Entry> m_entries;
};

/// True for an enum that declared its names with `QUELLAR_ENUM_NAMES` (or its own `DescribeEnum`).
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
    { DescribeEnum(e) } -> std::convertible_to<const EnumNames&>;
};

/// The names of `E`; empty for an enum that declared none (it then reads and writes as a number).
template <class E>
const EnumNames& EnumNamesOf() {
    if constexpr (NamedEnum<E>) {
        return DescribeEnum(E{});
    } else {
        static const EnumNames none;
        return none;
    }
}

}  // namespace engine

/// Declares the names of an enum next to it, in the enum's own namespace:
/// `QUELLAR_ENUM_NAMES(CurrencyType, Reserved, Money, XP)`. List every enumerator, in any order; each
/// name is the enumerator's own. Content may then give the value by name or by number. Use it at
/// namespace scope (for an enum nested in a class, in the class's namespace: `QUELLAR_ENUM_NAMES(
/// PlayerController::State, Fly, Sink)`), where argument-dependent look-up finds it.
#define QUELLAR_ENUM_NAMES(E, ...)                                                \
    inline const ::engine::EnumNames& DescribeEnum(E) {                           \
        static const ::engine::EnumNames names = [] {                             \
            using enum E;                                                         \
            return ::engine::EnumNames::FromList<E>(#__VA_ARGS__, {__VA_ARGS__}); \
        }();                                                                      \
        return names;                                                             \
    }
