// A per-scene service that the loop drives alongside the components (physics, tweens, drawing).
#pragma once

namespace engine {

class Scene;
class SceneObject;

/// Hooks of a scene-wide system; the scene calls them in the order the systems were added.
class SceneSystem {
public:
    virtual ~SceneSystem() = default;
    /// After the components' fixed-step hooks of each fixed step.
    virtual void OnFixedStep(Scene& scene) { (void)scene; }
    /// After the components' frame updates and the frame's routines.
    virtual void OnUpdate(Scene& scene) { (void)scene; }
    /// After the components' late updates.
    virtual void OnLateUpdate(Scene& scene) { (void)scene; }
    /// Last in the frame, after deferred destruction.
    virtual void OnEndOfFrame(Scene& scene) { (void)scene; }
    /// The tree under `root` leaves play to be used again later (an object pool takes it back): drop
    /// what the system keeps running for it, as it would for a destroyed tree.
    virtual void OnObjectRecycled(Scene& scene, SceneObject& root) {
        (void)scene;
        (void)root;
    }
};

}  // namespace engine
