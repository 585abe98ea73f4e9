// The start-up batch of labelled assets.
#include "framework/AssetLoading/AssetDatabase.h"

#include <stdexcept>
#include <utility>

#include "engine/assets/AssetDatabase.h"

namespace Corvane {

// Loads assets by label and serves them from a map. The new map is built in a local and moved into
// `m_assets` as the last step, so readers never see a half-filled one. The label list is taken by
// value because it is read again after the `co_await`.
engine::Task<void> AssetDatabase::LoadAssets(std::vector<std::string> assetGroups) {
    std::vector<engine::Task<engine::LabelAssets>> loads;
    loads.reserve(assetGroups.size());
    for (const std::string& group : assetGroups) {
        // One request per label keeps `results[i]` matched to `assetGroups[i]` below.
        loads.push_back(m_loader.LoadLabels({group}));
    }
    std::vector<engine::LabelAssets> results = co_await engine::WhenAllResults(std::move(loads));

    engine::OrderedMap<std::string, std::vector<engine::Ref<engine::Asset>>> assets;
    for (size_t i = 0; i < assetGroups.size(); ++i) {
        const std::string& group = assetGroups[i];
        // Runs only after all loads are done: a list of "a", "a" loads both, then throws at index
        // 1.
        if (assets.contains(group)) {
            throw std::invalid_argument("the asset label '" + group + "' is listed twice");
        }
        auto found = results[i].find(group);
        std::vector<engine::Ref<engine::Asset>> list;
        // A label with no entry in its result is stored with an empty list, so `GetAssets` returns
        // that list instead of throwing.
        if (found != results[i].end()) {
            list = std::move(found->second);
        }
        assets.try_emplace(group, std::move(list));
    }
    m_assets = std::move(assets);
}

const std::vector<engine::Ref<engine::Asset>>& AssetDatabase::GetAssets(const std::string& group) const {
    const auto found = m_assets.find(group);
    if (found == m_assets.end()) {
        throw std::out_of_range("the asset label '" + group + "' was not loaded");
    }
    return found->second;
}

}  // namespace Corvane
