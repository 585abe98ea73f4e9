// A per-scene service that the loop drives alongside the components (physics, tweens, drawing).
#pragma once

namespace engine {

class Scene;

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
};

}  // namespace engine
