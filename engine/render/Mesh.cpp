// Triangle meshes on the CPU.
#include "engine/render/Mesh.h"

#include <fmt/format.h>

#include <atomic>
#include <limits>

namespace engine {
namespace {

// Keeps triangle meshes in memory, along with two numbers that let cached data be matched to them.
// The id comes from a process-wide atomic counter when a mesh is constructed; the version rises in
// the methods here that change vertices, indices or sub-meshes. LocalBounds compares versions to
// tell whether its box is stale. Append builds one mesh out of others, and Problem checks index
// rules that the editing methods do not enforce.
std::uint64_t NextMeshId() {
    static std::atomic<std::uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace

Mesh::Mesh() : m_id(NextMeshId()) {}

Mesh::Mesh(std::vector<MeshVertex> vertices, std::vector<std::uint32_t> indices, std::string name)
    : m_name(std::move(name)),
      m_vertices(std::move(vertices)),
      m_indices(std::move(indices)),
      m_id(NextMeshId()) {}

Mesh::Mesh(const Mesh& other)
    : m_name(other.m_name),
      m_vertices(other.m_vertices),
      m_indices(other.m_indices),
      m_subMeshes(other.m_subMeshes),
      m_id(NextMeshId()) {}

// Keeps this mesh's own id and moves its version on, so whatever is keyed on the id sees an edit,
// not a new mesh.
Mesh& Mesh::operator=(const Mesh& other) {
    if (this != &other) {
        m_name = other.m_name;
        m_vertices = other.m_vertices;
        m_indices = other.m_indices;
        m_subMeshes = other.m_subMeshes;
        ++m_version;
    }
    return *this;
}

// The version moves when the reference is handed out, not when it is written through. Call this
// again for each round of edits, or a LocalBounds call in between leaves the old box in place.
std::vector<MeshVertex>& Mesh::EditVertices() {
    ++m_version;
    return m_vertices;
}

std::vector<std::uint32_t>& Mesh::EditIndices() {
    ++m_version;
    return m_indices;
}

void Mesh::Set(std::vector<MeshVertex> vertices, std::vector<std::uint32_t> indices) {
    m_vertices = std::move(vertices);
    m_indices = std::move(indices);
    m_subMeshes.clear();
    ++m_version;
}

void Mesh::SetSubMeshes(std::vector<SubMesh> subMeshes) {
    m_subMeshes = std::move(subMeshes);
    ++m_version;
}

SubMesh Mesh::SubMeshFor(std::size_t materialIndex) const {
    if (m_subMeshes.empty()) {
        return {0, static_cast<std::uint32_t>(m_indices.size())};
    }
    if (materialIndex >= m_subMeshes.size()) {
        return {0, 0};
    }
    return m_subMeshes[materialIndex];
}

void Mesh::Append(const Mesh& other, const glm::mat4& transform, const glm::vec4& tint) {
    // The inverse transpose keeps normals perpendicular under uneven scale: with scale (2, 1, 1),
    // normal (1, 1, 0) becomes (0.5, 1, 0), still at right angles to the edge (1, -1, 0), which
    // becomes (2, -1, 0).
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
    // A mirroring transform turns the triangles inside out; swapping two corners keeps them facing out.
    const bool mirrored = glm::determinant(glm::mat3(transform)) < 0.0f;
    const auto base = static_cast<std::uint32_t>(m_vertices.size());
    m_vertices.reserve(m_vertices.size() + other.m_vertices.size());
    for (const MeshVertex& v : other.m_vertices) {
        MeshVertex moved = v;
        moved.position = glm::vec3(transform * glm::vec4(v.position, 1.0f));
        const glm::vec3 n = normalMatrix * v.normal;
        const float length = glm::length(n);
        moved.normal = length > 0.0f ? n / length : v.normal;
        moved.color = v.color * tint;
        m_vertices.push_back(moved);
    }
    m_indices.reserve(m_indices.size() + other.m_indices.size());
    // Leftover indices that form no full triangle are dropped: of 7, the first 6 are used. With
    // base 24, a mirrored triangle 0, 1, 2 is stored as 24, 26, 25.
    for (std::size_t i = 0; i + 2 < other.m_indices.size(); i += 3) {
        const std::uint32_t a = base + other.m_indices[i];
        const std::uint32_t b = base + other.m_indices[i + 1];
        const std::uint32_t c = base + other.m_indices[i + 2];
        m_indices.push_back(a);
        m_indices.push_back(mirrored ? c : b);
        m_indices.push_back(mirrored ? b : c);
    }
    m_subMeshes.clear();
    ++m_version;
}

void Mesh::SetColor(const glm::vec4& color) {
    for (MeshVertex& v : m_vertices) {
        v.color = color;
    }
    ++m_version;
}

std::string Mesh::Problem() const {
    if (m_indices.size() % 3 != 0) {
        return fmt::format("mesh '{}' has {} indices, not a multiple of three", m_name, m_indices.size());
    }
    for (std::size_t i = 0; i < m_indices.size(); ++i) {
        if (m_indices[i] >= m_vertices.size()) {
            return fmt::format("mesh '{}' index {} is {} but there are {} vertices", m_name, i, m_indices[i],
                               m_vertices.size());
        }
    }
    for (std::size_t s = 0; s < m_subMeshes.size(); ++s) {
        const SubMesh& sub = m_subMeshes[s];
        // Widened before adding, since a 32-bit sum could wrap round to a small number and pass.
        if (static_cast<std::size_t>(sub.firstIndex) + sub.indexCount > m_indices.size()) {
            return fmt::format("mesh '{}' sub-mesh {} runs past the {} indices", m_name, s, m_indices.size());
        }
    }
    return {};
}

const Bounds& Mesh::LocalBounds() const {
    // The cached version starts at 0 and the mesh's at 1, so the first call computes the box.
    if (m_boundsVersion != m_version) {
        m_bounds = ComputeBounds();
        m_boundsVersion = m_version;
    }
    return m_bounds;
}

Bounds Mesh::ComputeBounds() const {
    if (m_vertices.empty()) {
        return {glm::vec3(std::numeric_limits<float>::max()),
                glm::vec3(std::numeric_limits<float>::lowest())};
    }
    Bounds b{m_vertices.front().position, m_vertices.front().position};
    for (const MeshVertex& v : m_vertices) {
        b.min = glm::min(b.min, v.position);
        b.max = glm::max(b.max, v.position);
    }
    return b;
}

}  // namespace engine
