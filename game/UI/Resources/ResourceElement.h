// A HUD counter: one currency (or another amount) with an icon, an animated number and an optional bar.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/base/Object.h"
#include "engine/core/Transform.h"
#include "engine/reactive/ReadOnlyProperty.h"
#include "engine/reactive/Subscription.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "framework/Animators/SetAnimator.h"
#include "game/GameResources/CurrencyType.h"
#include "game/UI/Resources/BoundResource.h"
#include "game/UI/Resources/IHasResources.h"
#include "game/UI/Resources/ProgressBar.h"
#include "game/UI/ValueScroller.h"

namespace Quellar::Scripts {

class GameResourcesConfig;
class GameResourcesController;

/// Shows its bound source through `m_valueScroller`: the text is `m_amountMask` with the shown value (and,
/// with `m_hasTarget`, `m_target`; the bar then shows value ÷ target), and `m_amountChangedAnimator` plays
/// on every change. Bound to a game currency (`Setup`) or a whole-number resource it hides (object
/// inactive) at 0 or less and shows again above; float and reactive sources never hide it.
class ResourceElement : public Corvane::SetAnimator {
public:
    CurrencyType Type() const { return m_type; }
    ValueScroller& Scroller() { return m_valueScroller; }
    /// The icon's transform, where reward effects fly to (the element's own without an icon).
    engine::Transform& ImageTransform() const;
    float Target() const { return m_target; }
    void SetTarget(float target) { m_target = target; }
    /// The counter as effects see it.
    UIResourceContext ResourceContext();

    void InjectDependencies(engine::Container& container) override;
    void OnInjected() override;
    /// Ticks the scroller for the element's life, follows its shown value, then sets up the icon and
    /// the currency as `m_autoSetupVisuals` and `m_autoSetupResource` ask.
    void Initialize(GameResourcesController* controller, const GameResourcesConfig* config);

    /// Binds to the game currency `type` and shows its icon.
    void Setup(CurrencyType type);
    /// Binds to a whole-number resource (health): scrolls to its amount at once, then follows it.
    void SetupWithResourceInt(Corvane::IGameResource<std::int32_t>& resource);
    /// Binds to a float resource, with the icon of `type`.
    void SetupWithResource(CurrencyType type, Corvane::IGameResource<float>& resource);
    /// Binds to a reactive value, with the icon of `type`; its current value is applied at once.
    void SetupWithReactive(CurrencyType type, engine::ReadOnlyProperty<float> reactive);
    /// Shows the sprite of `type` in the icon.
    void SetupVisual(CurrencyType type);

    /// The bound amount: the whole-number resource's, else the float resource's, else the reactive
    /// value, else 0.
    float GetAmount() const;
    /// Writes the shown value `value` (the energy bar drives it directly).
    void OnValueUpdate(float value);

    /// True only for the element's own bound source of that kind.
    bool Equals(const Corvane::IGameResource<std::int32_t>* resource) const;
    bool Equals(const Corvane::IGameResource<float>* resource) const;
    bool Equals(const engine::ReadOnlyProperty<float>& reactive) const;

    engine::Text* TextField() const { return m_text.Get(); }
    engine::UiImage* Image() const { return m_image.Get(); }
    /// For counters built in code; content authors the fields.
    ResourceElement& SetDisplay(std::string mask, bool hasTarget, ProgressBar* bar, bool immediateMode) {
        m_amountMask = std::move(mask);
        m_hasTarget = hasTarget;
        m_progressBar.Reset(bar);
        m_immediateMode = immediateMode;
        return *this;
    }

    template <class V>
    void VisitFields(V& v) {
        Corvane::SetAnimator::VisitFields(v);
        v("m_autoSetupResource", m_autoSetupResource);
        v("m_autoSetupVisuals", m_autoSetupVisuals);
        v("m_type", m_type);
        v("m_text", m_text);
        v("m_image", m_image);
        v("m_amountMask", m_amountMask);
        v("m_amountChangedAnimator", m_amountChangedAnimator);
        v("m_valueScroller", m_valueScroller);
        v("m_immediateMode", m_immediateMode);
        v("m_hasTarget", m_hasTarget);
        v("m_progressBar", m_progressBar);
        v("m_target", m_target);
    }

private:
    void OnIntChanged(std::int32_t amount);
    void OnFloatValue(float value);

    bool m_autoSetupResource = false;
    bool m_autoSetupVisuals = false;
    CurrencyType m_type = CurrencyType::Reserved;
    engine::Ref<engine::Text> m_text;
    engine::Ref<engine::UiImage> m_image;
    std::string m_amountMask = "{0}/{1}";
    engine::Ref<Corvane::AnimatorElement> m_amountChangedAnimator;
    ValueScroller m_valueScroller;
    bool m_immediateMode = false;
    bool m_hasTarget = false;
    engine::Ref<ProgressBar> m_progressBar;
    BoundResource<std::int32_t> m_resource;
    BoundResource<float> m_floatResource;
    std::optional<engine::ReadOnlyProperty<float>> m_reactiveResource;
    std::function<void()> m_reactiveDispose;
    float m_target = 0.0f;
    engine::Ref<GameResourcesController> m_gameResourcesController;
    engine::Ref<const GameResourcesConfig> m_config;
    bool m_observed = false;
};

/// `mask` formatted with `values`: an item the mask gives no format ("{0}") shows its value as a whole
/// number, rounded to the nearest with halves to even; a formatted item ("{1:F1}") rounds it itself.
/// Throws `engine::FormatError` for a malformed mask.
std::string FormatAmounts(std::string_view mask, float first, float second);

}  // namespace Quellar::Scripts
