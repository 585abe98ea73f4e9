// The drawing's flat lists of a scene: live cameras, lights and renderers, kept as they enable and
// disable, and the opaque meshes in drawing order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/base/Object.h"
#include "engine/core/SceneSystem.h"

namespace engine {

class Camera;
class Component;
class Light;
class LightBeam;
class Material;
class Mesh;
class MeshRenderer;
class ParticleSystem;
class Scene;
class SceneObject;
class SpriteRenderer;
class Transform;
struct ShaderInfo;

/// Where a component sits in its scene's drawing lists; only `RenderLists` writes it.
struct RenderListSlot {
    static constexpr std::uint32_t None = std::numeric_limits<std::uint32_t>::max();
    std::uint32_t index = None;
    /// Registration order in the scene: ties in drawing order follow it.
    std::uint64_t order = 0;
};

/// One material slot of a mesh renderer, resolved when the lists are sorted.
struct MeshDraw {
    MeshRenderer* renderer = nullptr;
    /// The renderer's object and transform, kept here so that a frame reads them without going
    /// through the renderer.
    const SceneObject* object = nullptr;
    const Transform* transform = nullptr;
    /// The renderer's mesh; a renderer that changes it is merged in again.
    const Mesh* mesh = nullptr;
    /// Material i draws sub-mesh i.
    std::uint32_t slot = 0;
    /// Never null (a built-in default stands in for a missing one).
    const Material* material = nullptr;
    const ShaderInfo* shader = nullptr;
    std::uint64_t order = 0;
    /// The rest of the opaque sort key: main texture (0: none), mesh and material ids.
    std::uint64_t textureId = 0;
    std::uint64_t meshId = 0;
    std::uint64_t materialId = 0;
};

/// The per-scene lists drawing reads instead of walking the tree. Components enter on their enable
/// hook and leave on their disable hook (which also runs when they are destroyed or their object goes
/// inactive); leaving costs O(1) and keeps the order of the rest. The lists are made by the first
/// renderer frame (or `Of`), which takes in what is already live; components never make them, so no
/// system is added while the scene runs its systems. Main thread only.
///
/// Mesh renderers are kept sorted for drawing: the opaque ones by shader, main texture, mesh,
/// material and registration order, the transparent ones in registration order (the frame sorts them
/// by distance). A renderer that enters, leaves or changes its mesh or materials is taken out and
/// merged back in at the next frame (linear in the list, with no look at the other renderers); a
/// material that changes its shader or main texture sorts everything again.
class RenderLists final : public SceneSystem {
public:
    /// The scene's lists, made (taking in every live camera, light and renderer) when missing. Call it
    /// between frames, not from a system's hook.
    static RenderLists& Of(Scene& scene);
    /// The scene's lists, or null before they are made.
    static RenderLists* Find(const Scene& scene);

    /// Called by the components' enable and disable hooks; harmless to repeat.
    static void Enter(Camera& camera);
    static void Leave(Camera& camera);
    static void Enter(Light& light);
    static void Leave(Light& light);
    static void Enter(MeshRenderer& renderer);
    static void Leave(MeshRenderer& renderer);
    static void Enter(SpriteRenderer& sprite);
    static void Leave(SpriteRenderer& sprite);
    static void Enter(ParticleSystem& particles);
    static void Leave(ParticleSystem& particles);
    static void Enter(LightBeam& beam);
    static void Leave(LightBeam& beam);
    /// A live renderer changed its mesh or materials: its draws are merged in again.
    static void Changed(MeshRenderer& renderer);

    /// The lists in registration order; null entries are components that left.
    const std::vector<Camera*>& Cameras() const { return m_cameras.items; }
    const std::vector<Light*>& Lights() const { return m_lights.items; }
    const std::vector<MeshRenderer*>& MeshRenderers() const { return m_meshes.items; }
    const std::vector<SpriteRenderer*>& Sprites() const { return m_sprites.items; }
    const std::vector<ParticleSystem*>& ParticleSystems() const { return m_particles.items; }
    const std::vector<LightBeam*>& Beams() const { return m_beams.items; }
    std::size_t CameraCount() const { return m_cameras.count; }
    std::size_t MeshRendererCount() const { return m_meshes.count; }

    /// Opaque mesh draws in drawing order (see the class comment), brought up to date first.
    const std::vector<MeshDraw>& OpaqueMeshes();
    /// Transparent mesh draws in registration order.
    const std::vector<MeshDraw>& TransparentMeshes();
    /// How many times the whole mesh order was sorted, and how many times changes were merged into it
    /// (for tests and benchmarks).
    std::uint64_t SortCount() const { return m_sorts; }
    std::uint64_t MergeCount() const { return m_updates; }

    /// A listed component's registration order (0 when it is in no list).
    template <class T>
    static std::uint64_t OrderOf(const T& component) {
        return component.m_renderSlot.order;
    }

private:
    template <class T>
    struct List {
        std::vector<T*> items;
        std::size_t count = 0;
    };

    template <class T>
    static void Enter(T& component, List<T> RenderLists::*list);
    template <class T>
    static void Leave(T& component, List<T> RenderLists::*list);
    template <class T>
    void Add(List<T>& list, T& component);
    template <class T>
    static void Remove(List<T>& list, T& component);
    void Adopt(Scene& scene);
    void Update();
    void Sort();
    static void AppendDraws(MeshRenderer& renderer, std::vector<MeshDraw>& opaque,
                            std::vector<MeshDraw>& transparent);

    List<Camera> m_cameras;
    List<Light> m_lights;
    List<MeshRenderer> m_meshes;
    List<SpriteRenderer> m_sprites;
    List<ParticleSystem> m_particles;
    List<LightBeam> m_beams;
    std::uint64_t m_nextOrder = 1;

    std::vector<MeshDraw> m_opaque;
    std::vector<MeshDraw> m_transparent;
    // Registration numbers whose draws must go, and renderers whose draws must be (re)made.
    std::vector<std::uint64_t> m_stale;
    std::vector<Ref<MeshRenderer>> m_pending;
    bool m_sorted = false;
    std::uint64_t m_sortEpoch = 0;
    std::uint64_t m_sorts = 0;
    std::uint64_t m_updates = 0;
};

}  // namespace engine
