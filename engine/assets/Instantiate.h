// Building object templates into a scene: with injection, under a parent, at a pose; and the start scene.
#pragma once

#include <string_view>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

class AssetDatabase;
class Container;
class ObjectTemplate;
class Scene;
class SceneObject;

/// The address of the scene template the game starts with.
inline constexpr std::string_view StartSceneAddress = "scenes/start";

/// Instantiates `tpl` under `parent` (null: at the scene's roots) with the world `position` and
/// `rotation`; the template's own scale is kept.
///
/// Order: the tree is built under the scene's inactive staging root (fields read, references inside
/// the tree and to assets bound), moved under `parent` and posed while its root is still inactive,
/// then `container.InjectObject(root)` injects every component in pre-order, and only then the root
/// takes the template's active flag, so created/enabled/started hooks run after injection.
SceneObject& Instantiate(const ObjectTemplate& tpl, Container& container, Scene& scene, SceneObject* parent,
                         const glm::vec3& position, const glm::quat& rotation);

/// The same with the template's authored pose, relative to `parent`.
SceneObject& Instantiate(const ObjectTemplate& tpl, Container& container, Scene& scene,
                         SceneObject* parent = nullptr);

/// Builds `tpl` under `parent` (null: the roots) and leaves it inactive and not injected; the caller
/// injects it (or runs the context on it) and then sets it active. Returns the root.
SceneObject& BuildInactive(const ObjectTemplate& tpl, Scene& scene, SceneObject* parent = nullptr);

/// Loads the scene template at `address` and builds it at the scene's roots with `BuildInactive`. The
/// caller runs the `SceneContext` on it (which installs and injects) and then calls `SetActive(true)`.
/// Throws `ContentError` for bad content.
SceneObject& LoadStartScene(AssetDatabase& assets, Scene& scene,
                            std::string_view address = StartSceneAddress);

}  // namespace engine
