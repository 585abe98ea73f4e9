// A UI graphic that shows a sprite (or a plain colour): simple, nine-sliced or filled.
#pragma once

#include <optional>
#include <string>

#include "engine/render/Texture.h"
#include "engine/ui/UiAssets.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"

namespace engine {

/// Draws its sprite stretched over its rect, tinted by its colour; without a sprite, a plain rectangle
/// of its colour.
///
/// Texture coordinates: (0, 0) is the first pixel of the image's first (top) row and (1, 1) the last
/// pixel of its last row, so a renderer that uploads `Image::rgba` as it is samples the right pixels.
class UiImage : public Graphic, public ILayoutElement {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    /// Where filling starts: Left or Right for horizontal fills, Bottom or Top for vertical ones, any of
    /// the four (the middle of that edge) for radial fills.
    enum class FillOrigin { Bottom, Right, Top, Left };

    const std::optional<Sprite>& GetSprite() const { return m_sprite; }
    UiImage& SetSprite(Sprite sprite) {
        m_sprite = std::move(sprite);
        return *this;
    }
    UiImage& ClearSprite() {
        m_sprite.reset();
        return *this;
    }

    Type GetType() const { return m_type; }
    UiImage& SetType(Type type) {
        m_type = type;
        return *this;
    }
    FillMethod GetFillMethod() const { return m_fillMethod; }
    UiImage& SetFillMethod(FillMethod method) {
        m_fillMethod = method;
        return *this;
    }
    FillOrigin GetFillOrigin() const { return m_fillOrigin; }
    UiImage& SetFillOrigin(FillOrigin origin) {
        m_fillOrigin = origin;
        return *this;
    }
    /// Radial fills only: clockwise from the origin, or anticlockwise.
    bool FillClockwise() const { return m_fillClockwise; }
    UiImage& SetFillClockwise(bool clockwise) {
        m_fillClockwise = clockwise;
        return *this;
    }
    /// Fraction shown by a filled image, 0 to 1 (clamped).
    float FillAmount() const { return m_fillAmount; }
    UiImage& SetFillAmount(float amount);

    /// The sprite's size in canvas units (100 sprite pixels per unit of its pixels-per-unit).
    float PreferredWidth() const override;
    float PreferredHeight() const override;

    /// Maps a point of the sprite, (0, 0) lower-left to (1, 1) upper-right, to texture coordinates.
    glm::vec2 SpriteUv(const glm::vec2& t) const;

    /// Authored fields. `m_sprite` is the address of a sprite or of a sprite sheet; `m_spriteName` picks
    /// the sheet's sprite (see `UiSpriteField`).
    template <class V>
    void VisitFields(V& v) {
        Graphic::VisitFields(v);
        v("m_sprite", m_spriteField);
        v("m_spriteName", m_spriteName);
        v("m_type", m_type);
        v("m_fillMethod", m_fillMethod);
        v("m_fillOrigin", m_fillOrigin);
        v("m_fillAmount", m_fillAmount);
        v("m_fillClockwise", m_fillClockwise);
    }
    /// An authored fill amount is clamped as `SetFillAmount` clamps it.
    void OnFieldsRead() { SetFillAmount(m_fillAmount); }

protected:
    void PopulateMesh(UiMesh& mesh) const override;

private:
    void AddSimple(UiMesh& mesh, const UiRect& rect, const glm::vec4& color) const;
    void AddSliced(UiMesh& mesh, const UiRect& rect, const glm::vec4& color) const;
    void AddFilled(UiMesh& mesh, const UiRect& rect, const glm::vec4& color) const;
    void AddRadial(UiMesh& mesh, const UiRect& rect, const glm::vec4& color) const;

    std::optional<Sprite> m_sprite;
    Type m_type = Type::Simple;
    FillMethod m_fillMethod = FillMethod::Radial360;
    FillOrigin m_fillOrigin = FillOrigin::Bottom;
    bool m_fillClockwise = true;
    float m_fillAmount = 1.0f;
    // Authored: which sprite the content names; binding it fills `m_sprite`.
    std::string m_spriteName;
    UiSpriteField m_spriteField{m_sprite, m_spriteName};
};
QUELLAR_ENUM_NAMES(UiImage::Type, Simple, Sliced, Filled)
QUELLAR_ENUM_NAMES(UiImage::FillMethod, Horizontal, Vertical, Radial360)
QUELLAR_ENUM_NAMES(UiImage::FillOrigin, Bottom, Right, Top, Left)

}  // namespace engine
