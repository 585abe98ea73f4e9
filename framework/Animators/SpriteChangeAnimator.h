// Swaps an image's sprite between a shown and a hidden sprite.
#pragma once

#include <optional>
#include <string>

#include "engine/render/Texture.h"
#include "engine/ui/UiAssets.h"
#include "engine/ui/UiImage.h"
#include "framework/Animators/AnimatorElement.h"

namespace Corvane {

/// Show sets `m_activeSprite` and `Showed`, hide `m_unactiveSprite` and `Hidden`, each then reporting; the
/// delays are ignored and the immediate operations do the same. Sprites are authored as an image's are: an
/// address, with the sheet's sprite name beside it (`m_activeSpriteName`).
class SpriteChangeAnimator : public AnimatorElement {
public:
    AnimatorContext Context() const override { return m_context; }
    AnimatorElement& Show(Action callback, float showDelay) override;
    AnimatorElement& Hide(Action callback, float hideDelay) override;
    AnimatorElement& ShowImmediately(Action callback) override { return Show(std::move(callback), 0.0f); }
    AnimatorElement& HideImmediately(Action callback) override { return Hide(std::move(callback), 0.0f); }

    void SetImage(engine::UiImage& image) { m_image = engine::Ref<engine::UiImage>(image); }
    void SetSprites(std::optional<engine::Sprite> active, std::optional<engine::Sprite> unactive) {
        m_activeSprite = std::move(active);
        m_unactiveSprite = std::move(unactive);
    }

    template <class V>
    void VisitFields(V& v) {
        v("m_image", m_image);
        v("m_activeSprite", m_activeSpriteField);
        v("m_activeSpriteName", m_activeSpriteName);
        v("m_unactiveSprite", m_unactiveSpriteField);
        v("m_unactiveSpriteName", m_unactiveSpriteName);
    }

private:
    void Apply(const std::optional<engine::Sprite>& sprite);

    engine::Ref<engine::UiImage> m_image;
    std::optional<engine::Sprite> m_activeSprite;
    std::optional<engine::Sprite> m_unactiveSprite;
    AnimatorContext m_context = AnimatorContext::Default();
    std::string m_activeSpriteName;
    std::string m_unactiveSpriteName;
    engine::UiSpriteField m_activeSpriteField{m_activeSprite, m_activeSpriteName};
    engine::UiSpriteField m_unactiveSpriteField{m_unactiveSprite, m_unactiveSpriteName};
};

}  // namespace Corvane
