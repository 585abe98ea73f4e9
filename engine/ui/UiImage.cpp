/*
 * Turns a sprite or plain colour into triangles covering the element's rect. PopulateMesh sets the
 * texture and hands over to one of the shape builders, which fall back to the simple quad when
 * their own shape would add nothing. The builders work in fractions of the rect or sprite, counted
 * from the lower left, and SpriteUv alone converts these to texture coordinates, where rows run
 * from the top.
 */
#include "engine/ui/UiImage.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiMesh.h"

namespace engine {
namespace {

constexpr float Pi = 3.14159265358979f;

// Sprite pixels per canvas unit at a pixels-per-unit of 100.
float UnitsPerPixel(const Sprite& sprite) {
    // A sprite with 200 pixels per unit gives 0.5, so 64 pixels take 32 canvas units. Zero or less
    // counts as 100, which avoids a division by zero.
    return sprite.pixelsPerUnit > 0 ? 100.0f / sprite.pixelsPerUnit : 1.0f;
}

// Degrees with 0 pointing right and 90 up, the same convention as the atan2, cos and sin calls in
// AddRadial.
float StartAngle(UiImage::FillOrigin origin) {
    switch (origin) {
        case UiImage::FillOrigin::Bottom:
            return -90.0f;
        case UiImage::FillOrigin::Right:
            return 0.0f;
        case UiImage::FillOrigin::Top:
            return 90.0f;
        case UiImage::FillOrigin::Left:
            return 180.0f;
    }
    return -90.0f;
}

}  // namespace

UiImage& UiImage::SetFillAmount(float amount) {
    // AddFilled and AddRadial rely on this range: a radial sweep must not pass 360 degrees.
    m_fillAmount = std::clamp(amount, 0.0f, 1.0f);
    return *this;
}

float UiImage::PreferredWidth() const {
    if (!m_sprite) {
        return 0.0f;
    }
    // A sliced image asks only for its two borders, since the middle part can stretch or vanish.
    // PreferredHeight does the same with bottom and top.
    if (m_type == Type::Sliced) {
        return (m_sprite->border.x + m_sprite->border.z) * UnitsPerPixel(*m_sprite);
    }
    return m_sprite->rect.z * UnitsPerPixel(*m_sprite);
}

float UiImage::PreferredHeight() const {
    if (!m_sprite) {
        return 0.0f;
    }
    if (m_type == Type::Sliced) {
        return (m_sprite->border.y + m_sprite->border.w) * UnitsPerPixel(*m_sprite);
    }
    return m_sprite->rect.w * UnitsPerPixel(*m_sprite);
}

glm::vec2 UiImage::SpriteUv(const glm::vec2& t) const {
    // Without usable texture dimensions the division below has no valid divisor.
    if (!m_sprite || !m_sprite->texture || m_sprite->texture->Width() <= 0 ||
        m_sprite->texture->Height() <= 0) {
        return {t.x, 1.0f - t.y};  // the whole texture, rows from the top
    }
    const glm::vec2 textureSize(static_cast<float>(m_sprite->texture->Width()),
                                static_cast<float>(m_sprite->texture->Height()));
    // Holds x, y, width and height in pixels. For (10, 20, 30, 40) in a 100x100 texture, the
    // sprite's lower-left point is pixel (10, 60), giving (0.1, 0.6), and its upper right is (40,
    // 20), giving (0.4, 0.2).
    const glm::vec4& r = m_sprite->rect;
    // Pixel rows count from the top; sprite coordinates from the bottom.
    const glm::vec2 pixel(r.x + t.x * r.z, r.y + (1.0f - t.y) * r.w);
    return pixel / textureSize;
}

void UiImage::PopulateMesh(UiMesh& mesh) const {
    const UiRect rect = GetRectTransform().Rect();
    const glm::vec4 color = VertexColor();
    // Has to come before any triangle is added, because the mesh files each triangle under the
    // texture and material current at that moment.
    mesh.SetTexture(m_sprite && m_sprite->texture ? m_sprite->texture.get() : nullptr, GetMaterial().get());
    switch (m_type) {
        case Type::Simple:
            AddSimple(mesh, rect, color);
            break;
        case Type::Sliced:
            AddSliced(mesh, rect, color);
            break;
        case Type::Filled:
            AddFilled(mesh, rect, color);
            break;
    }
}

void UiImage::AddSimple(UiMesh& mesh, const UiRect& rect, const glm::vec4& color) const {
    mesh.AddRect(rect.Min(), rect.Max(), SpriteUv({0, 0}), SpriteUv({1, 1}), color);
}

void UiImage::AddSliced(UiMesh& mesh, const UiRect& rect, const glm::vec4& color) const {
    // Without borders the nine cells would collapse into one quad. The size tests also protect the
    // division by the sprite's width and height below.
    if (!m_sprite || m_sprite->border == glm::vec4(0.0f) || m_sprite->rect.z <= 0 || m_sprite->rect.w <= 0) {
        AddSimple(mesh, rect, color);
        return;
    }
    const float unit = UnitsPerPixel(*m_sprite);
    // Borders: left, bottom, right, top, in canvas units; shrunk together when the rect is too small.
    glm::vec4 b = m_sprite->border * unit;
    // Borders of 40 and 80 in a rect 60 wide give k = 0.5, so they become 20 and 40 and meet with
    // no middle left. The second test keeps a zero border sum from being a divisor.
    if (b.x + b.z > rect.Size.x && b.x + b.z > 0) {
        const float k = rect.Size.x / (b.x + b.z);
        b.x *= k;
        b.z *= k;
    }
    if (b.y + b.w > rect.Size.y && b.y + b.w > 0) {
        const float k = rect.Size.y / (b.y + b.w);
        b.y *= k;
        b.w *= k;
    }
    // Taken from the unshrunk border, so a squeezed border still shows all of its art. A 10 pixel
    // border on a sprite 100 wide is 0.1.
    const glm::vec4 t =
        m_sprite->border / glm::vec4(m_sprite->rect.z, m_sprite->rect.w, m_sprite->rect.z, m_sprite->rect.w);
    const float xs[4] = {rect.Min().x, rect.Min().x + b.x, rect.Max().x - b.z, rect.Max().x};
    const float ys[4] = {rect.Min().y, rect.Min().y + b.y, rect.Max().y - b.w, rect.Max().y};
    const float us[4] = {0.0f, t.x, 1.0f - t.z, 1.0f};
    const float vs[4] = {0.0f, t.y, 1.0f - t.w, 1.0f};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            // Skips cells with no area, such as a side without a border or a middle squeezed out
            // by the shrinking above.
            if (xs[x + 1] <= xs[x] || ys[y + 1] <= ys[y]) {
                continue;
            }
            mesh.AddRect({xs[x], ys[y]}, {xs[x + 1], ys[y + 1]}, SpriteUv({us[x], vs[y]}),
                         SpriteUv({us[x + 1], vs[y + 1]}), color);
        }
    }
}

void UiImage::AddFilled(UiMesh& mesh, const UiRect& rect, const glm::vec4& color) const {
    const float f = m_fillAmount;
    if (f <= 0.0f) {
        return;
    }
    if (m_fillMethod == FillMethod::Radial360) {
        AddRadial(mesh, rect, color);
        return;
    }
    // The same fractions cut both the rect and the sprite, so the image is cropped, not squashed.
    // An amount of 0.25 from the right gives t0.x = 0.75 and shows the right quarter.
    glm::vec2 t0(0.0f);
    glm::vec2 t1(1.0f);
    if (m_fillMethod == FillMethod::Horizontal) {
        // Any origin other than Right fills from the left, including the default Bottom. Vertical
        // fills likewise treat all but Top as Bottom.
        if (m_fillOrigin == FillOrigin::Right) {
            t0.x = 1.0f - f;
        } else {
            t1.x = f;
        }
    } else {
        if (m_fillOrigin == FillOrigin::Top) {
            t0.y = 1.0f - f;
        } else {
            t1.y = f;
        }
    }
    mesh.AddRect(rect.Position + t0 * rect.Size, rect.Position + t1 * rect.Size, SpriteUv(t0), SpriteUv(t1),
                 color);
}

void UiImage::AddRadial(UiMesh& mesh, const UiRect& rect, const glm::vec4& color) const {
    // A full sweep would start and end at the same boundary point, so one quad covers it with
    // fewer triangles.
    if (m_fillAmount >= 1.0f) {
        AddSimple(mesh, rect, color);
        return;
    }
    const glm::vec2 half = rect.Size * 0.5f;
    // The vertex lambda divides by the rect's size, so an empty rect has to stop here.
    if (half.x <= 0 || half.y <= 0) {
        return;
    }
    const glm::vec2 center = rect.Center();
    const float start = StartAngle(m_fillOrigin);
    // Angles grow anticlockwise, so a clockwise fill runs through them backwards.
    const float direction = m_fillClockwise ? -1.0f : 1.0f;
    const float sweep = m_fillAmount * 360.0f;

    // Angles (measured along the sweep from the start) at which the boundary turns a corner.
    std::vector<float> steps{0.0f};
    const glm::vec2 corners[4] = {{half.x, half.y}, {-half.x, half.y}, {-half.x, -half.y}, {half.x, -half.y}};
    for (const glm::vec2& c : corners) {
        const float angle = std::atan2(c.y, c.x) * 180.0f / Pi;
        // Distance from the start to this corner along the fill direction, brought into 0 to 360.
        // For a square filled clockwise from the bottom (-90), the lower-left corner at -135 gives
        // 45, and the upper-left one at 135 gives -225, which becomes 135. With an amount of 0.25
        // the sweep is 90, so only the first is kept.
        float delta = std::fmod(direction * (angle - start), 360.0f);
        if (delta < 0) {
            delta += 360.0f;
        }
        // Corners exactly at either end are left out, since the start and the sweep already supply
        // those points and a repeat would add a triangle without area.
        if (delta > 0.0f && delta < sweep) {
            steps.push_back(delta);
        }
    }
    // The corners are listed anticlockwise from the upper right, whatever the start, so they need
    // sorting into sweep order. The sweep itself is larger than every kept step and can go last.
    std::sort(steps.begin(), steps.end());
    steps.push_back(sweep);

    auto boundary = [&](float step) {
        const float a = (start + direction * step) * Pi / 180.0f;
        const glm::vec2 d(std::cos(a), std::sin(a));
        // Distance along the ray to the vertical edges, and below it to the horizontal ones; the
        // nearer is where the ray leaves the rect. A ray nearly parallel to an edge gets a huge
        // distance instead of a division by almost zero. With half (50, 30) and a ray to the
        // right, the result is 50.
        const float sx = std::abs(d.x) > 1e-6f ? half.x / std::abs(d.x) : 1e30f;
        const float sy = std::abs(d.y) > 1e-6f ? half.y / std::abs(d.y) : 1e30f;
        return center + d * std::min(sx, sy);
    };
    auto vertex = [&](const glm::vec2& p) {
        const glm::vec2 t = (p - rect.Position) / rect.Size;
        return mesh.AddVertex(p, SpriteUv(t), color);
    };
    // Builds a fan: every triangle shares the centre and reuses the previous boundary vertex, so
    // the steps have to be in order.
    const std::uint32_t c = vertex(center);
    std::uint32_t previous = vertex(boundary(steps.front()));
    for (size_t i = 1; i < steps.size(); ++i) {
        const std::uint32_t next = vertex(boundary(steps[i]));
        mesh.AddTriangle(c, previous, next);
        previous = next;
    }
}

}  // namespace engine
