// A pool of instances of one object template, taken and returned instead of built and destroyed.
#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Object.h"

namespace engine {

class Container;
class ObjectTemplate;
class Scene;
class SceneObject;

/// Instances of `tpl`, built and injected through `container` like `Instantiate` does, kept inactive
/// under a holder object of the scene while they wait.
///
/// - `Take` hands out a waiting instance (building one when none waits), moves it under `parent` and
///   activates it there: its components get `OnEnabled` again (`OnCreated` and `OnStarted` run once in
///   an instance's life, at its first take).
/// - `Return` deactivates the instance (its components get `OnDisabled`, its routines stop), kills the
///   tweens of its objects and components, moves it back under the holder and puts the local pose of
///   every object of its tree back to the template's. Returning an instance that waits already is
///   harmless; one that is not from this pool is refused (throws `std::invalid_argument`).
/// - An instance destroyed while out, or while waiting, is dropped from the pool; so is one returned
///   while the tree it hangs in is being destroyed.
/// - Destroying the pool destroys the waiting instances (at the end of the frame) and its holder;
///   instances out at that moment stay in the scene as ordinary objects.
/// The template and the scene are held by handle; the container must outlive the pool (as it
/// outlives any component it injected). Main thread only.
class ObjectPool {
public:
    ObjectPool(const ObjectTemplate& tpl, Container& container, Scene& scene);
    ~ObjectPool();
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    /// Builds instances until `count` wait (none when as many wait already).
    void Prewarm(size_t count);

    /// An instance under `parent` (null: at the scene's roots) with the template's local pose, active.
    SceneObject& Take(SceneObject* parent = nullptr);
    /// An instance under `parent` at the world `position` and `rotation`, active.
    SceneObject& Take(SceneObject* parent, const glm::vec3& position, const glm::quat& rotation);

    /// Gives `instance` back; see above.
    void Return(SceneObject& instance);

    /// Instances waiting to be taken.
    size_t WaitingCount() const;
    /// Instances taken and not yet returned (nor destroyed).
    size_t OutCount() const;
    /// The inactive object the waiting instances hang under; null once the scene is gone.
    SceneObject* Holder() const { return m_holder.Get(); }

private:
    SceneObject& Build();
    SceneObject& TakeWaiting(SceneObject* parent);
    void DropDeadOut();

    Ref<const ObjectTemplate> m_template;
    Ref<Container> m_container;
    Ref<SceneObject> m_holder;
    std::vector<Ref<SceneObject>> m_waiting;
    // Instances out, by address; each entry is checked against its handle, so the address of a dead
    // instance reused by a new object is not taken for ours.
    using OutMap = std::unordered_map<const SceneObject*, Ref<SceneObject>>;
    OutMap m_out;
    std::vector<OutMap::node_type> m_spareNodes;  // reused, so that taking does not allocate
    size_t m_outAtLastSweep = 0;
};

}  // namespace engine
