// The beam cone.
#include "engine/render/LightBeam.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

namespace engine {
namespace {

// Builds the beam's cone as a mesh coloured by a gradient along its length. The setters only store
// values and mark the mesh dirty; `GetMesh` rebuilds it on the next request, so several changes in
// a row cost one rebuild. The material is not part of the mesh, so changing it leaves the cache
// alone.
constexpr int Segments = 32;
constexpr int LengthSteps = 8;
constexpr float KeyStep = 1e-3f;

}  // namespace

LightBeam::LightBeam() : m_gradient({{glm::vec4(1.0f), 0.0f}}, {{0.6f, 0.0f}, {0.0f, 1.0f}}) {
    m_mesh.SetName("beam");
}

LightBeam& LightBeam::SetGradient(Gradient gradient) {
    m_gradient = std::move(gradient);
    m_dirty = true;
    return *this;
}

LightBeam& LightBeam::SetSpotAngle(float degrees) {
    const float clamped = std::clamp(degrees, 0.0f, 179.0f);
    // Setting the same angle again keeps the cached mesh. The 179 degree limit keeps the half
    // angle below 90, where the tangent has no bound.
    if (clamped != m_spotAngle) {
        m_spotAngle = clamped;
        m_dirty = true;
    }
    return *this;
}

LightBeam& LightBeam::SetFallOffEnd(float units) {
    const float clamped = std::max(units, 0.0f);
    if (clamped != m_fallOffEnd) {
        m_fallOffEnd = clamped;
        m_dirty = true;
    }
    return *this;
}

LightBeam& LightBeam::SetSharedMaterial(std::shared_ptr<Material> material) {
    m_material = std::move(material);
    return *this;
}

const Mesh& LightBeam::GetMesh() const {
    if (m_dirty) {
        Rebuild();
    }
    return m_mesh;
}

void LightBeam::Rebuild() const {
    m_dirty = false;
    // Rings at even steps and at every key and just after it, so the gradient shows as its keys say,
    // steps of a fixed gradient included.
    std::vector<float> times;
    for (int i = 0; i <= LengthSteps; ++i) {
        times.push_back(static_cast<float>(i) / LengthSteps);
    }
    const auto addKey = [&](float time) {
        // The second ring sits 0.001 past the key, so a jump in colour at 0.5 spans only 0.5 to
        // 0.501. Times at or beyond the ends are dropped, as the even steps already include 0 and
        // 1.
        for (float t : {time, time + KeyStep}) {
            if (t > 0.0f && t < 1.0f) {
                times.push_back(t);
            }
        }
    };
    for (const GradientColorKey& key : m_gradient.ColorKeys()) {
        addKey(key.Time);
    }
    for (const GradientAlphaKey& key : m_gradient.AlphaKeys()) {
        addKey(key.Time);
    }
    std::sort(times.begin(), times.end());
    // `std::unique` removes only neighbouring equals, so the sort must come first. Keys may repeat
    // an even step or each other, which would give rings of zero length.
    times.erase(std::unique(times.begin(), times.end()), times.end());

    // The spot angle is the full opening, hence the half: 30 degrees over 3 units gives 3 *
    // tan(15°), a radius of about 0.80.
    const float endRadius = m_fallOffEnd * std::tan(glm::radians(m_spotAngle) * 0.5f);
    // The side leans out by the half angle, so its outward normal leans back toward the apex.
    const float slope = m_fallOffEnd > 0.0f ? endRadius / m_fallOffEnd : 0.0f;
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
    for (float t : times) {
        const glm::vec4 color = m_gradient.Evaluate(t);
        // The last vertex repeats the first one's position so that the texture coordinate can
        // reach 1 there instead of wrapping back to 0.
        for (int s = 0; s <= Segments; ++s) {
            const float a = glm::two_pi<float>() * static_cast<float>(s) / Segments;
            const glm::vec2 dir(std::cos(a), std::sin(a));
            const glm::vec3 position(dir * (endRadius * t), m_fallOffEnd * t);
            const glm::vec3 normal = glm::normalize(glm::vec3(dir, -slope));
            vertices.push_back({position, normal, {static_cast<float>(s) / Segments, t}, color});
        }
    }
    const std::uint32_t stride = Segments + 1;
    for (std::uint32_t ring = 0; ring + 1 < times.size(); ++ring) {
        for (std::uint32_t s = 0; s < Segments; ++s) {
            // Each ring has 33 vertices, so ring 1, segment 2 starts at 35 and gives triangles 35,
            // 36, 68 and 36, 69, 68.
            const std::uint32_t i = ring * stride + s;
            // Outward: cross(around, along +Z) points away from the axis.
            for (std::uint32_t k : {i, i + 1, i + stride, i + 1, i + stride + 1, i + stride}) {
                indices.push_back(k);
            }
        }
    }
    m_mesh.Set(std::move(vertices), std::move(indices));
}

void LightBeam::OnEnabled() {
    RenderLists::Enter(*this);
}

void LightBeam::OnDisabled() {
    RenderLists::Leave(*this);
}

}  // namespace engine
