// The base of fields that name an asset by address and fill a member of their component when bound.
#pragma once

#include <string>
#include <utility>

#include "engine/data/Asset.h"
#include "engine/base/Object.h"

namespace engine {

/// The authored address and the asset it is bound to. A component keeps what it draws or plays (a mesh,
/// a material, a sprite, a font) rather than the asset, so each field is made with the member it fills
/// and fills it when the loader binds it (its `Bind(Asset&)`, which a derived field supplies with its
/// `TargetTypeName()`). Not copyable: it points into its owner.
class AssetField {
public:
    using AssetReferenceTag = void;

    AssetField() = default;
    AssetField(const AssetField&) = delete;
    AssetField& operator=(const AssetField&) = delete;

    const std::string& Address() const { return m_address; }
    /// Sets the address and drops any binding (the reader calls this).
    void SetAddress(std::string address) {
        m_address = std::move(address);
        m_asset.Reset();
    }
    /// The bound asset, or null when empty, unbound or gone with its database.
    Asset* GetAsset() const { return m_asset.Get(); }

protected:
    std::string m_address;
    Ref<Asset> m_asset;
};

}  // namespace engine
