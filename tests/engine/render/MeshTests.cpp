// Built-in primitives, mesh composition and mesh checks.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Mesh.h"
#include "engine/render/Primitives.h"

namespace engine {
namespace {

/// Every triangle of area must face the way its vertices' normals point.
void ExpectOutwardWinding(const Mesh& mesh) {
    const auto& v = mesh.Vertices();
    const auto& idx = mesh.Indices();
    // Counted and checked once, so a badly wound mesh gives one failure with its name instead of
    // one per triangle.
    int facingIn = 0;
    // The index values are used without a range check, so the mesh should have passed Problem()
    // before it comes here.
    for (std::size_t i = 0; i + 2 < idx.size(); i += 3) {
        const MeshVertex& a = v[idx[i]];
        const MeshVertex& b = v[idx[i + 1]];
        const MeshVertex& c = v[idx[i + 2]];
        const glm::vec3 cross = glm::cross(b.position - a.position, c.position - a.position);
        // The cross product's length is twice the triangle's area. Near zero it has no dependable
        // direction, so the sign test below would only measure rounding.
        if (glm::length(cross) < 1e-7f) {
            continue;
        }
        // Only the sign matters, so the three normals are summed without averaging. A sum at right
        // angles to the face gives zero and counts as facing in.
        if (glm::dot(cross, a.normal + b.normal + c.normal) <= 0.0f) {
            ++facingIn;
        }
    }
    EXPECT_EQ(facingIn, 0) << mesh.Name();
}

TEST(Primitives, EachShapeIsWellFormedFacesOutAndHasItsDocumentedSize) {
    struct Case {
        PrimitiveType type;
        glm::vec3 size;
    };
    const Case cases[] = {
        {PrimitiveType::Box, {1, 1, 1}},      {PrimitiveType::Sphere, {1, 1, 1}},
        {PrimitiveType::Cylinder, {1, 1, 1}}, {PrimitiveType::Cone, {1, 1, 1}},
        {PrimitiveType::Capsule, {1, 2, 1}},  {PrimitiveType::Plane, {1, 0, 1}},
        {PrimitiveType::Torus, {1, 0.2f, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(PrimitiveName(c.type)));
        const Mesh mesh = CreatePrimitive(c.type);
        EXPECT_EQ(mesh.Name(), PrimitiveName(c.type));
        // At least two triangles, so an empty mesh cannot slip through the loops below with
        // nothing to check.
        EXPECT_GE(mesh.Indices().size(), 6u);
        EXPECT_EQ(mesh.Problem(), "");
        const Bounds b = mesh.ComputeBounds();
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(b.Size()[axis], c.size[axis], 0.02f) << "axis " << axis;
            EXPECT_NEAR(b.Center()[axis], 0.0f, 0.02f) << "axis " << axis;
        }
        for (const MeshVertex& v : mesh.Vertices()) {
            ASSERT_NEAR(glm::length(v.normal), 1.0f, 1e-4f);
        }
        ExpectOutwardWinding(mesh);
        EXPECT_EQ(ParsePrimitiveType(PrimitiveName(c.type)), c.type);
    }
    EXPECT_EQ(ParsePrimitiveType("cube"), std::nullopt);
}

TEST(Primitives, SharedMeshIsOnePerShape) {
    EXPECT_EQ(SharedPrimitive(PrimitiveType::Box).get(), SharedPrimitive(PrimitiveType::Box).get());
    EXPECT_NE(SharedPrimitive(PrimitiveType::Box).get(), SharedPrimitive(PrimitiveType::Sphere).get());
}

TEST(Mesh, AppendMovesTintsAndKeepsTrianglesFacingOutUnderMirroring) {
    const Mesh box = CreateBox();
    Mesh combined;
    combined.Append(box, glm::translate(glm::mat4(1.0f), {5, 0, 0}), {1, 0, 0, 1});
    // A scale of -1 along one axis mirrors the box, which reverses the winding of its triangles.
    // Append has to turn them back, or the last check would count them as facing in.
    combined.Append(box, glm::scale(glm::mat4(1.0f), {-1, 2, 1}), {0, 1, 0, 1});
    EXPECT_EQ(combined.Vertices().size(), box.Vertices().size() * 2);
    EXPECT_EQ(combined.Problem(), "");
    EXPECT_EQ(combined.Vertices().front().color, glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(combined.Vertices().back().color, glm::vec4(0, 1, 0, 1));
    const Bounds b = combined.ComputeBounds();
    // The unit box moved by 5 ends at 5 + 0.5 = 5.5 in x; the other one, scaled by 2, ends at 0.5
    // * 2 = 1 in y.
    EXPECT_NEAR(b.max.x, 5.5f, 1e-5f);
    EXPECT_NEAR(b.max.y, 1.0f, 1e-5f);
    ExpectOutwardWinding(combined);
}

TEST(Mesh, ProblemNamesBadIndicesAndEditsMoveTheVersion) {
    Mesh mesh({{}, {}, {}}, {0, 1, 2}, "tri");
    EXPECT_EQ(mesh.Problem(), "");
    const std::uint64_t version = mesh.Version();
    // Three vertices allow indices 0 to 2, so 3 is the first value out of range.
    mesh.EditIndices()[2] = 3;
    EXPECT_GT(mesh.Version(), version);
    EXPECT_NE(mesh.Problem().find("mesh 'tri' index 2 is 3"), std::string::npos) << mesh.Problem();
    // This removes the bad index and leaves two, so the count is now the only problem.
    mesh.EditIndices().pop_back();
    EXPECT_NE(mesh.Problem().find("not a multiple of three"), std::string::npos);

    const Mesh copy = CreateBox();
    EXPECT_NE(Mesh(copy).Id(), copy.Id());
}

TEST(Mesh, SubMeshForMaterialIndex) {
    Mesh mesh = CreateBox();
    EXPECT_EQ(mesh.SubMeshFor(3).indexCount, 36u);  // no sub-meshes: every material draws it all
    mesh.SetSubMeshes({{0, 12}, {12, 24}});
    EXPECT_EQ(mesh.SubMeshFor(1).firstIndex, 12u);
    EXPECT_EQ(mesh.SubMeshFor(1).indexCount, 24u);
    // Once a mesh has sub-meshes, a material past the last one draws nothing instead of the whole
    // mesh.
    EXPECT_EQ(mesh.SubMeshFor(2).indexCount, 0u);
    // 30 + 12 = 42 runs past the box's 36 indices.
    mesh.SetSubMeshes({{30, 12}});
    EXPECT_NE(mesh.Problem().find("sub-mesh 0"), std::string::npos);
}

}  // namespace
}  // namespace engine
