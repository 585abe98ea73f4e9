/*
 * Turns addresses below a content root into loaded assets and keeps them in m_assets. LoadInternal
 * is the centre: it looks for a loaded asset, checks m_loading for a cycle, has the label catalog
 * read once, resolves the file and hands it to a loader chosen by extension or, for JSON, by
 * "$kind". Loaders reach other assets through AssetLoadContext, which comes back to LoadInternal,
 * so loading is recursive. LoadLabels loads the catalog's groups by the same path. An exception
 * from a loader leaves LoadInternal as a ContentError.
 */
#include "engine/assets/AssetDatabase.h"

#include <algorithm>
#include <cstdlib>
#include <system_error>

#include "engine/assets/ObjectTemplate.h"
#include "engine/data/TypeRegistry.h"

namespace engine {
namespace {

std::string Joined(const std::vector<std::string>& items, const char* separator) {
    std::string out;
    for (const std::string& item : items) {
        out += out.empty() ? "" : separator;
        out += item;
    }
    return out;
}

/// Reads "$type" of a config or record file and finds its registered entry.
const TypeEntry& TypeOfFile(AssetLoadContext& loading, ReadContext& context) {
    const Json& document = *loading.Document;
    const auto type = document.find("$type");
    if (type == document.end() || !type->is_string()) {
        context.Fail("expected \"$type\" naming a registered type");
    }
    PointerStep step(context, "$type");
    return ResolveTypeName(context, type->get<std::string>());
}

// Read fills the plain fields and only notes the links to other assets in `references`;
// BindAssetReferences then loads and binds them. OnLoaded runs last so that it sees a config with
// its references in place.
std::unique_ptr<Asset> LoadConfig(AssetLoadContext& loading) {
    ReadContext context = loading.MakeReadContext();
    std::vector<PendingAssetReference> references;
    context.AssetReferences = &references;
    const TypeEntry& entry = TypeOfFile(loading, context);
    // Receives the address of the concrete object, which Read works on; `config` points at its
    // ConfigAsset base.
    void* derived = nullptr;
    std::unique_ptr<ConfigAsset> config = entry.CreateAs<ConfigAsset>(derived);
    if (!config) {
        PointerStep step(context, "$type");
        context.Fail("expected a config type (derived from ConfigAsset), got '" + entry.ShortName + "'");
    }
    entry.Read(derived, *loading.Document, context);
    loading.BindAssetReferences(references);
    try {
        config->OnLoaded();
    } catch (const ContentError&) {
        throw;
    } catch (const std::exception& error) {
        throw ContentError(loading.File, "",
                           entry.ShortName + "::OnLoaded refused the config: " + error.what());
    }
    return config;
}

std::unique_ptr<Asset> LoadRecord(AssetLoadContext& loading) {
    ReadContext context = loading.MakeReadContext();
    std::vector<PendingAssetReference> references;
    context.AssetReferences = &references;
    const TypeEntry& entry = TypeOfFile(loading, context);
    if (!entry.CreateRecordAsset) {
        PointerStep step(context, "$type");
        context.Fail("expected a record type (not a component or an asset class), got '" + entry.ShortName +
                     "'");
    }
    // Points at the record the asset carries, so reading into it fills what is returned.
    void* value = nullptr;
    std::unique_ptr<Asset> asset = entry.CreateRecordAsset(value);
    entry.Read(value, *loading.Document, context);
    loading.BindAssetReferences(references);
    return asset;
}

}  // namespace

Asset& AssetLoadContext::LoadDependency(const std::string& address) {
    // Goes through the same m_loading stack as the outer load, which is how a cycle across files
    // is found.
    return Database.LoadInternal(address);
}

void AssetLoadContext::BindAssetReferences(std::vector<PendingAssetReference>& references) {
    for (PendingAssetReference& reference : references) {
        // A failure is rethrown at the field that refers to the asset, with the inner message
        // kept, so a chain of references reads from the outermost file inwards. Dependencies
        // already loaded stay in the database.
        Asset* target = nullptr;
        try {
            target = &LoadDependency(reference.Address);
        } catch (const ContentError& error) {
            throw ContentError(File, reference.Pointer,
                               "reference to asset '" + reference.Address + "' (a " + reference.TargetType +
                                   ") does not resolve: " + error.what());
        }
        if (!reference.Bind(*target)) {
            throw ContentError(File, reference.Pointer,
                               "reference to asset '" + reference.Address + "' (a " + reference.TargetType +
                                   ") does not resolve: the asset is a " + TypeNameOfValue(*target).Short);
        }
    }
}

ReadContext AssetLoadContext::MakeReadContext() const {
    ReadContext context;
    context.File = File;
    context.Types = &Types;
    context.Strict = true;
    return context;
}

// A null `types` picks the default registry; a given one is kept by pointer and must outlive the
// database.
AssetDatabase::AssetDatabase(std::filesystem::path root, const TypeRegistry* types)
    : m_root(std::move(root)), m_types(types ? types : &TypeRegistry::Default()) {
    m_jsonKinds.emplace("config", LoadConfig);
    m_jsonKinds.emplace("record", LoadRecord);
    m_jsonKinds.emplace("template", ObjectTemplate::Load);
}

AssetDatabase::~AssetDatabase() {
    // Assets refer to each other through `Ref`s, which read as empty once their target is gone, so the
    // order of release does not matter.
    m_assets.clear();
}

std::filesystem::path AssetDatabase::DefaultRoot() {
    if (const char* dir = std::getenv("QUELLAR_CONTENT_DIR"); dir && *dir) {
        return dir;
    }
    return std::filesystem::path(QUELLAR_SOURCE_DIR) / "content";
}

void AssetDatabase::RegisterJsonKind(std::string kind, AssetLoader loader) {
    m_jsonKinds.insert_or_assign(std::move(kind), std::move(loader));
}

void AssetDatabase::RegisterExtension(std::string extension, AssetLoader loader) {
    // LoadInternal branches on .json before it looks in m_extensions, so a loader registered here
    // for it would not be called.
    if (extension == ".json") {
        throw std::invalid_argument("JSON files are loaded by their \"$kind\"; register a JSON kind instead");
    }
    // Keys are compared with the file's extension as it stands, dot and case included.
    m_extensions.insert_or_assign(std::move(extension), std::move(loader));
}

std::string AssetDatabase::CheckAddress(std::string_view address) {
    if (address.empty()) {
        return "an address is not empty";
    }
    if (address.front() == '/') {
        return "an address is relative to the content root (no leading '/')";
    }
    size_t start = 0;
    // The bound is inclusive so that a trailing slash is caught: for "a/" the start reaches 2,
    // equal to the size, and the last segment is empty. For "a" it reaches 2, past the size of 1,
    // and the loop ends.
    while (start <= address.size()) {
        size_t slash = address.find('/', start);
        if (slash == std::string_view::npos) {
            slash = address.size();
        }
        const std::string_view segment = address.substr(start, slash - start);
        if (segment.empty()) {
            return "an address has no empty segment";
        }
        if (segment.front() == '.') {
            return "an address has no segment starting with '.' (no \".\", \"..\" or hidden files)";
        }
        for (char c : segment) {
            // Without the cast a UTF-8 byte such as 0xC3 is -61 where char is signed and would
            // pass for a control character.
            if (c == '\\' || static_cast<unsigned char>(c) < 0x20) {
                return "an address has no backslash or control character";
            }
        }
        start = slash + 1;
    }
    return {};
}

Asset* AssetDatabase::Find(std::string_view address) const {
    const auto found = m_assets.find(std::string(address));
    return found == m_assets.end() ? nullptr : found->second.get();
}

Asset& AssetDatabase::Load(std::string_view address) {
    return LoadInternal(std::string(address));
}

std::filesystem::path AssetDatabase::ResolveFile(const std::string& address) const {
    const std::string shown = (m_root / address).string();
    if (const std::string why = CheckAddress(address); !why.empty()) {
        throw ContentError(shown, "", "'" + address + "' is not a valid address: " + why);
    }
    if (address == "labels") {
        throw ContentError(shown, "", "the address 'labels' is the label catalog's, not an asset");
    }
    const std::filesystem::path wanted = m_root / address;
    const std::filesystem::path folder = wanted.parent_path();
    // Takes the filename and not the stem, since a dot in an address belongs to the name:
    // "icon.small" matches icon.small.png, whose stem is icon.small.
    const std::string stem = wanted.filename().string();
    std::vector<std::filesystem::path> matches;
    std::error_code error;
    // The error_code forms do not throw, so a missing folder ends in the "no asset" error below.
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        // Compares names from the listing, so case must match even where the file system ignores
        // it.
        if (it->is_regular_file(error) && it->path().stem().string() == stem && it->path().has_extension()) {
            matches.push_back(it->path());
        }
    }
    if (matches.empty()) {
        throw ContentError(
            shown, "",
            "no asset at address '" + address + "' (no file '" + stem + ".*' in " + folder.string() + ")");
    }
    // The extension is not part of an address, so hero.json beside hero.png is ambiguous and
    // refused. The names are sorted because a directory is listed in no set order.
    if (matches.size() > 1) {
        std::vector<std::string> names;
        for (const auto& match : matches) {
            names.push_back(match.filename().string());
        }
        std::sort(names.begin(), names.end());
        throw ContentError(shown, "", "the address '" + address + "' is shared by " + Joined(names, ", "));
    }
    return matches.front();
}

Asset& AssetDatabase::LoadInternal(const std::string& address) {
    if (Asset* loaded = Find(address)) {
        return *loaded;
    }
    // An asset still being loaded is not in m_assets yet, so a second request for it means a
    // cycle. With a, b and c in progress, asking for b gives b -> c -> b.
    if (std::find(m_loading.begin(), m_loading.end(), address) != m_loading.end()) {
        std::vector<std::string> chain(std::find(m_loading.begin(), m_loading.end(), address),
                                       m_loading.end());
        chain.push_back(address);
        throw ContentError((m_root / address).string(), "",
                           "assets refer to each other in a cycle: " + Joined(chain, " -> "));
    }
    // Read before the load because the labels are copied onto the asset at the end; a malformed
    // catalog therefore fails the load of an asset that is not loaded yet.
    EnsureCatalog();
    const std::filesystem::path file = ResolveFile(address);
    const std::string extension = file.extension().string();

    m_loading.push_back(address);
    // Drops the address on return and on a throw. Left behind, it would make the next try at a
    // failed asset look like a cycle.
    struct PopOnExit {
        std::vector<std::string>& Stack;
        ~PopOnExit() { Stack.pop_back(); }
    } pop{m_loading};

    AssetLoadContext context{*this, *m_types, address, file.string(), nullptr};
    std::unique_ptr<Asset> asset;
    try {
        if (extension == ".json") {
            // Lives only to the end of this branch, so a loader must copy what it wants to keep of
            // the JSON.
            Json document = ReadJsonFile(file.string());
            context.Document = &document;
            asset = LoadJson(context);
        } else {
            const auto loader = m_extensions.find(extension);
            if (loader == m_extensions.end()) {
                throw ContentError(file.string(), "", "no loader for files ending in '" + extension + "'");
            }
            asset = loader->second(context);
        }
    } catch (const ContentError&) {
        throw;
    } catch (const std::exception& error) {
        // A decoder or a setter that throws something else still refuses this file, with the file named,
        // so a caller that handles content errors is not brought down by it.
        throw ContentError(file.string(), "", std::string("the file could not be loaded: ") + error.what());
    }
    if (!asset) {
        throw ContentError(file.string(), "", "the loader gave no asset");
    }
    // Set after the loader has run, so address, file and labels are not yet there while a loader
    // or a config's OnLoaded runs.
    asset->m_address = address;
    asset->m_file = file.string();
    if (const auto labels = m_labelsOf.find(address); labels != m_labelsOf.end()) {
        asset->m_labels = labels->second;
    }
    Asset& published = *asset;
    m_assets.emplace(address, std::move(asset));
    return published;
}

std::unique_ptr<Asset> AssetDatabase::LoadJson(AssetLoadContext& context) {
    const Json& document = *context.Document;
    std::vector<std::string> kinds;
    for (const auto& [kind, loader] : m_jsonKinds) {
        kinds.push_back(kind);
    }
    std::sort(kinds.begin(), kinds.end());
    if (!document.is_object()) {
        throw ContentError(context.File, "",
                           "expected an object with \"$kind\", got " + DescribeJson(document));
    }
    const auto kind = document.find("$kind");
    if (kind == document.end()) {
        throw ContentError(context.File, "", "expected \"$kind\" (one of " + Joined(kinds, ", ") + ")");
    }
    const auto loader = kind->is_string() ? m_jsonKinds.find(kind->get<std::string>()) : m_jsonKinds.end();
    if (loader == m_jsonKinds.end()) {
        throw ContentError(context.File, "/$kind",
                           "expected one of " + Joined(kinds, ", ") + ", got " + DescribeJson(*kind));
    }
    return loader->second(context);
}

void AssetDatabase::EnsureCatalog() {
    if (m_catalogRead) {
        return;
    }
    const std::filesystem::path file = m_root / CatalogFile;
    OrderedMap<std::string, std::vector<std::string>> catalog;
    std::error_code error;
    if (std::filesystem::exists(file, error)) {
        const Json document = ReadJsonFile(file.string());
        ReadContext context;
        context.File = file.string();
        ReadValue(document, catalog, context);
        for (const auto& [label, addresses] : catalog) {
            PointerStep labelStep(context, label);
            for (size_t i = 0; i < addresses.size(); ++i) {
                PointerStep index(context, i);
                if (const std::string why = CheckAddress(addresses[i]); !why.empty()) {
                    context.Fail("'" + addresses[i] + "' is not a valid address: " + why);
                }
                // Looks only at the entries before i. In a, b, a the third finds the first and is
                // refused; the same address under two labels is accepted.
                if (std::find(addresses.begin(), addresses.begin() + static_cast<std::ptrdiff_t>(i),
                              addresses[i]) != addresses.begin() + static_cast<std::ptrdiff_t>(i)) {
                    context.Fail("'" + addresses[i] + "' is listed twice under '" + label + "'");
                }
            }
        }
    }
    // Nothing is stored until the whole file has passed, and m_catalogRead is set last, so a
    // failed read is tried again on the next call.
    m_catalog = std::move(catalog);
    m_labelsOf.clear();
    for (const auto& [label, addresses] : m_catalog) {
        for (const std::string& address : addresses) {
            // Turns the catalog round: with a and b under ui, and a under boot, a gets the labels
            // ui and boot, and b only ui.
            m_labelsOf[address].push_back(label);
        }
    }
    m_catalogRead = true;
}

const std::vector<std::string>* AssetDatabase::AddressesOf(std::string_view label) {
    EnsureCatalog();
    const auto found = m_catalog.find(std::string(label));
    // Null means an unknown label, unlike the empty list of a label that has no addresses.
    return found == m_catalog.end() ? nullptr : &found->second;
}

// Does all its work before returning: the task comes back finished, and a failure is carried in it
// instead of being thrown here. The result holds Refs while m_assets owns the assets.
Task<LabelAssets> AssetDatabase::LoadLabels(const std::vector<std::string>& labels) {
    try {
        EnsureCatalog();
        const std::string catalog = (m_root / CatalogFile).string();
        LabelAssets result;
        for (const std::string& label : labels) {
            if (result.contains(label)) {
                throw ContentError(catalog, "", "the label '" + label + "' is asked for twice in one batch");
            }
            const std::vector<std::string>* addresses = AddressesOf(label);
            if (!addresses) {
                std::error_code error;
                throw ContentError(catalog, "",
                                   std::filesystem::exists(catalog, error)
                                       ? "no label '" + label + "' in the catalog"
                                       : "no label '" + label + "': the catalog file does not exist");
            }
            std::vector<Ref<Asset>> assets;
            assets.reserve(addresses->size());
            for (size_t i = 0; i < addresses->size(); ++i) {
                const std::string& address = (*addresses)[i];
                if (!Find(address)) {
                    // An address with no file behind it is the catalog's fault: refused at its entry.
                    try {
                        // Called only for its checks; Load resolves the file again. The pointer
                        // then names the catalog entry, such as /ui/2 for the third address of ui.
                        ResolveFile(address);
                    } catch (const ContentError& error) {
                        throw ContentError(catalog, "/" + EscapePointerKey(label) + "/" + std::to_string(i),
                                           error.Message());
                    }
                }
                try {
                    assets.emplace_back(Load(address));
                } catch (const ContentError& error) {
                    // A fault inside an asset keeps its own file and pointer and gains only the
                    // label. Assets loaded before the failure stay in m_assets.
                    throw ContentError(error.File(), error.Pointer(),
                                       error.Message() + " (loading label '" + label + "')");
                }
            }
            result.try_emplace(label, std::move(assets));
        }
        return Task<LabelAssets>::FromResult(std::move(result));
    } catch (...) {
        return Task<LabelAssets>::FromError(std::current_exception());
    }
}

}  // namespace engine
