// Reads authored types from JSON through their field lists: content files, saves and nested records.
#pragma once

#include <charconv>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/data/Asset.h"
#include "engine/base/TypeName.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/base/Color.h"
#include "engine/data/ContentError.h"
#include "engine/base/EnumNames.h"
#include "engine/data/FieldTraits.h"
#include "engine/data/TypeEntry.h"

namespace engine {

class TypeRegistry;

/// A reference from a field to an object or component of the same template, bound once the tree is
/// built.
struct PendingObjectReference {
    std::string Pointer;     // where it is written
    std::string Path;        // the target's path of names from the template root ("" is the root)
    std::string Owner;       // who holds it, for messages
    std::string TargetType;  // what it must point at, for messages
    /// Binds the field to `target` (or to its component); false when the object has no such component.
    std::function<bool(SceneObject& target)> Bind;
};

/// A reference from a field to an asset by address, bound once the whole file is read.
struct PendingAssetReference {
    std::string Pointer;
    std::string Address;
    std::string TargetType;
    /// Binds the field; false when the asset is not of the field's type.
    std::function<bool(Asset& target)> Bind;
};

/// Where a read happens and what it may meet. A failure throws `ContentError` with `File` and the JSON
/// pointer of the offending value.
struct ReadContext {
    std::string File;
    /// The JSON pointer of the value being read; kept up to date by the readers.
    std::string Pointer;
    /// Registry for polymorphic records; null means `TypeRegistry::Default()`.
    const TypeRegistry* Types = nullptr;
    /// Content is strict: a key that names no field is an error. Saves read leniently (old fields of
    /// an older version are ignored).
    bool Strict = true;
    /// Where object references are collected; null where they are not allowed (outside templates).
    std::vector<PendingObjectReference>* ObjectReferences = nullptr;
    /// Where asset references are collected; null where they are not allowed (saves).
    std::vector<PendingAssetReference>* AssetReferences = nullptr;
    /// Who is being read, for reference messages ("Saucer/Beam (BeamController)").
    std::string Owner;

    [[noreturn]] void Fail(const std::string& message) const { throw ContentError(File, Pointer, message); }
    [[noreturn]] void Expected(const std::string& what, const Json& got) const {
        Fail("expected " + what + ", got " + DescribeJson(got));
    }
};

/// Appends one step to the context's pointer for as long as it lives.
class PointerStep {
public:
    PointerStep(ReadContext& context, std::string_view key)
        : m_context(context), m_size(context.Pointer.size()) {
        context.Pointer += '/';
        context.Pointer += EscapePointerKey(key);
    }
    PointerStep(ReadContext& context, size_t index) : m_context(context), m_size(context.Pointer.size()) {
        context.Pointer += '/';
        context.Pointer += std::to_string(index);
    }
    ~PointerStep() { m_context.Pointer.resize(m_size); }
    PointerStep(const PointerStep&) = delete;
    PointerStep& operator=(const PointerStep&) = delete;

private:
    ReadContext& m_context;
    size_t m_size;
};

/// The registered type named `name` (short or full), or a `ContentError` (unknown, or ambiguous short
/// name). Defined with the registry.
const TypeEntry& ResolveTypeName(const ReadContext& context, const std::string& name);

template <class T>
void ReadValue(const Json& json, T& value, ReadContext& context);

namespace detail {

template <IntegerField T>
T ReadInteger(const Json& json, const ReadContext& context) {
    if (!json.is_number_integer()) {
        context.Expected("an integer", json);
    }
    auto outOfRange = [&]() {
        context.Fail("expected an integer from " + std::to_string(std::numeric_limits<T>::min()) + " to " +
                     std::to_string(std::numeric_limits<T>::max()) + ", got " + json.dump());
    };
    if (json.is_number_unsigned()) {
        const uint64_t u = json.get<uint64_t>();
        if (u > static_cast<uint64_t>(std::numeric_limits<T>::max())) {
            outOfRange();
        }
        return static_cast<T>(u);
    }
    const int64_t s = json.get<int64_t>();
    if constexpr (std::is_unsigned_v<T>) {
        if (s < 0 || static_cast<uint64_t>(s) > static_cast<uint64_t>(std::numeric_limits<T>::max())) {
            outOfRange();
        }
    } else {
        if (s < static_cast<int64_t>(std::numeric_limits<T>::min()) ||
            s > static_cast<int64_t>(std::numeric_limits<T>::max())) {
            outOfRange();
        }
    }
    return static_cast<T>(s);
}

inline double ReadNumber(const Json& json, const ReadContext& context) {
    if (json.is_string() && !context.Strict) {
        // A save names what JSON has no number for (see WriteValue); content never does.
        const std::string& text = json.get_ref<const std::string&>();
        if (text == "Infinity") {
            return std::numeric_limits<double>::infinity();
        }
        if (text == "-Infinity") {
            return -std::numeric_limits<double>::infinity();
        }
        if (text == "NaN") {
            return std::numeric_limits<double>::quiet_NaN();
        }
    }
    if (!json.is_number()) {
        context.Expected("a number", json);
    }
    return json.get<double>();
}

template <class E>
E ReadEnum(const Json& json, const ReadContext& context) {
    const EnumNames& names = EnumNamesOf<E>();
    const std::string& typeName = TypeNameOf<E>().Short;
    if (json.is_string()) {
        const std::string& text = json.get_ref<const std::string&>();
        if (auto value = names.ValueOf(text)) {
            return static_cast<E>(*value);
        }
        if (names.Entries().empty()) {
            context.Fail("expected a number (" + typeName + " has no names), got " + DescribeJson(json));
        }
        context.Fail("expected one of " + names.List() + " (" + typeName + "), got " + DescribeJson(json));
    }
    if (json.is_number_integer()) {
        return static_cast<E>(ReadInteger<std::underlying_type_t<E>>(json, context));
    }
    context.Expected("a name of " + typeName + " or a number", json);
}

/// A map key from its JSON text: the string itself, an enum name or number, or a decimal integer.
template <class K>
K ReadKey(const std::string& text, const ReadContext& context) {
    if constexpr (std::is_same_v<K, std::string>) {
        return text;
    } else if constexpr (std::is_enum_v<K>) {
        const EnumNames& names = EnumNamesOf<K>();
        if (auto value = names.ValueOf(text)) {
            return static_cast<K>(*value);
        }
        std::underlying_type_t<K> number{};
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
            context.Fail("expected a key naming one of " + names.List() + " (" + TypeNameOf<K>().Short +
                         "), got \"" + text + "\"");
        }
        return static_cast<K>(number);
    } else if constexpr (IntegerField<K>) {
        K number{};
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
            context.Fail("expected an integer key, got \"" + text + "\"");
        }
        return number;
    } else {
        static_assert(sizeof(K) == 0, "map keys must be strings, enums or integers");
    }
}

template <class C>
C ReadColor(const Json& json, const ReadContext& context) {
    const char* expected = "a colour (\"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a] from 0 to 1)";
    if (json.is_string()) {
        const std::string& text = json.get_ref<const std::string&>();
        if ((text.size() != 7 && text.size() != 9) || text[0] != '#') {
            context.Expected(expected, json);
        }
        float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
        for (size_t i = 0; i * 2 + 1 < text.size(); ++i) {
            unsigned byte = 0;
            const char* begin = text.data() + 1 + i * 2;
            const auto [end, error] = std::from_chars(begin, begin + 2, byte, 16);
            if (error != std::errc() || end != begin + 2) {
                context.Expected(expected, json);
            }
            channels[i] = static_cast<float>(byte) / 255.0f;
        }
        return C(channels[0], channels[1], channels[2], channels[3]);
    }
    if (json.is_array() && (json.size() == 3 || json.size() == 4)) {
        float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
        for (size_t i = 0; i < json.size(); ++i) {
            // Numbers within a float's range; a save may also name a channel that is not finite.
            const bool named = json[i].is_string() && !context.Strict;
            if (!json[i].is_number() && !named) {
                context.Expected(expected, json);
            }
            const double number = ReadNumber(json[i], context);
            if (std::isfinite(number) &&
                std::fabs(number) > static_cast<double>(std::numeric_limits<float>::max())) {
                context.Expected(expected, json);
            }
            channels[i] = static_cast<float>(number);
        }
        return C(channels[0], channels[1], channels[2], channels[3]);
    }
    context.Expected(expected, json);
}

/// Visits the fields of one record, reading each key present; absent keys keep their value.
class FieldReader {
public:
    FieldReader(const Json& object, ReadContext& context) : m_object(object), m_context(context) {}

    template <class T>
    void operator()(std::string_view name, T& field) {
        m_names.push_back(name);
        const auto found = m_object.find(name);
        if (found == m_object.end()) {
            return;
        }
        PointerStep step(m_context, name);
        ReadValue(found.value(), field, m_context);
    }

    /// In strict mode, refuses a key that names no field (keys starting with '$' are the loader's).
    void CheckUnknown(const std::string& typeName) const {
        if (!m_context.Strict) {
            return;
        }
        for (auto it = m_object.begin(); it != m_object.end(); ++it) {
            const std::string& key = it.key();
            if (!key.empty() && key[0] == '$') {
                continue;
            }
            bool known = false;
            for (std::string_view name : m_names) {
                if (name == key) {
                    known = true;
                    break;
                }
            }
            if (!known) {
                std::string list;
                for (std::string_view name : m_names) {
                    list += list.empty() ? "" : ", ";
                    list += name;
                }
                PointerStep step(m_context, key);
                m_context.Fail(
                    "unknown field '" + key + "' of " + typeName +
                    (list.empty() ? std::string(" (it has no fields)") : " (fields: " + list + ")"));
            }
        }
    }

private:
    const Json& m_object;
    ReadContext& m_context;
    std::vector<std::string_view> m_names;
};

}  // namespace detail

/// Reads the fields of `record` from a JSON object; absent fields keep their values. A record with an
/// `OnFieldsRead()` member gets it called afterwards, to restore what its fields alone do not keep (the
/// sort order of a curve's keys, say). One with `OnFieldsRead(ReadContext&)` instead may also refuse a
/// value it cannot take, with `context.Fail` (the context's pointer is then the record's own).
template <FieldRecord T>
void ReadFields(const Json& json, T& record, ReadContext& context) {
    if (!json.is_object()) {
        context.Expected("an object (" + TypeNameOf<T>().Short + ")", json);
    }
    detail::FieldReader reader(json, context);
    record.VisitFields(reader);
    reader.CheckUnknown(TypeNameOf<T>().Short);
    if constexpr (requires { record.OnFieldsRead(context); }) {
        record.OnFieldsRead(context);
    } else if constexpr (requires { record.OnFieldsRead(); }) {
        record.OnFieldsRead();
    }
}

/// Reads one value of any supported field kind.
template <class T>
void ReadValue(const Json& json, T& value, ReadContext& context) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!json.is_boolean()) {
            context.Expected("true or false", json);
        }
        value = json.get<bool>();
    } else if constexpr (IntegerField<T>) {
        value = detail::ReadInteger<T>(json, context);
    } else if constexpr (std::is_floating_point_v<T>) {
        const double number = detail::ReadNumber(json, context);
        if constexpr (std::is_same_v<T, float>) {
            if (std::isfinite(number) &&
                std::fabs(number) > static_cast<double>(std::numeric_limits<float>::max())) {
                context.Fail("expected a number within the range of a float, got " + json.dump());
            }
        }
        value = static_cast<T>(number);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!json.is_string()) {
            context.Expected("a string", json);
        }
        value = json.get<std::string>();
    } else if constexpr (std::is_enum_v<T>) {
        value = detail::ReadEnum<T>(json, context);
    } else if constexpr (std::is_same_v<T, Color>) {
        value = detail::ReadColor<Color>(json, context);
    } else if constexpr (detail::IsGlmVec<T>::value) {
        constexpr int length = T::length();
        if (!json.is_array() || json.size() != static_cast<size_t>(length)) {
            context.Expected("an array of " + std::to_string(length) + " numbers", json);
        }
        for (int i = 0; i < length; ++i) {
            PointerStep step(context, static_cast<size_t>(i));
            ReadValue(json[static_cast<size_t>(i)], value[i], context);
        }
    } else if constexpr (detail::IsGlmQuat<T>::value) {
        // Four numbers are x, y, z, w; three are Euler angles in degrees (as the transform takes them).
        if (!json.is_array() || (json.size() != 3 && json.size() != 4)) {
            context.Expected("a rotation ([x, y, z, w], or Euler degrees [x, y, z])", json);
        }
        float parts[4] = {0, 0, 0, 1};
        for (size_t i = 0; i < json.size(); ++i) {
            PointerStep step(context, i);
            ReadValue(json[i], parts[i], context);
        }
        if (json.size() == 3) {
            value = T(Transform::FromEulerDegrees(glm::vec3(parts[0], parts[1], parts[2])));
        } else {
            const glm::quat q(parts[3], parts[0], parts[1], parts[2]);
            const float length = glm::length(q);
            if (length < 1e-6f) {
                context.Fail("expected a rotation, got a zero quaternion");
            }
            // A unit quaternion is kept bit for bit, so written rotations read back unchanged.
            value = T(std::fabs(length - 1.0f) < 1e-5f ? q : q / length);
        }
    } else if constexpr (detail::IsOptional<T>::value) {
        if (json.is_null()) {
            value.reset();
        } else {
            value.emplace();
            ReadValue(json, *value, context);
        }
    } else if constexpr (detail::IsVector<T>::value) {
        if (!json.is_array()) {
            context.Expected("an array", json);
        }
        using Element = typename T::value_type;
        value.clear();
        // Sized first so that elements do not move after a reference inside them was recorded.
        value.resize(json.size());
        for (size_t i = 0; i < json.size(); ++i) {
            PointerStep step(context, i);
            if constexpr (std::is_same_v<Element, bool>) {
                bool element = false;
                ReadValue(json[i], element, context);
                value[i] = element;
            } else {
                ReadValue(json[i], value[i], context);
            }
        }
    } else if constexpr (MapField<T>) {
        if (!json.is_object()) {
            context.Expected("an object (a map)", json);
        }
        using MapKey = typename T::key_type;
        value.clear();
        for (auto it = json.begin(); it != json.end(); ++it) {
            PointerStep step(context, it.key());
            MapKey key = detail::ReadKey<MapKey>(it.key(), context);
            auto [entry, inserted] = value.try_emplace(key);
            if (!inserted) {
                context.Fail("duplicate key \"" + it.key() + "\"");
            }
            ReadValue(it.value(), entry->second, context);
        }
    } else if constexpr (SetField<T>) {
        if (!json.is_array()) {
            context.Expected("an array (a set)", json);
        }
        value.clear();
        for (size_t i = 0; i < json.size(); ++i) {
            PointerStep step(context, i);
            typename T::value_type element{};
            ReadValue(json[i], element, context);
            if (!value.insert(std::move(element)).second) {
                context.Fail("duplicate entry " + json[i].dump() + " in a set");
            }
        }
    } else if constexpr (detail::IsUniquePtr<T>::value) {
        using Base = typename T::element_type;
        static_assert(std::is_polymorphic_v<Base>, "a unique_ptr field holds a polymorphic record");
        if (json.is_null()) {
            value.reset();
            return;
        }
        if (!json.is_object()) {
            context.Expected("an object with \"$type\" (a " + TypeNameOf<Base>().Short + ")", json);
        }
        const auto typeKey = json.find("$type");
        if (typeKey == json.end() || !typeKey->is_string()) {
            context.Fail("expected \"$type\" naming a type derived from " + TypeNameOf<Base>().Short);
        }
        const TypeEntry* entry = nullptr;
        {
            PointerStep step(context, "$type");
            entry = &ResolveTypeName(context, typeKey->template get<std::string>());
            if (!entry->template Is<Base>()) {
                context.Fail("expected a type derived from " + TypeNameOf<Base>().Short + ", got '" +
                             entry->ShortName + "'");
            }
        }
        void* derived = nullptr;
        std::unique_ptr<Base> created = entry->template CreateAs<Base>(derived);
        entry->Read(derived, json, context);
        value = std::move(created);
    } else if constexpr (detail::IsRef<T>::value) {
        using Target = typename detail::IsRef<T>::Target;
        if (json.is_null()) {
            value.Reset();
            return;
        }
        if (!json.is_string()) {
            context.Expected("a path of names from the template root (a string)", json);
        }
        if (!context.ObjectReferences) {
            context.Fail("object references are allowed only inside object templates");
        }
        PendingObjectReference pending;
        pending.Pointer = context.Pointer;
        pending.Path = json.get<std::string>();
        pending.Owner = context.Owner;
        if constexpr (std::is_same_v<Target, SceneObject>) {
            pending.TargetType = "an object";
        } else {
            pending.TargetType = "a " + TypeNameOf<Target>().Short;
        }
        Ref<Target>* field = &value;
        pending.Bind = [field](SceneObject& target) {
            if constexpr (std::is_same_v<Target, SceneObject>) {
                field->Reset(&target);
                return true;
            } else {
                Target* component = target.GetComponent<Target>();
                field->Reset(component);
                return component != nullptr;
            }
        };
        context.ObjectReferences->push_back(std::move(pending));
    } else if constexpr (AssetReferenceField<T>) {
        if (json.is_null()) {
            value.SetAddress({});
            return;
        }
        if (!json.is_string()) {
            context.Expected("an asset address (a string)", json);
        }
        if (!context.AssetReferences) {
            context.Fail("asset references are not allowed here");
        }
        value.SetAddress(json.get<std::string>());
        if (value.Address().empty()) {
            return;
        }
        T* field = &value;
        context.AssetReferences->push_back({context.Pointer, value.Address(), T::TargetTypeName(),
                                            [field](Asset& target) { return field->Bind(target); }});
    } else if constexpr (ListField<T>) {
        ReadValue(json, value.Items, context);
    } else if constexpr (FieldRecord<T>) {
        ReadFields(json, value, context);
    } else {
        static_assert(sizeof(T) == 0, "this field type has no JSON reader");
    }
}

}  // namespace engine
