// A price label: an amount of one currency with its icon.
#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Object.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "framework/Animators/SetAnimator.h"
#include "game/GameResources/CurrencyType.h"

namespace Quellar::Scripts {

class GameResourcesConfig;
class GameResourcesController;

/// Writes `m_amountMask` with {0} the amount and {1} the currency's inline-sprite index into `m_text`,
/// and shows the currency's sprite in `m_image` when there is one.
class CostElement : public Corvane::SetAnimator {
public:
    void InjectDependencies(engine::Container& container) override;
    void OnInjected() override;
    /// Stores the services; the injection method.
    void Initialize(GameResourcesController* controller, const GameResourcesConfig* config);

    /// Shows `cost`: its icon, and its amount through the mask. Throws `std::out_of_range` for a
    /// currency without settings.
    void UpdateInfo(const CurrencyWithAmount& cost);
    /// Writes the mask with `amount` and `spriteIndex`, and remembers the index.
    void UpdateAmount(std::int32_t amount, int spriteIndex);
    /// Writes the mask with `amount` and the index shown last.
    void UpdateAmount(std::int32_t amount);

    int SpriteIndex() const { return spriteIndex; }
    /// For labels built in code; content authors the fields.
    CostElement& SetDisplay(engine::Text* text, engine::UiImage* image, std::string mask) {
        m_text.Reset(text);
        m_image.Reset(image);
        m_amountMask = std::move(mask);
        return *this;
    }
    engine::Text* TextField() const { return m_text.Get(); }
    engine::UiImage* Image() const { return m_image.Get(); }

    template <class V>
    void VisitFields(V& v) {
        Corvane::SetAnimator::VisitFields(v);
        v("m_text", m_text);
        v("m_image", m_image);
        v("m_amountMask", m_amountMask);
    }

private:
    engine::Ref<engine::Text> m_text;
    engine::Ref<engine::UiImage> m_image;
    std::string m_amountMask = "{0}";
    engine::Ref<GameResourcesController> m_gameResourcesController;
    engine::Ref<const GameResourcesConfig> m_config;
    int spriteIndex = 0;
};

}  // namespace Quellar::Scripts
