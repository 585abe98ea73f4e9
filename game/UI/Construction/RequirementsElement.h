// One needed currency of the pay-in panel: what is still missing and the button that pays it.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "engine/base/Object.h"
#include "engine/core/Component.h"
#include "engine/reactive/Event.h"
#include "engine/render/Texture.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiAssets.h"
#include "engine/ui/UiImage.h"
#include "framework/Animators/AnimatorElement.h"
#include "game/Construction/ConstructionModel.h"
#include "game/GameResources/CurrencyType.h"
#include "game/UI/Resources/BoundResource.h"
#include "game/UI/ValueScroller.h"

namespace Corvane {
class UIController;
}

namespace Quellar::Scripts {

class GameResourcesController;
class GameResourcesConfig;

/// Shows the remaining amount of one currency (a scrolling whole number, coloured by whether the player
/// holds enough) and pays on its button as much of it as the player owns. A tap with none of the
/// currency only shakes the element (not again until the shake has shown). Each payment lowers the
/// shared remaining amount, scrolls the number down, flies up to 5 particles from the HUD counter to the
/// element and raises `RequirementsChangedEvent`; the end of the scroll raises `OnScrollerCompleteEvent`.
class RequirementsElement : public engine::Component {
public:
    /// Follows the player's currency of `needed.Type` and the shared `remain` (only the type is read).
    void Initialize(const CurrencyWithAmount& needed, std::shared_ptr<RemainAmount> remain);
    /// Pays min(remaining, owned); bound to the button.
    void Pay();
    /// Shows the number or the done mark, the number's colour and the button's sprite.
    void CheckCount();

    /// The player owns at least the remaining amount.
    bool IsEnough() const;
    /// The player owns some of the currency.
    bool CanPaid() const;
    bool IsPaid() const { return Remaining() == 0; }
    std::int32_t Remaining() const { return remainAmount ? remainAmount->Value() : 0; }
    CurrencyType Type() const { return neededCurrency.Type; }
    const ValueScroller& Scroller() const { return valueScroller; }
    engine::Text* TextElement() const { return textElement.Get(); }
    engine::UiImage* DoneImage() const { return doneImage.Get(); }
    engine::Button* FixButton() const { return fixButton.Get(); }
    engine::UiImage* Icon() const { return iconImage.Get(); }
    bool CanShake() const { return m_canShake; }

    engine::Event<CurrencyType, std::int32_t>& RequirementsChangedEvent() { return m_requirementsChanged; }
    engine::Event<>& OnScrollerCompleteEvent() { return m_onScrollerComplete; }
    engine::Event<>& OnParticlesCompleteEvent() { return m_onParticlesComplete; }

    void InjectDependencies(engine::Container& container) override;

    template <class V>
    void VisitFields(V& v) {
        v("textElement", textElement);
        v("iconImage", iconImage);
        v("doneImage", doneImage);
        v("rectTransform", rectTransform);
        v("fixButton", fixButton);
        v("spriteActive", m_spriteActiveField);
        v("spriteActiveName", m_spriteActiveName);
        v("spriteInactive", m_spriteInactiveField);
        v("spriteInactiveName", m_spriteInactiveName);
        v("scaleAnimator", scaleAnimator);
        v("valueScroller", valueScroller);
        v("m_enoughColor", m_enoughColor);
        v("m_notEnoughColor", m_notEnoughColor);
        v("m_highlightColor", m_highlightColor);
        v("m_notEnoughAnimator", m_notEnoughAnimator);
    }

private:
    void Highlight();
    void KillHighlight();
    void ScrollerComplete();
    void FlyParticles(std::int32_t paid);
    Corvane::IGameResource<std::int32_t>* Resource() const { return gameResource.Get(); }

    engine::Ref<engine::Text> textElement;
    engine::Ref<engine::UiImage> iconImage;
    engine::Ref<engine::UiImage> doneImage;
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<engine::Button> fixButton;
    std::optional<engine::Sprite> spriteActive;
    std::optional<engine::Sprite> spriteInactive;
    std::string m_spriteActiveName;
    std::string m_spriteInactiveName;
    engine::UiSpriteField m_spriteActiveField{spriteActive, m_spriteActiveName};
    engine::UiSpriteField m_spriteInactiveField{spriteInactive, m_spriteInactiveName};
    engine::Ref<Corvane::AnimatorElement> scaleAnimator;
    ValueScroller valueScroller;
    glm::vec4 m_enoughColor{1.0f, 1.0f, 1.0f, 1.0f};
    glm::vec4 m_notEnoughColor{1.0f, 0.35f, 0.3f, 1.0f};
    glm::vec4 m_highlightColor{1.0f, 0.1f, 0.1f, 1.0f};
    engine::Ref<Corvane::AnimatorElement> m_notEnoughAnimator;

    engine::Ref<GameResourcesController> gameResourcesController;
    engine::Ref<GameResourcesConfig> gameResourcesConfig;
    engine::Ref<Corvane::UIController> uiController;

    CurrencyWithAmount neededCurrency;
    BoundResource<std::int32_t> gameResource;
    std::shared_ptr<RemainAmount> remainAmount;
    engine::Tween m_highlightTween;
    bool m_canShake = true;
    bool m_observing = false;
    engine::Event<CurrencyType, std::int32_t> m_requirementsChanged;
    engine::Event<> m_onScrollerComplete;
    engine::Event<> m_onParticlesComplete;
};

}  // namespace Quellar::Scripts
