// The built-in primitive meshes: box, sphere, cylinder, cone, capsule, plane and torus.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/render/Mesh.h"

namespace engine {

/// The built-in shapes. Each is centred on the origin and fits a unit box, except the capsule (two
/// units tall, like a standing figure): scale the transform for other sizes. A texture shows upright
/// on each face of a box and on a plane seen from above with +Z away from the viewer.
enum class PrimitiveType {
    /// 1 x 1 x 1.
    Box,
    /// Diameter 1.
    Sphere,
    /// Diameter 1, height 1 along Y, closed.
    Cylinder,
    /// Base of diameter 1 at y = -0.5, apex at y = +0.5, closed.
    Cone,
    /// Diameter 1, height 2 along Y (a one-unit cylinder between two half spheres).
    Capsule,
    /// 1 x 1 in the XZ plane, facing +Y, one-sided.
    Plane,
    /// Ring around Y: tube centre 0.4 from the axis, tube radius 0.1 (outer diameter 1).
    Torus,
};

/// "box", "sphere", "cylinder", "cone", "capsule", "plane", "torus".
std::string_view PrimitiveName(PrimitiveType type);
/// The type of a lower-case name, or nothing for an unknown one.
std::optional<PrimitiveType> ParsePrimitiveType(std::string_view name);

/// A new mesh of the shape, white, named after it.
Mesh CreatePrimitive(PrimitiveType type);
/// One shared mesh per shape for the life of the process, so a thousand boxes upload one mesh. Do not
/// edit it: copy it first (`std::make_shared<Mesh>(*shared)`).
std::shared_ptr<Mesh> SharedPrimitive(PrimitiveType type);

Mesh CreateBox(const glm::vec3& size = glm::vec3(1.0f));
Mesh CreateSphere(float radius = 0.5f, int segments = 24, int rings = 16);
Mesh CreateCylinder(float radius = 0.5f, float height = 1.0f, int segments = 24);
Mesh CreateCone(float radius = 0.5f, float height = 1.0f, int segments = 24);
Mesh CreateCapsule(float radius = 0.5f, float height = 2.0f, int segments = 24, int rings = 8);
Mesh CreatePlane(const glm::vec2& size = glm::vec2(1.0f));
Mesh CreateTorus(float majorRadius = 0.4f, float minorRadius = 0.1f, int segments = 32, int sides = 12);

}  // namespace engine
