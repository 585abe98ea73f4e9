// One big currency icon with a "+{0}" label that flies to the currency's HUD counter and credits it.
#pragma once

#include <cstdint>
#include <functional>

#include <glm/glm.hpp>

#include "engine/base/Object.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "framework/Animators/MoveAnimator.h"
#include "framework/UI/UIPanel.h"
#include "game/GameResources/CurrencyType.h"
#include "game/UI/Resources/IHasResources.h"

namespace Corvane {
class UIController;
}

namespace Quellar::Scripts {

class GameResourcesConfig;
class GameResourcesController;

/// With a HUD counter for the currency the reward is credited at once, the counter is held while the
/// icon flies to it (the move animator's show) and let go when it lands; then the callback runs and
/// the panel hides without animation. Without one the reward is credited and the callback runs at
/// once. A panel removed before its icon lands lets the counter go.
class BigResourcePanel : public Corvane::UIPanel {
public:
    using Callback = std::function<void()>;

    void InjectDependencies(engine::Container& container) override;
    void OnCreated() override;
    void OnDestroyed() override;

    /// Puts the icon at the canvas point `position`, shows it and makes it the flight's start.
    void SetStartPosition(const glm::vec3& position);
    /// Flies `reward` of `type` to its counter (see the class), then calls `callback`.
    void AutoEmit(CurrencyType type, std::int32_t reward, Callback callback);

    /// Holds `scroller` and credits the reward.
    void EmitToScroller(const ScrollerHandle& scroller, CurrencyType type, std::int32_t reward);
    /// Shows the currency's sprite and "+reward", credits the reward and calls `callback`.
    void Emit(CurrencyType type, std::int32_t reward, const Callback& callback);
    /// Flies the icon to `target`; on landing lets the counter go, calls `callback` and hides the panel.
    void Move(const glm::vec3& target, Callback callback);
    void SetSprite(CurrencyType type);
    void UpdateRewardText(std::int32_t reward);

    engine::UiImage* Image() const { return m_image.Get(); }
    engine::Text* AmountText() const { return m_amountText.Get(); }
    bool IsHoldingCounter() const { return m_holding; }

    template <class V>
    void VisitFields(V& v) {
        Corvane::UIPanel::VisitFields(v);
        v("m_image", m_image);
        v("m_moveAnimator", m_moveAnimator);
        v("m_additionalAnimator", m_additionalAnimator);
        v("m_amountText", m_amountText);
    }

private:
    void Release();
    void Close();

    engine::Ref<engine::UiImage> m_image;
    engine::Ref<Corvane::MoveAnimator> m_moveAnimator;
    engine::Ref<Corvane::AnimatorElement> m_additionalAnimator;
    engine::Ref<engine::Text> m_amountText;
    engine::Ref<Corvane::UIController> m_uiController;
    engine::Ref<GameResourcesController> m_gameResources;
    engine::Ref<const GameResourcesConfig> m_resourcesConfig;
    ScrollerHandle m_valueScroller;
    bool m_holding = false;
};

}  // namespace Quellar::Scripts
