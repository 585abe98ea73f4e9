// What kind of field a C++ type is, for the readers, writers and printers of authored types.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/base/Object.h"

namespace engine {

/// An authored type lists its fields once, by their authored names, in a member template:
///
///     template <class V>
///     void VisitFields(V& v) {
///         Base::VisitFields(v);        // a derived type visits its base first
///         v("m_speed", m_speed);
///         v("m_targets", m_targets);
///     }
///
/// The same list reads content, reads and writes saves and prints values. Names must be string
/// literals (they are kept while a record is read). Visiting for writing or printing never changes the
/// record.
namespace detail {
struct ProbeVisitor {
    template <class T>
    void operator()(std::string_view, T&) {}
};

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
struct IsUniquePtr : std::false_type {};
template <class T>
struct IsUniquePtr<std::unique_ptr<T>> : std::true_type {};

template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {
    using Target = T;
};

template <class T>
struct IsGlmVec : std::false_type {};
template <glm::length_t L, class T, glm::qualifier Q>
struct IsGlmVec<glm::vec<L, T, Q>> : std::true_type {};

template <class T>
struct IsGlmQuat : std::false_type {};
template <class T, glm::qualifier Q>
struct IsGlmQuat<glm::qua<T, Q>> : std::true_type {};
}  // namespace detail

/// A type with a `VisitFields` list.
template <class T>
concept FieldRecord = requires(T& t, detail::ProbeVisitor& v) {
    t.VisitFields(v);
};

/// A map keyed by strings, enums or integers (`std::map`, `std::unordered_map`, `OrderedMap`).
template <class T>
concept MapField = requires {
    typename T::key_type;
    typename T::mapped_type;
}
&&!std::is_same_v<T, std::string>;

/// A set (`std::set`, `std::unordered_set`).
template <class T>
concept SetField = requires {
    typename T::key_type;
    typename T::value_type;
}
&&!MapField<T> && std::is_same_v<typename T::key_type, typename T::value_type>;

/// An `AssetRef<T>`.
template <class T>
concept AssetReferenceField = requires {
    typename T::AssetReferenceTag;
};

/// A type whose authored form is the array of its `Items` (a vector), such as an event list: it
/// declares `using ListFieldTag = void;`.
template <class T>
concept ListField = requires(T& t) {
    typename T::ListFieldTag;
    t.Items;
};

/// An integer field other than bool.
template <class T>
concept IntegerField = std::is_integral_v<T> && !std::is_same_v<T, bool>;

}  // namespace engine
