// What one frame draws, gathered from a scene: the cameras in order and, for each, what it sees.
#pragma once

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
    /// From the camera to the object's position, world units.
    float distance = 0.0f;
    const SpriteRenderer* sprite = nullptr;
    const ParticleSystem* particles = nullptr;
};

/// One camera's part of the frame.
struct CameraView {
    Camera* camera = nullptr;
    glm::mat4 view{1.0f};
    glm::mat4 projection{1.0f};
    glm::vec3 position{0.0f};
    glm::vec3 right{1.0f, 0.0f, 0.0f};
    glm::vec3 up{0.0f, 1.0f, 0.0f};
    /// In scene order (depth-first pre-order, components in the order they were added).
    std::vector<DrawItem> opaque;
    /// Far to near; scene order among equal distances.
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

/// Walks the active objects of `scene` and gathers what each enabled camera sees: enabled mesh
/// renderers with a mesh, sprite renderers with a texture, particle systems with live particles and
/// light beams, whose object's layer is in the camera's culling mask. Sets every camera's pixel size
/// to `frameSize` first, so screen-point maths matches the frame.
FrameData CollectFrame(Scene& scene, const glm::ivec2& frameSize);

/// Empty when every batch's indices lie in the list and name existing vertices; else what is wrong.
std::string UiDrawListProblem(const UiDrawList& list);

}  // namespace engine
