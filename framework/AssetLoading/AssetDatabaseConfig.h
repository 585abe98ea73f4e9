// The authored list of address labels the first state loads as one batch.
#pragma once

#include <string>
#include <vector>

#include "engine/data/Asset.h"

namespace engine {
class TypeRegistry;
}

namespace Corvane {

/// The labels (from the content catalog) whose assets are loaded at the start of a scene, in order.
class AssetDatabaseConfig : public engine::ConfigAsset {
public:
    const std::vector<std::string>& Groups() const { return m_assetGroups; }

    template <class V>
    void VisitFields(V& v) {
        v("m_assetGroups", m_assetGroups);
    }

private:
    std::vector<std::string> m_assetGroups;
};

/// Registers the asset-loading types that content names (`AssetDatabaseConfig`).
void RegisterAssetLoadingTypes(engine::TypeRegistry& types);

}  // namespace Corvane
