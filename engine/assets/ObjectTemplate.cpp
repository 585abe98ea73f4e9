/*
 * Turns a JSON template document into a tree of nodes and builds scene objects from that tree.
 * Load takes over the document, lets ParseNode check its shape and resolve type names, then runs
 * BuildTree once in strict mode on a scratch scene and keeps the assets that run bound. Build
 * later repeats BuildTree leniently, taking assets from that kept map. In both cases BuildNode
 * creates the objects and reads their fields while references are queued in a BuildState, and they
 * are bound only once the whole tree exists.
 */
#include "engine/assets/ObjectTemplate.h"

#include <stdexcept>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldReader.h"
#include "engine/data/TypeRegistry.h"

namespace engine {
namespace {

// The keys ParseNode accepts on a node. Its error message spells out the same list, so the two
// must be changed together.
const char* const NodeKeys[] = {"name", "active", "layer", "transform", "components", "children"};

/// Reads one node of the file into `node`; `pointer` is the node's JSON pointer.
void ParseNode(const Json& json, TemplateNode& node, ReadContext& context, const TypeRegistry& types,
               size_t& count, bool isRoot) {
    if (!json.is_object()) {
        context.Expected("an object (a template object)", json);
    }
    // The counter is passed down through the recursion, so after the root call it holds the size
    // of the whole tree, root included.
    ++count;
    for (auto it = json.begin(); it != json.end(); ++it) {
        const std::string& key = it.key();
        // Only the root may carry "$kind"; on a child it falls through and is reported as an
        // unknown key.
        if (isRoot && key == "$kind") {
            continue;
        }
        bool known = false;
        for (const char* name : NodeKeys) {
            known = known || key == name;
        }
        if (!known) {
            PointerStep step(context, key);
            context.Fail(
                "unknown key '" + key +
                "' of a template object (keys: name, active, layer, transform, components, children)");
        }
    }
    if (const auto name = json.find("name"); name != json.end()) {
        PointerStep step(context, "name");
        ReadValue(*name, node.Name, context);
        // FindUnique splits reference paths on '/', so an object with a slash in its name could
        // never be reached by one. An empty name is refused even on the root, which may only leave
        // the key out.
        if (node.Name.empty() || node.Name.find('/') != std::string::npos) {
            context.Fail("expected a name without '/', got " + DescribeJson(*name));
        }
    } else if (!isRoot) {
        // The root may go unnamed because Load then names it after the template's address.
        context.Fail("expected \"name\" (every object below the root is named)");
    }
    if (const auto active = json.find("active"); active != json.end()) {
        PointerStep step(context, "active");
        ReadValue(*active, node.Active, context);
    }
    if (const auto layer = json.find("layer"); layer != json.end()) {
        PointerStep step(context, "layer");
        ReadValue(*layer, node.Layer, context);
        if (node.Layer < 0 || node.Layer > 31) {
            context.Fail("expected a layer from 0 to 31, got " + layer->dump());
        }
    }
    if (const auto transform = json.find("transform"); transform != json.end()) {
        PointerStep step(context, "transform");
        if (!transform->is_object()) {
            context.Expected("an object (position, rotation, scale)", *transform);
        }
        // The place in the file is kept because the JSON is no longer being walked at build time;
        // BuildNode puts it back into the context so that errors still point here.
        node.TransformPointer = context.Pointer;
        node.TransformFields = Json::object();
        for (auto it = transform->begin(); it != transform->end(); ++it) {
            const std::string& key = it.key();
            PointerStep keyStep(context, key);
            if (key == "position") {
                ReadValue(it.value(), node.Position, context);
            } else if (key == "rotation") {
                ReadValue(it.value(), node.Rotation, context);
            } else if (key == "scale") {
                ReadValue(it.value(), node.Scale, context);
            } else if (key == "$type") {
                if (!it.value().is_string()) {
                    context.Expected("a transform type name (a string)", it.value());
                }
                // The lookup uses a copy of the context with the registry set, which leaves the
                // caller's context unchanged. The copy is made after keyStep, so an unknown type
                // is reported at "$type" itself.
                ReadContext named = context;
                named.Types = &types;
                const TypeEntry& entry = ResolveTypeName(named, it.value().get<std::string>());
                // A type counts as a transform when it has a ReplaceTransform function. The
                // component loop below uses the same test to turn transforms away.
                if (!entry.ReplaceTransform) {
                    context.Fail("expected a transform type, got '" + entry.ShortName + "'");
                }
                // Naming the plain Transform is the same as naming no type: null tells BuildNode
                // to keep the transform the object already has.
                node.TransformType = entry.Type == std::type_index(typeid(Transform)) ? nullptr : &entry;
            } else {
                // Whether this key is allowed depends on "$type", so it is set aside and judged
                // after the loop, whatever order the keys come in.
                node.TransformFields[key] = it.value();
            }
        }
        // Without a subtype nothing would read these fields. A transform with "position" and
        // "anchor" but no "$type" fails here, at "anchor".
        if (!node.TransformType && !node.TransformFields.empty()) {
            PointerStep first(context, node.TransformFields.begin().key());
            context.Fail("unknown key '" + node.TransformFields.begin().key() +
                         "' of a transform (position, rotation, scale; other fields need a \"$type\")");
        }
    }
    if (const auto components = json.find("components"); components != json.end()) {
        PointerStep step(context, "components");
        if (!components->is_array()) {
            context.Expected("an array of components", *components);
        }
        for (size_t i = 0; i < components->size(); ++i) {
            PointerStep index(context, i);
            const Json& component = (*components)[i];
            if (!component.is_object()) {
                context.Expected("an object with \"$type\" (a component)", component);
            }
            const auto type = component.find("$type");
            // The lines below dereference `type`, so they depend on Fail not returning.
            if (type == component.end() || !type->is_string()) {
                context.Fail("expected \"$type\" naming a registered component type");
            }
            PointerStep typeStep(context, "$type");
            ReadContext named = context;
            named.Types = &types;
            const TypeEntry& entry = ResolveTypeName(named, type->get<std::string>());
            if (entry.ReplaceTransform) {
                context.Fail("'" + entry.ShortName + "' is a transform; give it under \"transform\"");
            }
            if (!entry.Is<Component>()) {
                context.Fail("expected a component type, got '" + entry.ShortName + "'");
            }
            // For example "/components/0/$type" becomes "/components/0", so errors in the
            // component's fields are located from the component and not from its type name.
            std::string pointer = context.Pointer.substr(0, context.Pointer.size() - 6);  // without "/$type"
            // Only a pointer to the component's JSON is stored, so the document must outlive the
            // node and stay unmodified.
            node.Components.push_back({&entry, &component, std::move(pointer)});
        }
    }
    if (const auto children = json.find("children"); children != json.end()) {
        PointerStep step(context, "children");
        if (!children->is_array()) {
            context.Expected("an array of objects", *children);
        }
        // Sized once before the recursion, so each child is parsed in place and the references
        // handed down stay valid.
        node.Children.resize(children->size());
        for (size_t i = 0; i < children->size(); ++i) {
            PointerStep index(context, i);
            ParseNode((*children)[i], node.Children[i], context, types, count, false);
        }
    }
}

// Working data of one build. BuildTree points Context at the two lists beside it, so a BuildState
// must not be copied or moved after that.
struct BuildState {
    ReadContext Context;
    std::vector<PendingObjectReference> ObjectReferences;
    std::vector<PendingAssetReference> AssetReferences;
};

// Fills an object that already exists, then creates and fills its children depth first. `path`
// grows by one name per level and serves only to name the owner in error messages.
void BuildNode(const TemplateNode& node, SceneObject& object, const std::string& path, BuildState& state) {
    object.SetLayer(node.Layer);
    // The flag is only ever switched off here. BuildTree has already deactivated the root, and an
    // active root node must not undo that.
    if (!node.Active) {
        object.SetActive(false);
    }
    ReadContext& context = state.Context;
    Transform* transform = &object.GetTransform();
    if (node.TransformType) {
        void* derived = node.TransformType->ReplaceTransform(object);
        // ReplaceTransform gives the object another transform, so the pointer taken above must be
        // fetched again before the pose is set.
        transform = &object.GetTransform();
        transform->SetLocalPosition(node.Position);
        transform->SetLocalRotation(node.Rotation);
        transform->SetLocalScale(node.Scale);
        // Pointer and Owner are set by hand because no PointerStep is tracking the position now.
        // Owner reads like "'Hud/Panel' (RectTransform)".
        context.Pointer = node.TransformPointer;
        context.Owner = "'" + path + "' (" + node.TransformType->ShortName + ")";
        node.TransformType->Read(derived, node.TransformFields, context);
    } else {
        transform->SetLocalPosition(node.Position);
        transform->SetLocalRotation(node.Rotation);
        transform->SetLocalScale(node.Scale);
    }
    for (const TemplateComponent& component : node.Components) {
        void* derived = nullptr;
        // Yields two views of one component: the owning base pointer for the object, and the
        // untyped pointer to the concrete type that Read needs.
        std::unique_ptr<Component> created = component.Type->CreateAs<Component>(derived);
        context.Pointer = component.Pointer;
        context.Owner = "'" + path + "' (" + component.Type->ShortName + ")";
        component.Type->Read(derived, *component.Fields, context);
        // The component is handed over only after its fields are read, so the object never
        // receives a half-filled one. If Read throws, `created` frees it.
        object.AddComponent(std::move(created));
    }
    for (const TemplateNode& child : node.Children) {
        SceneObject& built = object.CreateChild(child.Name);
        BuildNode(child, built, path + "/" + child.Name, state);
    }
}

/// The one object at `path` under `root`; null with `why` set when there is none or the path is
/// ambiguous.
SceneObject* FindUnique(SceneObject& root, const std::string& path, std::string& why) {
    SceneObject* current = &root;
    std::string walked = root.Name();
    size_t start = 0;
    // Takes one segment per pass. For "Body/Arm" the passes cut out "Body" and "Arm", then start
    // is 9, past the length of 8, and the loop ends. Empty segments are skipped, so "Body//Arm"
    // means the same, and an empty path yields the root itself.
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        if (slash == std::string::npos) {
            slash = path.size();
        }
        const std::string segment = path.substr(start, slash - start);
        start = slash + 1;
        if (segment.empty()) {
            if (slash == path.size()) {
                break;
            }
            continue;
        }
        SceneObject* next = nullptr;
        int matches = 0;
        // All children are checked even after a match, because a second one with the same name
        // makes the path ambiguous and the message gives the number.
        for (const auto& child : current->Children()) {
            if (child->Name() == segment) {
                next = next ? next : child.get();
                ++matches;
            }
        }
        if (matches == 0) {
            why = "no object named '" + segment + "' under '" + walked + "'";
            return nullptr;
        }
        if (matches > 1) {
            why = std::to_string(matches) + " objects named '" + segment + "' under '" + walked +
                  "' (a referenced path must be unique)";
            return nullptr;
        }
        current = next;
        walked += "/" + segment;
    }
    return current;
}

// Runs after the whole tree is built, so a reference may point to an object that comes later in
// the file. Paths start at the root's children and leave out the root's own name. The first
// reference that fails ends the build.
void BindObjectReferences(SceneObject& root, BuildState& state) {
    for (PendingObjectReference& reference : state.ObjectReferences) {
        std::string why;
        SceneObject* target = FindUnique(root, reference.Path, why);
        if (target && !reference.Bind(*target)) {
            why = "the object '" + target->Name() + "' has no " + reference.TargetType.substr(2);
            target = nullptr;
        }
        if (!target) {
            throw ContentError(state.Context.File, reference.Pointer,
                               "reference from " + reference.Owner + " to '" + reference.Path + "' (" +
                                   reference.TargetType + ") does not resolve: " + why);
        }
    }
}

}  // namespace

std::unique_ptr<Asset> ObjectTemplate::Load(AssetLoadContext& loading) {
    auto result = std::make_unique<ObjectTemplate>();
    ObjectTemplate& tpl = *result;
    // Moved into its final place before ParseNode runs, since the nodes keep pointers into
    // m_document.
    tpl.m_document = std::move(*loading.Document);
    tpl.m_file = loading.File;
    tpl.m_types = &loading.Types;
    ReadContext context = loading.MakeReadContext();
    ParseNode(tpl.m_document, tpl.m_root, context, loading.Types, tpl.m_objectCount, true);
    if (tpl.m_root.Name.empty()) {
        // The last part of the address becomes the name: "props/crate" gives "crate", and an
        // address without a slash is used whole.
        const size_t slash = loading.Address.rfind('/');
        tpl.m_root.Name = slash == std::string::npos ? loading.Address : loading.Address.substr(slash + 1);
    }
    // Build once on a scratch scene: every field is read and every reference bound now, so a template
    // that loads never fails to build later. Nothing of the scratch scene is seen by anyone.
    Scene scratch;
    // BuildTree is const and cannot fill m_assets itself, so it collects into this map, which is
    // moved in only once the trial build has succeeded.
    std::unordered_map<std::string, Ref<Asset>> loaded;
    tpl.BuildTree(scratch.StagingRoot(), true, &loading, &loaded);
    tpl.m_assets = std::move(loaded);
    return result;
}

SceneObject& ObjectTemplate::Build(SceneObject& parent) const {
    // Already checked at load: read leniently, which skips the unknown-key scan.
    return BuildTree(parent, false, nullptr, nullptr);
}

// `loading` and `loaded` go together: whenever the first is set, the second is dereferenced.
SceneObject& ObjectTemplate::BuildTree(SceneObject& parent, bool strict, AssetLoadContext* loading,
                                       std::unordered_map<std::string, Ref<Asset>>* loaded) const {
    BuildState state;
    state.Context.File = m_file;
    state.Context.Types = m_types;
    state.Context.Strict = strict;
    state.Context.ObjectReferences = &state.ObjectReferences;
    state.Context.AssetReferences = &state.AssetReferences;

    SceneObject& root = parent.CreateChild(m_root.Name);
    // Must come before BuildNode, which adds components as it goes; on an active root they would
    // join a tree whose references are not bound yet.
    root.SetActive(false);
    try {
        BuildNode(m_root, root, m_root.Name, state);
        if (loading) {
            // Remember what each address bound to; an address loads once however often it is named.
            for (PendingAssetReference& reference : state.AssetReferences) {
                // Bound one at a time, so that the asset can be looked up by its address right
                // after it is loaded. Repeated addresses are harmless, as try_emplace keeps the
                // first entry.
                std::vector<PendingAssetReference> one;
                one.push_back(reference);
                loading->BindAssetReferences(one);
                loaded->try_emplace(reference.Address, Ref<Asset>(loading->Database.Find(reference.Address)));
            }
        } else {
            for (PendingAssetReference& reference : state.AssetReferences) {
                const auto found = m_assets.find(reference.Address);
                // An address that is not in the map and an asset that has since been destroyed
                // both give null and end in the same error.
                Asset* target = found == m_assets.end() ? nullptr : found->second.Get();
                if (!target || !reference.Bind(*target)) {
                    throw ContentError(m_file, reference.Pointer,
                                       "reference to asset '" + reference.Address + "' (a " +
                                           reference.TargetType + ") does not resolve: the asset is gone");
                }
            }
        }
        // Drops the position left by the last node read; each queued reference carries its own.
        state.Context.Pointer.clear();
        BindObjectReferences(root, state);
    } catch (...) {
        root.Destroy();
        throw;
    }
    return root;
}

}  // namespace engine
