// The HUD counter.
#include "game/UI/Resources/ResourceElement.h"

#include <array>
#include <cmath>
#include <string>

#include "engine/base/CompositeFormat.h"
#include "engine/base/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Container.h"
#include "game/GameResources/GameResourcesConfig.h"
#include "game/GameResources/GameResourcesController.h"

namespace Quellar::Scripts {

namespace {

/// True when the mask gives item `index` a format of its own ("{1:F1}").
bool FormatsItem(std::string_view mask, int index) {
    // Searches for the item's opening text with the colon included: in the mask "{0}/{1:F1}",
    // index 1 is found through "{1:", while index 0 is not, because "{0}" has no colon.
    const std::string opening = "{" + std::to_string(index) + ":";
    return mask.find(opening) != std::string_view::npos;
}

engine::FormatArg AmountArg(std::string_view mask, int index, float value) {
    // A little under the largest std::int64_t (about 9.22e18), because converting a float outside
    // that range to an integer is undefined behaviour. Larger values, infinities and NaN skip the
    // cast and go to the formatter as they are.
    constexpr double kInt64Limit = 9.2e18;
    if (!FormatsItem(mask, index) && std::isfinite(value) && std::fabs(value) < kInt64Limit) {
        // The default rounding mode rounds halves to even.
        return engine::FormatArg(static_cast<std::int64_t>(std::nearbyint(static_cast<double>(value))));
    }
    return engine::FormatArg(value);
}

}  // namespace

std::string FormatAmounts(std::string_view mask, float first, float second) {
    // Each item is judged on its own: with the mask "{0}/{1:F1}" and the values 2.5 and 10, the
    // first becomes the integer 2 (half to even) and the second stays a float for F1 to format.
    // The array is a named local because the span below only points into it.
    const std::array<engine::FormatArg, 2> args{AmountArg(mask, 0, first), AmountArg(mask, 1, second)};
    return engine::Format(mask, std::span<const engine::FormatArg>(args));
}

engine::Transform& ResourceElement::ImageTransform() const {
    if (engine::UiImage* image = m_image.Get()) {
        return image->GetTransform();
    }
    return GetTransform();
}

UIResourceContext ResourceElement::ResourceContext() {
    // ImageTransform returns a reference, so the context has a target even when the element has no
    // icon.
    return UIResourceContext{ScrollerHandle(*this, m_valueScroller),
                             engine::Ref<engine::Transform>(ImageTransform())};
}

void ResourceElement::InjectDependencies(engine::Container& container) {
    Corvane::SetAnimator::InjectDependencies(container);
    m_gameResourcesController.Reset(container.TryResolve<GameResourcesController>());
    m_config.Reset(container.TryResolve<GameResourcesConfig>());
}

void ResourceElement::OnInjected() {
    // Passes the resolved references through Initialize, so a counter built in code can call
    // Initialize with its own controller and config and get the same setup.
    Initialize(m_gameResourcesController.Get(), m_config.Get());
}

void ResourceElement::Initialize(GameResourcesController* controller, const GameResourcesConfig* config) {
    m_gameResourcesController.Reset(controller);
    m_config.Reset(config);
    // Initialize may run again with another controller or config. Without this flag a second run
    // would subscribe again, and OnValueUpdate would then run twice for one change of the shown
    // value.
    if (!m_observed) {
        m_observed = true;
        m_valueScroller.ObserveOnUpdate(*this);
        m_valueScroller.Value().Subscribe([this](const float& value) { OnValueUpdate(value); }).AddTo(*this);
    }
    if (m_autoSetupVisuals) {
        SetupVisual(m_type);
    }
    // Setup sets the icon too, so m_autoSetupVisuals matters by itself when the icon is wanted
    // without binding a currency.
    if (m_autoSetupResource) {
        Setup(m_type);
    }
}

void ResourceElement::Setup(CurrencyType type) {
    GameResourcesController* controller = m_gameResourcesController.Get();
    // Without a controller this returns before anything is changed, so an earlier binding and
    // m_type stay in force.
    if (!controller) {
        engine::WriteLog(engine::LogChannel::Error, "ResourceElement on '" + GetObject().Name() +
                                                        "' has no wallet to show a currency from");
        return;
    }
    m_type = type;
    Corvane::IntGameResource& resource = controller->GetResource(type);
    // Drops a float binding, which would otherwise go on driving the same scroller as the
    // currency.
    m_floatResource.Reset();
    m_resource.Bind(*this, resource, [this](const Corvane::GameResourceEventArgs<std::int32_t>& args) {
        OnIntChanged(args.PostActionAmount);
    });
    // Applies the present amount without waiting for a change; at 0 or less this hides the element
    // straight away.
    OnIntChanged(resource.Amount());
    SetupVisual(type);
}

void ResourceElement::SetupWithResourceInt(Corvane::IGameResource<std::int32_t>& resource) {
    m_floatResource.Reset();
    // The first amount goes straight to the scroller and not through OnIntChanged, so binding does
    // not touch the object's active state; later changes do. The type and the icon are left as
    // they were.
    m_valueScroller.StartNewScroll(static_cast<float>(resource.Amount()));
    m_resource.Bind(*this, resource, [this](const Corvane::GameResourceEventArgs<std::int32_t>& args) {
        OnIntChanged(args.PostActionAmount);
    });
}

void ResourceElement::SetupWithResource(CurrencyType type, Corvane::IGameResource<float>& resource) {
    m_type = type;
    SetupVisual(type);
    // GetAmount asks the whole-number resource first, so a binding left here would hide the float
    // resource's amount.
    m_resource.Reset();
    m_floatResource.Bind(*this, resource, [this](const Corvane::GameResourceEventArgs<float>& args) {
        OnFloatValue(args.PostActionAmount);
    });
}

void ResourceElement::SetupWithReactive(CurrencyType type, engine::ReadOnlyProperty<float> reactive) {
    m_type = type;
    SetupVisual(type);
    // Ends the previous reactive subscription first, or the old property would keep moving the
    // number along with the new one.
    if (m_reactiveDispose) {
        m_reactiveDispose();
    }
    m_reactiveResource = reactive;
    m_reactiveDispose =
        reactive.Subscribe([this](const float& value) { OnFloatValue(value); }).TakeDisposer();
    // The callback captures this, so the subscription must not outlive the element; its disposer
    // is therefore handed to the element as well.
    AddDisposer(m_reactiveDispose);
}

void ResourceElement::SetupVisual(CurrencyType type) {
    const GameResourcesConfig* config = m_config.Get();
    engine::UiImage* image = m_image.Get();
    if (!config || !image) {
        return;
    }
    if (const engine::Sprite* sprite = config->GetSprite(type).GetImage()) {
        image->SetSprite(*sprite);
    }
}

void ResourceElement::OnIntChanged(std::int32_t amount) {
    // The scroller is not told about amounts of 0 or less: going from 5 to 0 hides the object and
    // leaves the scroller's target at 5, until a positive amount starts a new scroll.
    if (amount <= 0) {
        GetObject().SetActive(false);
        return;
    }
    GetObject().SetActive(true);
    m_valueScroller.StartNewScroll(static_cast<float>(amount));
}

void ResourceElement::OnFloatValue(float value) {
    // Immediate mode sets the number without a scroll. It applies to float and reactive sources;
    // whole-number amounts scroll regardless of it.
    if (m_immediateMode) {
        m_valueScroller.ManualSetCurrent(value);
    } else {
        m_valueScroller.StartNewScroll(value);
    }
}

float ResourceElement::GetAmount() const {
    if (const auto* resource = m_resource.Get()) {
        // This is the source's amount, not the number on screen, which may still be scrolling. A
        // float holds whole numbers exactly up to 16,777,216, so larger amounts may come back
        // rounded.
        return static_cast<float>(resource->Amount());
    }
    if (const auto* resource = m_floatResource.Get()) {
        return resource->Amount();
    }
    if (m_reactiveResource) {
        return m_reactiveResource->Value();
    }
    return 0.0f;
}

void ResourceElement::OnValueUpdate(float value) {
    if (engine::Text* text = m_text.Get()) {
        // The mask is authored content and may be malformed. The error is caught here, so the text
        // keeps its last content and the bar and the animator below still get their update.
        try {
            text->SetText(m_hasTarget ? FormatAmounts(m_amountMask, value, m_target)
                                      : FormatScrollerValue(m_amountMask, value));
        } catch (const engine::FormatError& error) {
            engine::WriteLog(engine::LogChannel::Error,
                             "ResourceElement on '" + GetObject().Name() +
                                 "': the mask cannot show the amount: " + error.what());
        }
    }
    if (m_hasTarget) {
        if (ProgressBar* bar = m_progressBar.Get()) {
            bar->SetProgress(value / m_target);
        }
    }
    if (Corvane::AnimatorElement* animator = m_amountChangedAnimator.GetAlive()) {
        animator->Show({}, 0.0f);
    }
}

bool ResourceElement::Equals(const Corvane::IGameResource<std::int32_t>* resource) const {
    // The null test comes first because an unbound element also holds null, and two nulls would
    // otherwise count as a match.
    return resource && m_resource.Get() == resource;
}

bool ResourceElement::Equals(const Corvane::IGameResource<float>* resource) const {
    return resource && m_floatResource.Get() == resource;
}

bool ResourceElement::Equals(const engine::ReadOnlyProperty<float>& reactive) const {
    // Views of one property share its value's storage.
    return m_reactiveResource && &m_reactiveResource->Value() == &reactive.Value();
}

}  // namespace Quellar::Scripts
