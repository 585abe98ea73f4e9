// Triangle meshes on the CPU: vertices with position, normal, uv and colour, and their indices.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

/// One vertex of a mesh. Colour multiplies the material's colour (white leaves it unchanged).
struct MeshVertex {
    glm::vec3 position{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    /// (0, 0) is the top-left corner of a texture's image, (1, 1) the bottom-right (see `SpriteUvRect`).
    glm::vec2 uv{0.0f};
    /// Linear RGBA.
    glm::vec4 color{1.0f};
};

/// A run of a mesh's indices that a renderer draws with one of its materials.
struct SubMesh {
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

/// Axis-aligned box; empty (min above max) for a mesh without vertices.
struct Bounds {
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};
    glm::vec3 Center() const { return (min + max) * 0.5f; }
    glm::vec3 Size() const { return max - min; }
};

/// Triangles (three indices each). Front faces wind counter-clockwise about their outward normal, so
/// cross(b - a, c - a) points out of the surface. Shared by the renderers that draw it and the asset
/// cache; whoever edits it (a gradient strip changing its colours) goes through `Edit*`, which marks
/// it for a new upload.
class Mesh {
public:
    Mesh();
    Mesh(std::vector<MeshVertex> vertices, std::vector<std::uint32_t> indices, std::string name = {});
    /// A copy is a new mesh with its own id.
    Mesh(const Mesh& other);
    Mesh& operator=(const Mesh& other);

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }

    const std::vector<MeshVertex>& Vertices() const { return m_vertices; }
    const std::vector<std::uint32_t>& Indices() const { return m_indices; }
    /// Write access to the vertices; marks the mesh for a new upload.
    std::vector<MeshVertex>& EditVertices();
    /// Write access to the indices; marks the mesh for a new upload.
    std::vector<std::uint32_t>& EditIndices();
    /// Replaces vertices and indices (sub-meshes are cleared).
    void Set(std::vector<MeshVertex> vertices, std::vector<std::uint32_t> indices);

    /// Index runs for the renderer's materials; empty means one run over every index.
    const std::vector<SubMesh>& SubMeshes() const { return m_subMeshes; }
    void SetSubMeshes(std::vector<SubMesh> subMeshes);
    /// The run material `index` draws: the sub-mesh of that index, or the whole mesh when there are
    /// no sub-meshes; indexCount 0 when the mesh has fewer sub-meshes than that.
    SubMesh SubMeshFor(std::size_t materialIndex) const;

    /// Appends `other`'s triangles moved by `transform` (normals follow) and tinted by `tint`.
    void Append(const Mesh& other, const glm::mat4& transform, const glm::vec4& tint = glm::vec4(1.0f));

    /// Sets every vertex colour.
    void SetColor(const glm::vec4& color);

    /// Empty string when every index names a vertex and the count is a multiple of three; else what is
    /// wrong, naming the mesh.
    std::string Problem() const;

    Bounds ComputeBounds() const;
    /// `ComputeBounds()`, kept until the next edit; what drawing culls with.
    const Bounds& LocalBounds() const;

    /// Unique for the life of the process; renderers key their uploads on it.
    std::uint64_t Id() const { return m_id; }
    /// Moves on with every edit.
    std::uint64_t Version() const { return m_version; }

private:
    std::string m_name;
    std::vector<MeshVertex> m_vertices;
    std::vector<std::uint32_t> m_indices;
    std::vector<SubMesh> m_subMeshes;
    std::uint64_t m_id;
    std::uint64_t m_version = 1;
    mutable Bounds m_bounds;
    mutable std::uint64_t m_boundsVersion = 0;
};

}  // namespace engine
