// The asset database: loads content by address, by label as one awaited batch, and by type.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/data/Asset.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Object.h"
#include "engine/data/ContentError.h"
#include "engine/data/FieldReader.h"
#include "engine/routine/Task.h"

namespace engine {

class AssetDatabase;
class TypeRegistry;

/// What a loader is given for one file.
struct AssetLoadContext {
    AssetDatabase& Database;
    const TypeRegistry& Types;
    /// The address being loaded ("configs/player").
    std::string Address;
    /// The file on disk, as messages show it.
    std::string File;
    /// The parsed document for JSON kinds (a loader may move it into its asset); null for files loaded
    /// by extension.
    Json* Document = nullptr;

    /// Loads another asset this one depends on (a cycle is refused).
    Asset& LoadDependency(const std::string& address);
    /// Loads and binds each recorded asset reference; one that does not resolve refuses the file with
    /// a message naming the referring location and the address.
    void BindAssetReferences(std::vector<PendingAssetReference>& references);
    /// A reading context for this file: strict, with this loader's type registry.
    ReadContext MakeReadContext() const;
};

/// Builds an asset from a file, or throws `ContentError`. It works on a fresh object: nothing it
/// builds is seen by anyone unless it returns.
using AssetLoader = std::function<std::unique_ptr<Asset>(AssetLoadContext& context)>;

/// Label to the assets loaded for it, in the catalog's order.
using LabelAssets = OrderedMap<std::string, std::vector<Ref<Asset>>>;

/// Loads and owns the assets under one content root.
///
/// Addresses: an asset's address is its file's path under the root, '/'-separated, without the last
/// extension ("configs/player" for `configs/player.json`, "sprites/coin" for `sprites/coin.png`). An
/// address is checked before use: no empty, "." or ".." segment, no leading '/', no backslash, no
/// segment starting with '.', so an address never reaches outside the root. Two files sharing an
/// address are refused when it is loaded.
///
/// Labels: one catalog, `labels.json` at the root, maps each label to its ordered list of addresses;
/// an asset's `Labels()` are the labels listing it. The address "labels" is the catalog's own.
///
/// Kinds: a JSON file names its kind in "$kind" ("config", "record", "template", or one registered with
/// `RegisterJsonKind`); any other file is loaded by the loader registered for its extension.
///
/// Each address loads once; the database owns what it loaded for its whole life (never unloaded), so
/// `Ref<Asset>` handles to its assets stay valid until it is destroyed. Loading is synchronous on the
/// main thread; a failed load publishes nothing for the failing address.
class AssetDatabase {
public:
    /// The catalog file under the root.
    static constexpr const char* CatalogFile = "labels.json";

    /// A database over `root`, naming types through `types` (null: `TypeRegistry::Default()`).
    explicit AssetDatabase(std::filesystem::path root, const TypeRegistry* types = nullptr);
    ~AssetDatabase();
    AssetDatabase(const AssetDatabase&) = delete;
    AssetDatabase& operator=(const AssetDatabase&) = delete;

    /// `$QUELLAR_CONTENT_DIR` when set, else the source tree's `content/`.
    static std::filesystem::path DefaultRoot();

    const std::filesystem::path& Root() const { return m_root; }
    const TypeRegistry& Types() const { return *m_types; }

    /// Adds (or replaces) the loader of JSON files whose "$kind" is `kind`.
    void RegisterJsonKind(std::string kind, AssetLoader loader);
    /// Adds (or replaces) the loader of files ending in `extension` (".png"); not ".json".
    void RegisterExtension(std::string extension, AssetLoader loader);

    /// The asset at `address`, loading it (and what it refers to) first; throws `ContentError`.
    Asset& Load(std::string_view address);
    /// The asset at `address` as a `T`: an asset class, or a record type held as `RecordAsset<T>`.
    /// Throws `ContentError` when it is of another type.
    template <class T>
    T& Load(std::string_view address) {
        Asset& asset = Load(address);
        if (T* typed = AssetCast<T>(&asset)) {
            return *typed;
        }
        throw ContentError(
            asset.SourceFile(), "",
            "expected a " + TypeNameOf<T>().Short + ", the asset is a " + TypeNameOfValue(asset).Short);
    }
    /// The asset at `address` if it has been loaded, else null.
    Asset* Find(std::string_view address) const;

    /// Loads every asset of each label, all labels as one batch. The task has finished when it returns
    /// (loading is synchronous); it fails as a whole, with the first error, when a label is not in the
    /// catalog, a label is asked for twice, or any asset fails to load. A label listed with no
    /// addresses gives an empty list.
    Task<LabelAssets> LoadLabels(const std::vector<std::string>& labels);

    /// The addresses the catalog lists under `label`, or null when the catalog has no such label.
    const std::vector<std::string>* AddressesOf(std::string_view label);

    /// The assets of `assets` that are `T`s, in order (for `LoadLabels` results).
    template <class T>
    static std::vector<T*> OfType(const std::vector<Ref<Asset>>& assets) {
        std::vector<T*> out;
        for (const Ref<Asset>& asset : assets) {
            if (T* typed = AssetCast<T>(asset.Get())) {
                out.push_back(typed);
            }
        }
        return out;
    }

    /// Checks an address; returns the reason it is refused, or empty when it is sound.
    static std::string CheckAddress(std::string_view address);

private:
    friend struct AssetLoadContext;

    Asset& LoadInternal(const std::string& address);
    std::filesystem::path ResolveFile(const std::string& address) const;
    void EnsureCatalog();
    std::unique_ptr<Asset> LoadJson(AssetLoadContext& context);

    std::filesystem::path m_root;
    const TypeRegistry* m_types;
    std::unordered_map<std::string, AssetLoader> m_jsonKinds;
    std::unordered_map<std::string, AssetLoader> m_extensions;
    std::unordered_map<std::string, std::unique_ptr<Asset>> m_assets;
    std::vector<std::string> m_loading;  // addresses being loaded, outermost first (cycle check)
    bool m_catalogRead = false;
    OrderedMap<std::string, std::vector<std::string>> m_catalog;
    std::unordered_map<std::string, std::vector<std::string>> m_labelsOf;
};

}  // namespace engine
