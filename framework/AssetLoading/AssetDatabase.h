// The start-up batch: the assets of a list of address labels, loaded together and kept by label.
#pragma once

#include <string>
#include <vector>

#include "engine/data/Asset.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Object.h"
#include "engine/routine/Task.h"
#include "framework/AssetLoading/IAssetDatabase.h"

namespace engine {
class AssetDatabase;
}

namespace Corvane {

/// Loads every asset of each label through the engine's asset database (which owns the assets) and
/// keeps them by label. Empty until `LoadAssets` has finished. Main thread only.
class AssetDatabase : public IAssetDatabase {
public:
    /// `loader` must outlive this database.
    explicit AssetDatabase(engine::AssetDatabase& loader) : m_loader(loader) {}

    /// Starts one load per label, in list order, awaits them all, then pairs each label with its result
    /// in list order into a new map that replaces the old one whole (a second call does not merge). Fails
    /// with the first error in list order when any label's load fails (a label not in the catalog, an
    /// asset that does not load) or when a label is listed twice; the stored map is then left as it was.
    /// The database must outlive the task.
    engine::Task<void> LoadAssets(std::vector<std::string> assetGroups);

    const std::vector<engine::Ref<engine::Asset>>& GetAssets(const std::string& group) const override;
    using IAssetDatabase::GetAssets;

    /// The loaded labels and their assets, in the order they were asked for.
    const engine::OrderedMap<std::string, std::vector<engine::Ref<engine::Asset>>>& Assets() const {
        return m_assets;
    }

private:
    engine::AssetDatabase& m_loader;
    engine::OrderedMap<std::string, std::vector<engine::Ref<engine::Asset>>> m_assets;
};

}  // namespace Corvane
