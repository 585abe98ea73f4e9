/*
 * Turns a template into scene objects: the tree is built under the staging root, then moved under
 * its parent while its root is still off. Both Instantiate overloads start from BuildInactive,
 * inject next and set the active flag last. LoadStartScene stops after BuildInactive, leaving
 * injection and activation to its caller.
 */
#include "engine/assets/Instantiate.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"

namespace engine {

SceneObject& BuildInactive(const ObjectTemplate& tpl, Scene& scene, SceneObject* parent) {
    SceneObject& root = tpl.Build(scene.StagingRoot());
    // The root's own flag is off, so moving it under a live parent runs no hook yet.
    root.SetParent(parent, false);
    return root;
}

SceneObject& Instantiate(const ObjectTemplate& tpl, Container& container, Scene& scene, SceneObject* parent,
                         const glm::vec3& position, const glm::quat& rotation) {
    SceneObject& root = BuildInactive(tpl, scene, parent);
    root.GetTransform().SetPosition(position);
    root.GetTransform().SetRotation(rotation);
    container.InjectObject(root);
    // Takes the template's own flag rather than true, so a template authored inactive is injected
    // but stays off.
    root.SetActive(tpl.Root().Active);
    return root;
}

SceneObject& Instantiate(const ObjectTemplate& tpl, Container& container, Scene& scene, SceneObject* parent) {
    SceneObject& root = BuildInactive(tpl, scene, parent);
    container.InjectObject(root);
    root.SetActive(tpl.Root().Active);
    return root;
}

SceneObject& LoadStartScene(AssetDatabase& assets, Scene& scene, std::string_view address) {
    return BuildInactive(assets.Load<ObjectTemplate>(address), scene, nullptr);
}

}  // namespace engine
