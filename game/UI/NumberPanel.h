// A world "+{0}" pop-up that sends up one flying label per increase and sums them.
#pragma once

#include <cstdint>
#include <string>

#include "engine/assets/ObjectTemplate.h"
#include "engine/base/Object.h"
#include "engine/data/AssetRef.h"
#include "engine/ui/Text.h"
#include "framework/Animators/AnimatorElement.h"
#include "framework/UI/AbstractWorldPanel.h"

namespace engine {
class Container;
}

namespace Quellar::Scripts {

/// Each `Increase(n)` builds `m_amountTextPrefab` (a text with its own animated element on its root: a
/// UI element animator or an animator set) as
/// the panel's first child, showing `m_mask` with n, and plays its show; when that show ends the sum
/// grows by n, `m_text` shows the mask with the sum, the hide timer restarts and the copy goes 0.3 s
/// later. With `m_autoHide` the panel hides `m_autoHideTime` seconds after that and clears the sum.
class NumberPanel : public Corvane::AbstractWorldPanel {
public:
    /// How long a flown label stays after its show ends.
    static constexpr float CopyLifetime = 0.3f;

    void Increase(int32_t value);
    /// Zero sum, empty text, timer 0.
    void ResetCount();

    Corvane::AnimatorElement& Show(Corvane::Action callback, float showDelay) override;
    Corvane::AnimatorElement& Hide(Corvane::Action callback, float hideDelay) override;

    int32_t CurrentValue() const { return m_currentValue; }
    bool IsHidden() const { return m_isHidden; }

    void InjectDependencies(engine::Container& container) override;
    void OnUpdate() override;

    template <class V>
    void VisitFields(V& v) {
        Corvane::AbstractWorldPanel::VisitFields(v);
        v("m_textAnimator", m_textAnimator);
        v("m_text", m_text);
        v("m_mask", m_mask);
        v("m_amountTextPrefab", m_amountTextPrefab);
        v("m_autoHide", m_autoHide);
        v("m_autoHideTime", m_autoHideTime);
    }

private:
    std::string Masked(int32_t value) const;

    /// The sum's own animated element, authored with the panel.
    engine::Ref<Corvane::AnimatorElement> m_textAnimator;
    engine::Ref<engine::Text> m_text;
    std::string m_mask = "+{0}";
    engine::AssetRef<engine::ObjectTemplate> m_amountTextPrefab;
    bool m_autoHide = false;
    float m_autoHideTime = 0.5f;
    int32_t m_currentValue = 0;
    float m_autoHideTimer = 0.0f;
    bool m_isHidden = true;
    engine::Ref<engine::Container> m_diContainer;
};

}  // namespace Quellar::Scripts
