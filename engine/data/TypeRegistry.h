// The type registry: authored type names to factories and field lists, for components, configs and records.
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/data/Asset.h"
#include "engine/base/TypeName.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldPrinter.h"
#include "engine/data/FieldReader.h"
#include "engine/data/FieldWriter.h"
#include "engine/data/TypeEntry.h"
#include "engine/di/Container.h"

namespace engine {

/// Maps type names to what the data layer needs to create and fill a type. Content names a type by its
/// short name ("PlayerConfig") or, when two registered types share that, by its full name
/// ("Quellar::Scripts::PlayerConfig"); both come from `engine/base/TypeName.h`, so one registration
/// gives the log prefix and the content name alike. Registering happens at start-up on the main thread,
/// explicitly (no static initialisers: a static library would drop them).
class TypeRegistry {
public:
    TypeRegistry() = default;
    TypeRegistry(const TypeRegistry&) = delete;
    TypeRegistry& operator=(const TypeRegistry&) = delete;

    /// The process-wide registry the game registers into, used wherever a reader is given none.
    static TypeRegistry& Default();

    /// Registers `T` (default-constructible) under its type names, creatable as itself and as each of
    /// `Bases...`; `Component`, `Transform`, `Asset` and `ConfigAsset` are added by themselves when `T`
    /// derives from them. Components and configs also become bindable by their run-time type in a
    /// `Container`. Registering a type again returns the first entry.
    template <class T, class... Bases>
    const TypeEntry& Register() {
        static_assert(std::is_default_constructible_v<T>, "a registered type must be default-constructible");
        if (const TypeEntry* existing = Find(std::type_index(typeid(T)))) {
            return *existing;
        }
        TypeEntry entry;
        entry.Type = typeid(T);
        const TypeName& names = TypeNameOf<T>();
        entry.FullName = names.Full;
        entry.ShortName = names.Short;
        entry.Create = []() -> void* {
            T* created = new T();
            if constexpr (std::is_base_of_v<Component, T>) {
                created->DeclareHooks(Component::OverriddenHooks<T>());
            }
            return created;
        };
        entry.Delete = [](void* object) { delete static_cast<T*>(object); };
        entry.Read = [](void* object, const Json& json, ReadContext& context) {
            if constexpr (FieldRecord<T>) {
                ReadFields(json, *static_cast<T*>(object), context);
            } else {
                ReadNoFields(json, context, TypeNameOf<T>().Short);
            }
        };
        entry.Write = [](const void* object, WriteContext& context) -> Json {
            if constexpr (FieldRecord<T>) {
                return WriteFields(*static_cast<const T*>(object), context);
            } else {
                (void)object;
                (void)context;
                return Json::object();
            }
        };
        entry.Print = [](const void* object, const TypeRegistry* types) -> std::string {
            if constexpr (FieldRecord<T>) {
                return PrintFields(*static_cast<const T*>(object), types);
            } else {
                (void)object;
                (void)types;
                return "{}";
            }
        };
        if constexpr (!std::is_base_of_v<Asset, T> && !std::is_base_of_v<Component, T>) {
            entry.CreateRecordAsset = [](void*& value) -> std::unique_ptr<Asset> {
                auto asset = std::make_unique<RecordAsset<T>>();
                value = &asset->Value;
                return asset;
            };
        }
        if constexpr (std::is_base_of_v<Transform, T>) {
            entry.ReplaceTransform = [](SceneObject& object) -> void* {
                return &object.ReplaceTransform<T>();
            };
        }
        AddBaseIf<T, Component>(entry);
        AddBaseIf<T, Transform>(entry);
        AddBaseIf<T, Asset>(entry);
        AddBaseIf<T, ConfigAsset>(entry);
        (AddBase<T, Bases>(entry), ...);
        if constexpr (std::is_base_of_v<Component, T> || std::is_base_of_v<ConfigAsset, T>) {
            Container::RegisterBindable<T>();
        }
        return Add(std::move(entry));
    }

    /// Registers `T` under the given names (for a type whose authored name differs from its C++ name);
    /// the names become the type's log names too.
    template <class T, class... Bases>
    const TypeEntry& Register(TypeName names) {
        SetTypeName(typeid(T), std::move(names));
        return Register<T, Bases...>();
    }

    /// The entry of a type by its C++ type, or null.
    const TypeEntry* Find(std::type_index type) const;
    /// The entries a content name (short or full) may mean: none, one, or several when ambiguous.
    std::vector<const TypeEntry*> FindByName(std::string_view name) const;
    /// The single entry of `name`, or null when unknown or ambiguous.
    const TypeEntry* Find(std::string_view name) const;
    /// The name content uses for `entry`: its short name, or its full name when the short one is shared.
    std::string ContentName(const TypeEntry& entry) const;
    /// Every entry, in registration order.
    const std::deque<TypeEntry>& Entries() const { return m_entries; }

private:
    template <class T, class B>
    static void AddBaseIf(TypeEntry& entry) {
        if constexpr (std::is_base_of_v<B, T> && !std::is_same_v<B, T>) {
            AddBase<T, B>(entry);
        }
    }
    template <class T, class B>
    static void AddBase(TypeEntry& entry) {
        static_assert(std::is_base_of_v<B, T>, "a registered base must be a base of the type");
        if (entry.FindBase(typeid(B))) {
            return;
        }
        TypeEntry::BaseCast cast{
            typeid(B), [](void* derived) -> void* { return static_cast<B*>(static_cast<T*>(derived)); },
            [](void* base) -> void* {
                if constexpr (std::is_polymorphic_v<B>) {
                    return dynamic_cast<T*>(static_cast<B*>(base));
                } else {
                    return static_cast<T*>(static_cast<B*>(base));
                }
            }};
        entry.Bases.push_back(cast);
    }
    static void ReadNoFields(const Json& json, ReadContext& context, const std::string& typeName);
    const TypeEntry& Add(TypeEntry entry);

    std::deque<TypeEntry> m_entries;  // a deque: entries handed out stay where they are
    std::unordered_map<std::type_index, size_t> m_byType;
    std::unordered_map<std::string, std::vector<size_t>> m_byName;
};

}  // namespace engine
