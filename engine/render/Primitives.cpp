// The built-in primitive meshes.
#include "engine/render/Primitives.h"

#include <array>
#include <cmath>
#include <stdexcept>
#include <string>

#include <glm/gtc/constants.hpp>

namespace engine {
namespace {

// Generates the built-in shapes as meshes centred on the origin and maps shape types to names and
// back. Most shapes are described by a function from (u, v) to a position and normal, which the
// builder samples on a grid and joins with triangles; flat caps are added as discs, and the box
// and plane are made from single quads. Generators give outward normals and leave the winding to
// the builder, which turns each triangle to match them. Detail counts are checked before any
// sampling because the grid divides by them. Shared meshes are made on first request and kept for
// later callers.
constexpr float TwoPi = glm::two_pi<float>();

/// Builds a mesh vertex by vertex and orients each triangle so that it faces along its vertices'
/// normals, which keeps every generator below free of winding bookkeeping.
class MeshBuilder {
public:
    /// `uv` runs up the surface from (0, 0) at its bottom-left; stored with v from the top, as textures
    /// are addressed.
    std::uint32_t Add(const glm::vec3& position, const glm::vec3& normal, const glm::vec2& uv) {
        // The flip turns the bottom-left corner (0, 0) into the stored (0, 1).
        m_vertices.push_back({position, normal, {uv.x, 1.0f - uv.y}, glm::vec4(1.0f)});
        return static_cast<std::uint32_t>(m_vertices.size() - 1);
    }

    /// Adds the triangle facing outwards; a triangle of no area is left out.
    void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        const glm::vec3& pa = m_vertices[a].position;
        const glm::vec3 cross = glm::cross(m_vertices[b].position - pa, m_vertices[c].position - pa);
        // The cross product is twice the triangle's area long, and its square is compared, so
        // anything below a length of 1e-7 is dropped. The limit is absolute: a right triangle with
        // legs of 0.0003 units gives 9e-8 and is left out.
        if (glm::dot(cross, cross) < 1e-14f) {
            return;
        }
        // The sum needs no normalizing, as only the sign of the dot product is used. Taking all
        // three normals gives the facing of the whole triangle even on a coarse curved surface.
        const glm::vec3 normal = m_vertices[a].normal + m_vertices[b].normal + m_vertices[c].normal;
        m_indices.push_back(a);
        // Swapping the last two corners reverses the winding. Callers may therefore pass corners
        // in either direction, but their normals have to point outwards.
        if (glm::dot(cross, normal) >= 0.0f) {
            m_indices.push_back(b);
            m_indices.push_back(c);
        } else {
            m_indices.push_back(c);
            m_indices.push_back(b);
        }
    }

    void Quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
        // Corners go around the edge and the quad is split from `a` to `c`. Where two neighbouring
        // corners coincide, as at a cone's apex, one triangle has no area and the other still
        // fills the gap.
        Triangle(a, b, c);
        Triangle(a, c, d);
    }

    /// A grid of (columns + 1) x (rows + 1) vertices from `at(u, v)` with u, v in [0, 1]; quads between.
    template <class F>
    void Grid(int columns, int rows, F&& at) {
        // Indices are offset by the vertices already present, so grids and discs can be combined
        // in one mesh.
        const auto first = static_cast<std::uint32_t>(m_vertices.size());
        // Both loops include their upper end. On a closed shape the last column repeats the
        // positions of the first but has u = 1 instead of 0; sharing those vertices would squeeze
        // the whole texture backwards into the last strip.
        for (int r = 0; r <= rows; ++r) {
            for (int c = 0; c <= columns; ++c) {
                const glm::vec2 uv(static_cast<float>(c) / static_cast<float>(columns),
                                   static_cast<float>(r) / static_cast<float>(rows));
                // `at` has to return something that unpacks into position and normal in this
                // order, as `Surface` does.
                const auto [position, normal] = at(uv.x, uv.y);
                Add(position, normal, uv);
            }
        }
        const auto stride = static_cast<std::uint32_t>(columns + 1);
        for (std::uint32_t r = 0; r < static_cast<std::uint32_t>(rows); ++r) {
            for (std::uint32_t c = 0; c < static_cast<std::uint32_t>(columns); ++c) {
                const std::uint32_t i = first + r * stride + c;
                // With 4 columns the stride is 5, so row 1, column 2 starts at 7 and joins
                // vertices 7, 8, 13 and 12, counted from `first`.
                Quad(i, i + 1, i + stride + 1, i + stride);
            }
        }
    }

    /// A flat disc at height y facing `up` (+1) or down (-1).
    void Disc(float radius, float y, float up, int segments) {
        const glm::vec3 normal(0.0f, up, 0.0f);
        // The disc has vertices of its own, even where a side wall shares its rim, because the
        // flat normal differs from the wall's and the edge has to stay sharp.
        const std::uint32_t centre = Add({0.0f, y, 0.0f}, normal, {0.5f, 0.5f});
        const auto first = static_cast<std::uint32_t>(m_vertices.size());
        // The rim's first point is added again at the end, so `first + s + 1` is valid for the
        // last segment without wrapping around.
        for (int s = 0; s <= segments; ++s) {
            const float a = TwoPi * static_cast<float>(s) / static_cast<float>(segments);
            const glm::vec2 dir(std::cos(a), std::sin(a));
            // The texture's inscribed circle covers the disc: the rim point at angle 0 gets (1,
            // 0.5).
            Add({radius * dir.x, y, radius * dir.y}, normal, glm::vec2(0.5f) + 0.5f * dir);
        }
        for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(segments); ++s) {
            Triangle(centre, first + s, first + s + 1);
        }
    }

    Mesh Build(std::string name) {
        // Moves the arrays out of the builder, so this has to be the last call on it.
        return Mesh(std::move(m_vertices), std::move(m_indices), std::move(name));
    }

private:
    std::vector<MeshVertex> m_vertices;
    std::vector<std::uint32_t> m_indices;
};

// One sampled point of a shape. The member order matters, because `Grid` unpacks it by position.
struct Surface {
    glm::vec3 position;
    glm::vec3 normal;
};

// Rejects counts too low to enclose a shape, including the zero that `Grid` would divide by. Two
// segments for a sphere give "primitive segments must be at least 3, got 2".
void CheckDetail(int value, int least, const char* what) {
    if (value < least) {
        throw std::invalid_argument(std::string("primitive ") + what + " must be at least " +
                                    std::to_string(least) + ", got " + std::to_string(value));
    }
}

}  // namespace

std::string_view PrimitiveName(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Box:
            return "box";
        case PrimitiveType::Sphere:
            return "sphere";
        case PrimitiveType::Cylinder:
            return "cylinder";
        case PrimitiveType::Cone:
            return "cone";
        case PrimitiveType::Capsule:
            return "capsule";
        case PrimitiveType::Plane:
            return "plane";
        case PrimitiveType::Torus:
            return "torus";
    }
    // Reached for a value that none of the cases names.
    return "?";
}

std::optional<PrimitiveType> ParsePrimitiveType(std::string_view name) {
    // The names come from `PrimitiveName`, so the two directions cannot disagree, but a new type
    // has to be listed here as well or its name will not parse. The match is exact: "Box" is not
    // found.
    static constexpr std::array All{PrimitiveType::Box,  PrimitiveType::Sphere,  PrimitiveType::Cylinder,
                                    PrimitiveType::Cone, PrimitiveType::Capsule, PrimitiveType::Plane,
                                    PrimitiveType::Torus};
    for (PrimitiveType type : All) {
        if (PrimitiveName(type) == name) {
            return type;
        }
    }
    return std::nullopt;
}

Mesh CreatePrimitive(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Box:
            return CreateBox();
        case PrimitiveType::Sphere:
            return CreateSphere();
        case PrimitiveType::Cylinder:
            return CreateCylinder();
        case PrimitiveType::Cone:
            return CreateCone();
        case PrimitiveType::Capsule:
            return CreateCapsule();
        case PrimitiveType::Plane:
            return CreatePlane();
        case PrimitiveType::Torus:
            return CreateTorus();
    }
    throw std::invalid_argument("unknown primitive type");
}

std::shared_ptr<Mesh> SharedPrimitive(PrimitiveType type) {
    static std::array<std::shared_ptr<Mesh>, 7> cache;
    // The type's numeric value is the index, so the types have to be numbered 0 to 6 to fit the
    // seven slots; `at` throws `std::out_of_range` for any other value.
    auto& slot = cache.at(static_cast<std::size_t>(type));
    if (!slot) {
        slot = std::make_shared<Mesh>(CreatePrimitive(type));
    }
    // Callers receive the same mesh object, so a change made through one pointer shows up for all
    // of them. The cache's own pointer keeps it alive when they let go.
    return slot;
}

Mesh CreateBox(const glm::vec3& size) {
    // For each face: outward normal, and the directions that read as right and up when the face is
    // looked at from outside, so textures are not mirrored.
    struct Face {
        glm::vec3 normal, right, up;
    };
    static constexpr Face faces[] = {
        {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}}, {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}},
        {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},  {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
        {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},  {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
    };
    MeshBuilder b;
    const glm::vec3 half = size * 0.5f;
    for (const Face& f : faces) {
        const auto corner = [&](float u, float v) {
            // Maps u and v from 0..1 to -1..1 along the face's axes. For the face towards -z,
            // corner (0, 0) is (-1, -1, -1), which a unit box scales to -0.5 on each axis.
            const glm::vec3 p = f.normal + (2.0f * u - 1.0f) * f.right + (2.0f * v - 1.0f) * f.up;
            return b.Add(p * half, f.normal, {u, v});
        };
        // The compiler may run the four `corner` calls in any order, so vertex numbering can vary,
        // yet each returned index still belongs to its corner. Faces share no vertices, which
        // gives 24 and keeps the edges sharp.
        b.Quad(corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1));
    }
    return b.Build("box");
}

Mesh CreateSphere(float radius, int segments, int rings) {
    CheckDetail(segments, 3, "segments");
    // One ring would have nothing but the two poles and no surface between them.
    CheckDetail(rings, 2, "rings");
    MeshBuilder b;
    b.Grid(segments, rings, [&](float u, float v) {
        const float theta = glm::pi<float>() * (1.0f - v);  // v = 0 at the bottom pole
        const float phi = TwoPi * u;
        // At a pole the sine vanishes and a whole row of vertices meets in one point, each with
        // its own u; `Triangle` leaves out what collapses there.
        const glm::vec3 n(std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi));
        return Surface{n * radius, n};
    });
    return b.Build("sphere");
}

Mesh CreateCylinder(float radius, float height, int segments) {
    CheckDetail(segments, 3, "segments");
    MeshBuilder b;
    const float half = height * 0.5f;
    // One row is enough, as the wall is straight from bottom to top. With 16 segments it has 34
    // vertices and each cap adds 18.
    b.Grid(segments, 1, [&](float u, float v) {
        const float phi = TwoPi * u;
        const glm::vec3 n(std::cos(phi), 0.0f, std::sin(phi));
        return Surface{glm::vec3(n.x * radius, -half + v * height, n.z * radius), n};
    });
    b.Disc(radius, half, 1.0f, segments);
    b.Disc(radius, -half, -1.0f, segments);
    return b.Build("cylinder");
}

Mesh CreateCone(float radius, float height, int segments) {
    CheckDetail(segments, 3, "segments");
    MeshBuilder b;
    const float half = height * 0.5f;
    // The side's normal leans up by the slope; the apex gets one vertex per segment so it stays smooth.
    b.Grid(segments, 1, [&](float u, float v) {
        const float phi = TwoPi * u;
        // Perpendicular to the slope: with radius 1 and height 2 the side runs inwards 1 for 2 up,
        // and the normal leans 2 outwards for 1 up.
        const glm::vec3 n = glm::normalize(glm::vec3(std::cos(phi) * height, radius, std::sin(phi) * height));
        const float r = radius * (1.0f - v);
        return Surface{glm::vec3(std::cos(phi) * r, -half + v * height, std::sin(phi) * r), n};
    });
    b.Disc(radius, -half, -1.0f, segments);
    return b.Build("cone");
}

Mesh CreateCapsule(float radius, float height, int segments, int rings) {
    CheckDetail(segments, 3, "segments");
    CheckDetail(rings, 1, "rings");
    // `height` includes both round ends: height 2 with radius 0.5 leaves 1 for the straight part.
    // Below twice the radius the straight part is 0 and the result is a sphere, taller than the
    // height asked for.
    const float straight = std::max(0.0f, height - 2.0f * radius);
    MeshBuilder b;
    // Rows: `rings` rows over the lower half sphere, one for the straight part, `rings` over the upper.
    const int rows = 2 * rings + 1;
    b.Grid(segments, rows, [&](float u, float v) {
        const float phi = TwoPi * u;
        // Recovers the row number from v; rounding is needed because the division and
        // multiplication may land just below a whole number, which a plain cast would cut to the
        // row before.
        const int row = static_cast<int>(std::lround(v * static_cast<float>(rows)));
        float theta;  // from the bottom pole (0) to the top pole (pi)
        float offset;
        // Rows `rings` and `rings + 1` both lie on the equator, one at each end of the straight
        // part. With 2 rings, rows 0 to 2 are at 0, 45 and 90 degrees and rows 3 to 5 at 90, 135
        // and 180.
        if (row <= rings) {
            theta = 0.5f * glm::pi<float>() * static_cast<float>(row) / static_cast<float>(rings);
            offset = -straight * 0.5f;
        } else {
            theta = 0.5f * glm::pi<float>() *
                    (1.0f + static_cast<float>(row - rings - 1) / static_cast<float>(rings));
            offset = straight * 0.5f;
        }
        const glm::vec3 n(std::sin(theta) * std::cos(phi), -std::cos(theta), std::sin(theta) * std::sin(phi));
        return Surface{n * radius + glm::vec3(0.0f, offset, 0.0f), n};
    });
    return b.Build("capsule");
}

Mesh CreatePlane(const glm::vec2& size) {
    MeshBuilder b;
    const glm::vec3 up(0.0f, 1.0f, 0.0f);
    const auto corner = [&](float u, float v) {
        // The second size component runs along z: a 10 x 4 plane has its (1, 1) corner at (5, 0,
        // 2).
        return b.Add({(u - 0.5f) * size.x, 0.0f, (v - 0.5f) * size.y}, up, {u, v});
    };
    b.Quad(corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1));
    return b.Build("plane");
}

Mesh CreateTorus(float majorRadius, float minorRadius, int segments, int sides) {
    CheckDetail(segments, 3, "segments");
    CheckDetail(sides, 3, "sides");
    MeshBuilder b;
    b.Grid(segments, sides, [&](float u, float v) {
        const float phi = TwoPi * u;
        const float theta = TwoPi * v;
        const glm::vec3 around(std::cos(phi), 0.0f, std::sin(phi));
        const glm::vec3 n = around * std::cos(theta) + glm::vec3(0.0f, std::sin(theta), 0.0f);
        // `majorRadius` reaches the middle of the tube and `minorRadius` is the tube's own, so 1
        // and 0.25 span 0.75 to 1.25 from the axis. The grid closes in both directions, so no caps
        // are needed.
        return Surface{around * majorRadius + n * minorRadius, n};
    });
    return b.Build("torus");
}

}  // namespace engine
