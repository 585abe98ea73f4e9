// One registered type: its names, its factory, its field reader, writer and printer, and its bases.
#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/data/ContentError.h"

namespace engine {

class Asset;
class SceneObject;
struct ReadContext;
struct WriteContext;
class TypeRegistry;

/// What the type registry knows of one type. Built by `TypeRegistry::Register<T>()`.
struct TypeEntry {
    /// A base the type can be created as, with the pointer adjustments both ways.
    struct BaseCast {
        std::type_index Base;
        void* (*Up)(void* derived);
        void* (*Down)(void* base);
    };

    std::type_index Type = typeid(void);
    std::string FullName;
    std::string ShortName;
    void* (*Create)() = nullptr;
    void (*Delete)(void* object) = nullptr;
    /// Reads the fields of a `T` (keys that start with '$' belong to the loader and are skipped).
    void (*Read)(void* object, const Json& json, ReadContext& context) = nullptr;
    /// Writes the fields of a `T` into a JSON object.
    Json (*Write)(const void* object, WriteContext& context) = nullptr;
    /// Prints the fields of a `T`.
    std::string (*Print)(const void* object, const TypeRegistry* types) = nullptr;
    /// For a plain record type: a new `RecordAsset<T>` and the address of its value.
    std::unique_ptr<Asset> (*CreateRecordAsset)(void*& value) = nullptr;
    /// For a transform type: replaces the object's transform with a new `T`; returns the `T`.
    void* (*ReplaceTransform)(SceneObject& object) = nullptr;
    std::vector<BaseCast> Bases;

    const BaseCast* FindBase(std::type_index base) const {
        for (const BaseCast& cast : Bases) {
            if (cast.Base == base) {
                return &cast;
            }
        }
        return nullptr;
    }
    template <class B>
    bool Is() const {
        return Type == std::type_index(typeid(B)) || FindBase(typeid(B)) != nullptr;
    }
    /// A new object created as a `B` (null when the type is not registered as one), and its most
    /// derived address in `derived` for `Read`.
    template <class B>
    std::unique_ptr<B> CreateAs(void*& derived) const {
        if (Type == std::type_index(typeid(B))) {
            derived = Create();
            return std::unique_ptr<B>(static_cast<B*>(derived));
        }
        const BaseCast* cast = FindBase(typeid(B));
        if (!cast) {
            derived = nullptr;
            return nullptr;
        }
        derived = Create();
        return std::unique_ptr<B>(static_cast<B*>(cast->Up(derived)));
    }
};

}  // namespace engine
