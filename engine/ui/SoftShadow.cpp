/*
 * Rebuilds the mesh with tinted, shifted copies of its triangles ahead of the originals. The
 * result grows in a second mesh because the source is read again for each copy, and it replaces
 * the source at the end.
 */
#include "engine/ui/SoftShadow.h"

#include <vector>

#include "engine/ui/UiMesh.h"

namespace engine {

void SoftShadow::ModifyMesh(UiMesh& mesh, const Graphic&) {
    if (mesh.Vertices.empty()) {
        return;
    }
    std::vector<glm::vec2> offsets;
    if (m_softness > 0) {
        const float h = m_softness * 0.5f;
        // A softness of 2 puts the copies 1 unit off the shadow's centre on each axis, so
        // neighbours are 2 apart.
        offsets = {{-h, -h}, {h, -h}, {-h, h}, {h, h}};
    } else {
        offsets = {{0, 0}};
    }
    // With the default alpha of 0.5 and an opaque graphic, each of four copies gets 0.125.
    const float alphaShare = 1.0f / static_cast<float>(offsets.size());
    UiMesh shadowed;
    for (const glm::vec2& spread : offsets) {
        // Source indices count from 0, so each copy shifts them by the vertices already added: 0,
        // 4, 8 and 12 for a quad.
        const auto base = static_cast<std::uint32_t>(shadowed.Vertices.size());
        for (const UiVertex& v : mesh.Vertices) {
            shadowed.Vertices.push_back(
                UiVertex{v.position + m_distance + spread, v.uv,
                         glm::vec4(glm::vec3(m_color), m_color.w * v.color.w * alphaShare)});
        }
        for (const UiMeshSegment& segment : mesh.Segments) {
            shadowed.SetTexture(segment.TextureUsed, segment.MaterialUsed);
            for (std::uint32_t i = 0; i + 2 < segment.IndexCount; i += 3) {
                const std::uint32_t* tri = &mesh.Indices[segment.FirstIndex + i];
                shadowed.AddTriangle(base + tri[0], base + tri[1], base + tri[2]);
            }
        }
    }
    // The graphic itself on top.
    const auto base = static_cast<std::uint32_t>(shadowed.Vertices.size());
    shadowed.Vertices.insert(shadowed.Vertices.end(), mesh.Vertices.begin(), mesh.Vertices.end());
    for (const UiMeshSegment& segment : mesh.Segments) {
        shadowed.SetTexture(segment.TextureUsed, segment.MaterialUsed);
        for (std::uint32_t i = 0; i + 2 < segment.IndexCount; i += 3) {
            const std::uint32_t* tri = &mesh.Indices[segment.FirstIndex + i];
            shadowed.AddTriangle(base + tri[0], base + tri[1], base + tri[2]);
        }
    }
    // Leaves the same texture and material current as before the rebuild.
    shadowed.SetTexture(mesh.CurrentTexture(), mesh.CurrentMaterial());
    mesh = std::move(shadowed);
}

}  // namespace engine
