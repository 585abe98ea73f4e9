// What a service that takes assets from the start-up batch sees of it.
#pragma once

#include <string>
#include <vector>

#include "engine/data/Asset.h"
#include "engine/base/Object.h"

namespace Corvane {

/// The assets of a loaded batch, by address label.
class IAssetDatabase {
public:
    virtual ~IAssetDatabase() = default;

    /// Every asset of `group`, in catalog order. Throws `std::out_of_range` when the label was not part of
    /// the loaded batch.
    virtual const std::vector<engine::Ref<engine::Asset>>& GetAssets(const std::string& group) const = 0;

    /// The assets of `group` that are `T`s, in stored order (an asset class, or a record type held as a
    /// record asset). Throws as `GetAssets(group)` does.
    template <class T>
    std::vector<T*> GetAssets(const std::string& group) const {
        std::vector<T*> typed;
        for (const engine::Ref<engine::Asset>& asset : GetAssets(group)) {
            if (T* cast = engine::AssetCast<T>(asset.Get())) {
                typed.push_back(cast);
            }
        }
        return typed;
    }
};

}  // namespace Corvane
