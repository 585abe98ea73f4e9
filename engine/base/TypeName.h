// Type names for log prefixes, panel keys and error messages.
#pragma once

#include <string>
#include <typeindex>
#include <typeinfo>

namespace engine {

/// The two names of a type: `Full` with its namespaces ("Corvane::LogController"), `Short` without.
struct TypeName {
    std::string Full;
    std::string Short;
};

/// Names of the type behind a `type_info`; computed once per type and kept in one registry.
const TypeName& TypeNameOf(const std::type_info& type);

/// Names of `T`.
template <class T>
const TypeName& TypeNameOf() {
    return TypeNameOf(typeid(T));
}

/// Names of the dynamic type of `value`.
template <class T>
const TypeName& TypeNameOfValue(const T& value) {
    return TypeNameOf(typeid(value));
}

/// Overrides the names of a type (for types whose C++ name differs from their authored name).
void SetTypeName(const std::type_info& type, TypeName names);

/// The short form of a qualified name: namespaces dropped, template arguments shortened too.
std::string ShortTypeName(const std::string& full);

}  // namespace engine
