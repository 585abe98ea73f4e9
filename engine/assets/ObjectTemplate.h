// Object templates: authored trees of objects and components, checked at load and built on demand.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/data/Asset.h"
#include "engine/base/Object.h"
#include "engine/data/ContentError.h"
#include "engine/data/TypeEntry.h"

namespace engine {

struct AssetLoadContext;
class Scene;
class SceneObject;
class TypeRegistry;

/// One component of a template node: its registered type and its authored fields.
struct TemplateComponent {
    const TypeEntry* Type = nullptr;
    const Json* Fields = nullptr;  // points into the template's document
    std::string Pointer;
};

/// One object of a template.
struct TemplateNode {
    std::string Name;
    bool Active = true;
    int Layer = 0;
    glm::vec3 Position{0.0f};
    glm::quat Rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 Scale{1.0f};
    /// A transform subtype ("RectTransform") and its fields other than the pose; null for a plain one.
    const TypeEntry* TransformType = nullptr;
    Json TransformFields;
    std::string TransformPointer;
    std::vector<TemplateComponent> Components;
    std::vector<TemplateNode> Children;
};

/// A tree of objects read from a `"$kind": "template"` file (see docs/content.md). Loading reads every
/// component's fields and binds every reference once, on a scratch scene, so a template that loads
/// builds without content errors. Build it with `Instantiate` (engine/assets/Instantiate.h).
class ObjectTemplate final : public Asset {
public:
    const TemplateNode& Root() const { return m_root; }
    /// Objects in the tree, the root included.
    size_t ObjectCount() const { return m_objectCount; }

    /// Builds the tree under `parent`; the new root is inactive (its own flag), whatever the template
    /// says, so no hook runs until the caller activates it. Component fields are read, then references
    /// inside the tree and to assets are bound. On failure the partial tree is destroyed and the error
    /// rethrown.
    SceneObject& Build(SceneObject& parent) const;

    /// The loader of the "template" kind.
    static std::unique_ptr<Asset> Load(AssetLoadContext& context);

private:
    // Builds the tree. While loading (`loading` set) asset references are loaded through it and what
    // each address bound to is collected into `loaded`; afterwards they are bound from `m_assets`.
    SceneObject& BuildTree(SceneObject& parent, bool strict, AssetLoadContext* loading,
                           std::unordered_map<std::string, Ref<Asset>>* loaded) const;

    Json m_document;
    TemplateNode m_root;
    size_t m_objectCount = 0;
    std::string m_file;
    const TypeRegistry* m_types = nullptr;
    std::unordered_map<std::string, Ref<Asset>> m_assets;  // addresses bound at load, for each build
};

}  // namespace engine
