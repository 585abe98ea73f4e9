// Prints authored values for logs and debugging: "Mover{m_speed: 3.5, m_path: [a, b]}".
#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/base/TypeName.h"
#include "engine/data/FieldWriter.h"

namespace engine {

// Declared ahead of FieldPrinter, which calls it for each field while PrintValue in turn reaches
// FieldPrinter through PrintFields. The default for types belongs here, since the definition below
// may not repeat it.
template <class T>
std::string PrintValue(const T& value, const TypeRegistry* types = nullptr);

namespace detail {

// The visitor that PrintFields hands to a record's VisitFields. It appends to the caller's string,
// which must outlive it, and puts a comma before every field but the first.
class FieldPrinter {
public:
    FieldPrinter(std::string& out, const TypeRegistry* types) : m_out(out), m_types(types) {}

    template <class T>
    void operator()(std::string_view name, T& field) {
        if (!m_first) {
            m_out += ", ";
        }
        m_first = false;
        m_out += name;
        m_out += ": ";
        m_out += PrintValue(field, m_types);
    }

private:
    std::string& m_out;
    const TypeRegistry* m_types;
    bool m_first = true;
};

}  // namespace detail

/// The fields of `record` as "{m_speed: 3.5, m_name: "Cow"}".
template <FieldRecord T>
std::string PrintFields(const T& record, const TypeRegistry* types = nullptr) {
    std::string out = "{";
    detail::FieldPrinter printer(out, types);
    const_cast<T&>(record).VisitFields(printer);  // printing only reads; see WriteFields
    out += "}";
    return out;
}

/// One value as readable text; records print their fields, leaves print as JSON.
template <class T>
std::string PrintValue(const T& value, const TypeRegistry* types) {
    // A list field prints as its bare Items, so it reads as [a, b] with no field name around it.
    if constexpr (ListField<T>) {
        return PrintValue(value.Items, types);
    } else if constexpr (FieldRecord<T> && !detail::IsUniquePtr<T>::value) {
        return PrintFields(value, types);
    } else if constexpr (detail::IsVector<T>::value || SetField<T>) {
        std::string out = "[";
        bool first = true;
        for (const auto& element : value) {
            out += first ? "" : ", ";
            first = false;
            // vector<bool> packs its elements and may yield a proxy instead of a bool, so the
            // element is converted here and not passed on to PrintValue.
            if constexpr (std::is_same_v<typename T::value_type, bool>) {
                out += static_cast<bool>(element) ? "true" : "false";
            } else {
                out += PrintValue(element, types);
            }
        }
        return out + "]";
    } else if constexpr (MapField<T>) {
        std::string out = "{";
        bool first = true;
        for (const auto& [key, element] : value) {
            out += first ? "" : ", ";
            first = false;
            out += detail::WriteKey(key) + ": " + PrintValue(element, types);
        }
        return out + "}";
    } else if constexpr (detail::IsOptional<T>::value) {
        return value ? PrintValue(*value, types) : std::string("none");
    } else if constexpr (detail::IsUniquePtr<T>::value) {
        if (!value) {
            return "null";
        }
        // typeid on the dereferenced pointer gives the type of the object really held, so the
        // entry found is that of the derived record, not of the field's declared base.
        const TypeEntry& entry = EntryOfDynamicType(types, typeid(*value));
        const void* derived = value.get();
        if (const TypeEntry::BaseCast* cast = entry.FindBase(typeid(typename T::element_type))) {
            // Print takes an untyped pointer, so the base pointer must first be adjusted to the
            // start of the derived object; with multiple inheritance the two addresses can differ.
            // If no cast is found, the pointer goes through unchanged.
            derived = cast->Down(const_cast<typename T::element_type*>(value.get()));
        }
        return entry.ShortName + entry.Print(derived, types);
    } else {
        // Leaves share the JSON writer, so a string comes out quoted and escaped.
        WriteContext context{types};
        return WriteValue(value, context).dump();
    }
}

}  // namespace engine
