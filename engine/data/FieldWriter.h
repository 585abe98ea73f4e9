// Writes authored types to JSON through their field lists (saves, and tools that emit content).
#pragma once

#include <charconv>
#include <cmath>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>

#include "engine/data/Asset.h"
#include "engine/base/TypeName.h"
#include "engine/core/SceneObject.h"
#include "engine/base/Color.h"
#include "engine/data/ContentError.h"
#include "engine/base/EnumNames.h"
#include "engine/data/FieldTraits.h"
#include "engine/data/TypeEntry.h"

namespace engine {

class TypeRegistry;

/// What a write may need: the registry that names polymorphic records.
struct WriteContext {
    /// Null means `TypeRegistry::Default()`.
    const TypeRegistry* Types = nullptr;
};

/// The registered entry of a run-time type, and the name content uses for it (the short name unless two
/// registered types share it). Throws `std::logic_error` for an unregistered type. Defined with the
/// registry.
const TypeEntry& EntryOfDynamicType(const TypeRegistry* types, const std::type_info& type);
std::string ContentTypeName(const TypeRegistry* types, const TypeEntry& entry);

template <class T>
Json WriteValue(const T& value, WriteContext& context);

namespace detail {

/// A value JSON has no number for, by name ("Infinity", "-Infinity", "NaN"): as a number it would be
/// written as null, and the save would not read back. Saves read these names again.
inline Json WriteNonFinite(double value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    return value > 0.0 ? "Infinity" : "-Infinity";
}

/// The shortest decimal that reads back as the same float, so 0.1f is written as 0.1.
inline Json WriteFloat(float value) {
    if (!std::isfinite(value)) {
        return WriteNonFinite(static_cast<double>(value));
    }
    char text[32];
    const auto written = std::to_chars(text, text + sizeof(text), value);
    double widened = static_cast<double>(value);
    std::from_chars(text, written.ptr, widened);
    return widened;
}

template <class K>
std::string WriteKey(const K& key) {
    if constexpr (std::is_same_v<K, std::string>) {
        return key;
    } else if constexpr (std::is_enum_v<K>) {
        const auto number = static_cast<int64_t>(key);
        if (const std::string* name = EnumNamesOf<K>().NameOf(number)) {
            return *name;
        }
        return std::to_string(static_cast<std::underlying_type_t<K>>(key));
    } else {
        return std::to_string(key);
    }
}

class FieldWriter {
public:
    FieldWriter(Json& object, WriteContext& context) : m_object(object), m_context(context) {}

    template <class T>
    void operator()(std::string_view name, T& field) {
        m_object[std::string(name)] = WriteValue(field, m_context);
    }

private:
    Json& m_object;
    WriteContext& m_context;
};

}  // namespace detail

/// Writes the fields of `record` as a JSON object, in field-list order.
template <FieldRecord T>
Json WriteFields(const T& record, WriteContext& context) {
    Json object = Json::object();
    detail::FieldWriter writer(object, context);
    // The field list takes a mutable record so that one list serves reading too; writing only reads it.
    const_cast<T&>(record).VisitFields(writer);
    return object;
}

/// Writes one value of any supported field kind.
template <class T>
Json WriteValue(const T& value, WriteContext& context) {
    if constexpr (std::is_same_v<T, bool> || IntegerField<T> || std::is_same_v<T, std::string>) {
        return value;
    } else if constexpr (std::is_same_v<T, double>) {
        return std::isfinite(value) ? Json(value) : detail::WriteNonFinite(value);
    } else if constexpr (std::is_same_v<T, float>) {
        return detail::WriteFloat(value);
    } else if constexpr (std::is_enum_v<T>) {
        const auto number = static_cast<int64_t>(value);
        if (const std::string* name = EnumNamesOf<T>().NameOf(number)) {
            return *name;
        }
        // As its own type's number, so an unsigned value above the signed range reads back.
        return static_cast<std::underlying_type_t<T>>(value);
    } else if constexpr (std::is_same_v<T, Color>) {
        return Json::array({detail::WriteFloat(value.r), detail::WriteFloat(value.g),
                            detail::WriteFloat(value.b), detail::WriteFloat(value.a)});
    } else if constexpr (detail::IsGlmVec<T>::value) {
        Json array = Json::array();
        for (int i = 0; i < T::length(); ++i) {
            array.push_back(WriteValue(value[i], context));
        }
        return array;
    } else if constexpr (detail::IsGlmQuat<T>::value) {
        return Json::array({WriteValue(value.x, context), WriteValue(value.y, context),
                            WriteValue(value.z, context), WriteValue(value.w, context)});
    } else if constexpr (detail::IsOptional<T>::value) {
        return value ? WriteValue(*value, context) : Json(nullptr);
    } else if constexpr (detail::IsVector<T>::value) {
        Json array = Json::array();
        for (const auto& element : value) {
            if constexpr (std::is_same_v<typename T::value_type, bool>) {
                array.push_back(static_cast<bool>(element));
            } else {
                array.push_back(WriteValue(element, context));
            }
        }
        return array;
    } else if constexpr (MapField<T>) {
        Json object = Json::object();
        for (const auto& [key, element] : value) {
            object[detail::WriteKey(key)] = WriteValue(element, context);
        }
        return object;
    } else if constexpr (SetField<T>) {
        Json array = Json::array();
        for (const auto& element : value) {
            array.push_back(WriteValue(element, context));
        }
        return array;
    } else if constexpr (detail::IsUniquePtr<T>::value) {
        using Base = typename T::element_type;
        if (!value) {
            return nullptr;
        }
        const TypeEntry& entry = EntryOfDynamicType(context.Types, typeid(*value));
        const void* derived = value.get();
        if (entry.Type != std::type_index(typeid(Base))) {
            const TypeEntry::BaseCast* cast = entry.FindBase(typeid(Base));
            if (!cast) {
                throw std::logic_error("'" + entry.FullName + "' is not registered as a " +
                                       TypeNameOf<Base>().Full);
            }
            derived = cast->Down(const_cast<Base*>(value.get()));
        }
        Json object = Json::object();
        object["$type"] = ContentTypeName(context.Types, entry);
        Json fields = entry.Write(derived, context);
        for (auto it = fields.begin(); it != fields.end(); ++it) {
            object[it.key()] = std::move(it.value());
        }
        return object;
    } else if constexpr (detail::IsRef<T>::value) {
        // Object references only mean something inside a template; elsewhere the scene path is written
        // for the reader's information.
        auto* target = value.Get();
        if (!target) {
            return nullptr;
        }
        if constexpr (std::is_same_v<typename detail::IsRef<T>::Target, SceneObject>) {
            return target->Path();
        } else {
            const Object* object = dynamic_cast<const Object*>(target);
            const auto* component = dynamic_cast<const Component*>(object);
            return component ? Json(component->GetObject().Path()) : Json(nullptr);
        }
    } else if constexpr (AssetReferenceField<T>) {
        return value.Address().empty() ? Json(nullptr) : Json(value.Address());
    } else if constexpr (ListField<T>) {
        return WriteValue(value.Items, context);
    } else if constexpr (FieldRecord<T>) {
        return WriteFields(value, context);
    } else {
        static_assert(sizeof(T) == 0, "this field type has no JSON writer");
    }
}

}  // namespace engine
