/*
 * Runs a clock through a sweep and then a pause, and during the sweep adds a slanted band to the
 * graphic's mesh. Play and Stop reset the clock, OnUpdate advances it, and ModifyMesh turns it
 * into a position and clips the band to the rect. The band is drawn while the clock is below
 * m_duration; from there to the end of m_interval nothing is added.
 */
#include "engine/ui/ShineEffect.h"

#include <cmath>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiMesh.h"

namespace engine {
namespace {

// Keeps the part of a convex polygon on the inner side of the vertical line x = edge.
std::vector<glm::vec2> ClipX(const std::vector<glm::vec2>& polygon, float edge, bool keepAbove) {
    std::vector<glm::vec2> out;
    const auto inside = [&](const glm::vec2& p) { return keepAbove ? p.x >= edge : p.x <= edge; };
    for (size_t i = 0; i < polygon.size(); ++i) {
        const glm::vec2& a = polygon[i];
        const glm::vec2& b = polygon[(i + 1) % polygon.size()];
        if (inside(a)) {
            out.push_back(a);
        }
        // The side from a to b crosses the line here, so b.x - a.x is not zero.
        if (inside(a) != inside(b)) {
            const float t = (edge - a.x) / (b.x - a.x);
            out.push_back(a + (b - a) * t);
        }
    }
    return out;
}

}  // namespace

void ShineEffect::Play() {
    m_playing = true;
    m_time = 0.0f;
}

void ShineEffect::Stop() {
    m_playing = false;
    m_time = 0.0f;
}

float ShineEffect::Progress() const {
    return m_playing && m_time < m_duration ? m_time / m_duration : 0.0f;
}

void ShineEffect::OnUpdate() {
    if (!m_playing) {
        return;
    }
    m_time += GetScene().GetTime().UnscaledDeltaTime();
    if (m_time >= m_duration + m_interval) {
        if (m_loop) {
            // Keeps the overshoot so the rhythm does not drift: with 1 second each, 2.03 becomes
            // 0.03.
            m_time = std::fmod(m_time, m_duration + m_interval);
        } else {
            m_playing = false;
        }
    }
}

void ShineEffect::ModifyMesh(UiMesh& mesh, const Graphic& graphic) {
    if (!m_playing || m_time >= m_duration) {
        return;
    }
    const UiRect rect = graphic.GetRectTransform().Rect();
    if (rect.Size.x <= 0 || rect.Size.y <= 0) {
        return;
    }
    const float halfWidth = rect.Size.x * m_width * 0.5f;
    const float slant = std::tan(m_angle * 3.14159265f / 180.0f) * rect.Size.y * 0.5f;
    const float reach = halfWidth + std::abs(slant);
    // Starts and ends with the whole band outside the rect. For a rect from 0 to 200 and 100 high
    // at the default width and angle, halfWidth is 25, slant about 18.2 and reach 43.2, so center
    // runs from -43.2 to 243.2.
    const float center = rect.Min().x - reach + (m_time / m_duration) * (rect.Size.x + 2 * reach);
    std::vector<glm::vec2> band = {{center - halfWidth - slant, rect.Min().y},
                                   {center + halfWidth - slant, rect.Min().y},
                                   {center + halfWidth + slant, rect.Max().y},
                                   {center - halfWidth + slant, rect.Max().y}};
    band = ClipX(ClipX(band, rect.Min().x, true), rect.Max().x, false);
    if (band.size() < 3) {
        return;
    }
    const glm::vec4 color(glm::vec3(m_color), m_color.w * graphic.VertexColor().w);
    const Texture* texture = mesh.CurrentTexture();
    const Material* material = mesh.CurrentMaterial();
    mesh.SetTexture(nullptr, material);
    const std::uint32_t first = mesh.AddVertex(band[0], {0, 0}, color);
    // A fan from the first corner fills the clipped shape, which stays convex: five corners give
    // three triangles.
    for (size_t i = 1; i + 1 < band.size(); ++i) {
        const std::uint32_t b = mesh.AddVertex(band[i], {0, 0}, color);
        const std::uint32_t c = mesh.AddVertex(band[i + 1], {0, 0}, color);
        mesh.AddTriangle(first, b, c);
    }
    // Puts the former texture back for geometry added after the band.
    mesh.SetTexture(texture, material);
}

}  // namespace engine
