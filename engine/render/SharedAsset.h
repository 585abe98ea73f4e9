// Assets that wrap one shared resource (a mesh, a material, a font), and the field that names one.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/data/Asset.h"
#include "engine/assets/AssetField.h"
#include "engine/base/TypeName.h"

namespace engine {

/// An asset holding one resource that every user shares: the asset cache and each component showing it
/// keep it alive. Shared and read-only; a user that edits it works on its own copy. Each kind derives a
/// named class (`MeshAsset`, `MaterialAsset`, `FontAsset`), so messages name the kind.
template <class T>
class SharedAsset : public Asset {
public:
    using Resource = T;

    explicit SharedAsset(std::shared_ptr<T> resource) : m_resource(std::move(resource)) {}

    const std::shared_ptr<T>& Get() const { return m_resource; }

private:
    std::shared_ptr<T> m_resource;
};

/// A field holding the address of a `SharedAsset` kind `A`. Binding hands the shared resource to the
/// component, either into a member or through a setter.
template <class A>
class SharedAssetField final : public AssetField {
public:
    using Resource = typename A::Resource;
    using Apply = std::function<void(std::shared_ptr<Resource>)>;

    explicit SharedAssetField(std::shared_ptr<Resource>& target)
        : m_apply([&target](std::shared_ptr<Resource> resource) { target = std::move(resource); }) {}
    explicit SharedAssetField(Apply apply) : m_apply(std::move(apply)) {}

    /// Binds an `A`; false, and nothing changes, for anything else.
    bool Bind(Asset& asset) {
        auto* shared = dynamic_cast<A*>(&asset);
        if (!shared) {
            return false;
        }
        m_apply(shared->Get());
        m_asset.Reset(&asset);
        return true;
    }
    static const std::string& TargetTypeName() { return TypeNameOf<A>().Short; }

private:
    Apply m_apply;
};

}  // namespace engine
