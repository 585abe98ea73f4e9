// What one frame draws, gathered from a scene: the cameras in order and, for each, what it sees.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Mesh.h"

namespace engine {

class Camera;
class Material;
class ParticleSystem;
class Scene;
class SceneObject;
class SpriteRenderer;
struct ShaderInfo;
struct UiDrawList;

enum class DrawKind { Mesh, Sprite, Particles, Beam };

/// One thing to draw for one camera. Pointers are valid for the frame only.
struct DrawItem {
    DrawKind kind = DrawKind::Mesh;
    const SceneObject* object = nullptr;
    /// The mesh (meshes and beams); null for sprites and particles, whose quads are built per frame.
    const Mesh* mesh = nullptr;
    SubMesh range;
    /// Never null: a built-in default stands in for a missing material.
    const Material* material = nullptr;
    /// Never null.
    const ShaderInfo* shader = nullptr;
    /// Object to world (identity for particles, which live in world space).
    glm::mat4 model{1.0f};
    /// The model matrix mirrors (negative determinant): front faces wind the other way.
    bool mirrored = false;
    /// From the camera to the object's position, world units; measured for the transparent pass only.
    float distance = 0.0f;
    /// The renderer's registration order in its scene: ties in drawing order follow it.
    std::uint64_t order = 0;
    const SpriteRenderer* sprite = nullptr;
    const ParticleSystem* particles = nullptr;
};

/// A run of a view's opaque items drawn with one call: one item, or several mesh items that share
/// mesh, sub-mesh, shader, main texture and facing, drawn instanced (each with its own model matrix and
/// its material's colour). Within a run of shared mesh and state, mirrored items come last, in a batch
/// of their own.
struct DrawBatch {
    std::uint32_t first = 0;
    std::uint32_t count = 0;
};

/// The six planes of a view-projection matrix, pointing inwards.
struct Frustum {
    glm::vec4 planes[6];

    static Frustum FromMatrix(const glm::mat4& viewProjection);
    /// False only when the box `local` moved by `model` lies wholly outside a plane (so a box that
    /// straddles the frustum is kept); the test uses the box's world-space bounding box.
    bool Intersects(const Bounds& local, const glm::mat4& model) const;
};

/// One camera's part of the frame.
struct CameraView {
    Camera* camera = nullptr;
    glm::mat4 view{1.0f};
    glm::mat4 projection{1.0f};
    glm::vec3 position{0.0f};
    glm::vec3 right{1.0f, 0.0f, 0.0f};
    glm::vec3 up{0.0f, 1.0f, 0.0f};
    /// Mesh items sorted by shader, main texture, mesh, material and registration order, then
    /// sprites, particles and beams with opaque materials in registration order. Items outside the
    /// view's frustum are left out.
    std::vector<DrawItem> opaque;
    /// `opaque` in runs, each one draw call.
    std::vector<DrawBatch> batches;
    /// Far to near; registration order among equal distances. Each is one draw call.
    std::vector<DrawItem> transparent;
};

/// The sun (the first enabled `Light` in scene order) and the ambient light.
struct FrameLighting {
    /// Unit direction the sunlight travels in.
    glm::vec3 sunDirection{0.0f, -1.0f, 0.0f};
    /// Colour x intensity; black without a sun.
    glm::vec3 sunColor{0.0f};
    glm::vec3 ambient{0.0f};
};

struct FrameData {
    glm::ivec2 size{0};
    FrameLighting lighting;
    /// Every enabled camera, by ascending depth, scene order among equals.
    std::vector<CameraView> views;
};

/// Gathers from the scene's drawing lists (`RenderLists`, made on the first call) what each enabled
/// camera sees: enabled mesh renderers with a mesh, sprite renderers with a texture, particle systems
/// with live particles and light beams, whose object's layer is in the camera's culling mask; meshes
/// and beams whose bounds lie outside the camera's frustum are left out. Sets every camera's pixel size
/// to `frameSize` first, so screen-point maths matches the frame. `out` keeps its storage between
/// frames.
void CollectFrame(Scene& scene, const glm::ivec2& frameSize, FrameData& out);
FrameData CollectFrame(Scene& scene, const glm::ivec2& frameSize);

/// The built-in material that stands in for a missing one of that kind ("Lit", "Sprite", "Particles",
/// "Beam").
const Material& DefaultMaterial(DrawKind kind);

/// Empty when every batch's indices lie in the list and name existing vertices; else what is wrong.
std::string UiDrawListProblem(const UiDrawList& list);

}  // namespace engine
