// The base of everything loaded from content, config assets, and plain records held as assets.
#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include "engine/base/Object.h"

namespace engine {

/// Something loaded from a file under `content/`, owned by the `AssetDatabase` that loaded it and
/// shared by every user: treat it as read-only once published. Held across frames through `Ref<Asset>`
/// or `AssetRef<T>`. Main thread only.
class Asset : public Object {
public:
    /// The stable address: the file's path under the content root without its extension
    /// ("configs/player").
    const std::string& Address() const { return m_address; }
    /// The labels the catalog gives this address, in catalog order.
    const std::vector<std::string>& Labels() const { return m_labels; }
    /// The file it was loaded from, for messages.
    const std::string& SourceFile() const { return m_file; }

private:
    friend class AssetDatabase;
    std::string m_address;
    std::string m_file;
    std::vector<std::string> m_labels;
};

/// An authored config: a registered subclass whose fields are read from its JSON file.
class ConfigAsset : public Asset {
public:
    /// Runs once after every field is read and every asset reference is bound, before the config is
    /// published; build look-up maps here. An exception refuses the file.
    virtual void OnLoaded() {}
};

/// A plain record (a curve, a gradient, a timeline, a state graph) loaded as an asset of its own.
template <class T>
class RecordAsset final : public Asset {
public:
    T Value{};
};

/// `asset` as a `T` (an asset type, or the record of a `RecordAsset<T>`), or null.
template <class T>
T* AssetCast(Asset* asset) {
    if (!asset) {
        return nullptr;
    }
    if constexpr (std::is_base_of_v<Asset, T>) {
        return dynamic_cast<T*>(asset);
    } else {
        auto* record = dynamic_cast<RecordAsset<std::remove_const_t<T>>*>(asset);
        return record ? &record->Value : nullptr;
    }
}

}  // namespace engine
