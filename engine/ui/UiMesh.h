// The triangles one UI graphic contributes to a frame, in its own local space, in runs of one texture.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/UiDrawList.h"

namespace engine {

class Texture;
class Material;

/// A run of indices of a `UiMesh` drawn with one texture and one material.
struct UiMeshSegment {
    const Texture* TextureUsed = nullptr;
    const Material* MaterialUsed = nullptr;
    std::uint32_t FirstIndex = 0;
    std::uint32_t IndexCount = 0;
};

/// Vertices and triangles of one graphic for one frame. Positions are in the graphic's local space (its
/// rect transform's, pivot at the origin); the canvas turns them into canvas units. Texture and material
/// pointers are valid for the frame only.
class UiMesh {
public:
    void Clear() {
        Vertices.clear();
        Indices.clear();
        Segments.clear();
    }
    /// Later triangles use `texture` and `material` (null texture: untextured white).
    void SetTexture(const Texture* texture, const Material* material = nullptr) {
        m_texture = texture;
        m_material = material;
    }
    const Texture* CurrentTexture() const { return m_texture; }
    const Material* CurrentMaterial() const { return m_material; }

    std::uint32_t AddVertex(const glm::vec2& position, const glm::vec2& uv, const glm::vec4& color) {
        Vertices.push_back(UiVertex{position, uv, color});
        return static_cast<std::uint32_t>(Vertices.size() - 1);
    }
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        if (Segments.empty() || Segments.back().TextureUsed != m_texture ||
            Segments.back().MaterialUsed != m_material) {
            Segments.push_back(
                UiMeshSegment{m_texture, m_material, static_cast<std::uint32_t>(Indices.size()), 0});
        }
        Indices.push_back(a);
        Indices.push_back(b);
        Indices.push_back(c);
        Segments.back().IndexCount += 3;
    }
    /// Two triangles over four vertices given lower-left, upper-left, upper-right, lower-right.
    void AddQuad(std::uint32_t lowerLeft, std::uint32_t upperLeft, std::uint32_t upperRight,
                 std::uint32_t lowerRight) {
        AddTriangle(lowerLeft, upperLeft, upperRight);
        AddTriangle(upperRight, lowerRight, lowerLeft);
    }
    /// A quad from its lower-left and upper-right corners and their uvs.
    void AddRect(const glm::vec2& min, const glm::vec2& max, const glm::vec2& uvMin, const glm::vec2& uvMax,
                 const glm::vec4& color) {
        const std::uint32_t a = AddVertex(min, uvMin, color);
        const std::uint32_t b = AddVertex({min.x, max.y}, {uvMin.x, uvMax.y}, color);
        const std::uint32_t c = AddVertex(max, uvMax, color);
        const std::uint32_t d = AddVertex({max.x, min.y}, {uvMax.x, uvMin.y}, color);
        AddQuad(a, b, c, d);
    }

    std::vector<UiVertex> Vertices;
    std::vector<std::uint32_t> Indices;
    std::vector<UiMeshSegment> Segments;

private:
    const Texture* m_texture = nullptr;
    const Material* m_material = nullptr;
};

}  // namespace engine
