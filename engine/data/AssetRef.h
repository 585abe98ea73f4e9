// A field that refers to another asset by its address, bound when the file holding it is loaded.
#pragma once

#include <string>
#include <utility>

#include "engine/data/Asset.h"
#include "engine/base/TypeName.h"
#include "engine/base/Object.h"

namespace engine {

/// A reference to an asset of type `T` (an asset class such as `ObjectTemplate`, or a record type held
/// as a `RecordAsset<T>`). Authored as the address string ("templates/cow"); `null` or absent leaves it
/// empty. The loader binds it after the whole file is read; an address that does not load, or loads
/// something that is not a `T`, refuses the file.
template <class T>
class AssetRef {
public:
    using AssetReferenceTag = void;

    AssetRef() = default;

    const std::string& Address() const { return m_address; }
    /// The asset, or null when empty, unbound or gone with its database.
    T* Get() const { return AssetCast<T>(m_asset.Get()); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    /// Sets the address and drops any binding (the reader calls this).
    void SetAddress(std::string address) {
        m_address = std::move(address);
        m_asset.Reset();
    }
    /// Binds to `asset`; false (and nothing changes) when it is not a `T`.
    bool Bind(Asset& asset) {
        if (!AssetCast<T>(&asset)) {
            return false;
        }
        m_asset.Reset(&asset);
        return true;
    }
    static const std::string& TargetTypeName() { return TypeNameOf<T>().Short; }

    friend bool operator==(const AssetRef& a, const AssetRef& b) { return a.m_address == b.m_address; }

private:
    std::string m_address;
    Ref<Asset> m_asset;
};

}  // namespace engine
