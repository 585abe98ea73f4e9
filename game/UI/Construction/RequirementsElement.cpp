// One needed currency of the pay-in panel.
#include "game/UI/Construction/RequirementsElement.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/di/Container.h"
#include "engine/tween/Tweens.h"
#include "framework/UI/UIController.h"
#include "game/Entities/SpriteDatabase.h"
#include "game/GameResources/GameResourcesConfig.h"
#include "game/GameResources/GameResourcesController.h"
#include "game/UI/Hud/MainStatePanel.h"
#include "game/UI/Resources/FakeResourceParticlesPanel.h"

namespace Quellar::Scripts {

namespace {
/// The most particles one payment flies.
constexpr std::int32_t MaxPaymentParticles = 5;
}  // namespace

// Fetches the services the element leans on: the resource controller supplies the currency it pays
// from, the config its sprite, and the UI controller the particle panel and the HUD counter. It
// has to run before Initialize, which uses the first two. Each use tests its reference for null,
// so a missing service drops only the part that needs it.
void RequirementsElement::InjectDependencies(engine::Container& container) {
    Component::InjectDependencies(container);
    gameResourcesController.Reset(container.TryResolve<GameResourcesController>());
    gameResourcesConfig.Reset(container.TryResolve<GameResourcesConfig>());
    uiController.Reset(container.TryResolve<Corvane::UIController>());
}

// Ties the element to one needed currency and a shared remaining amount. The remainder is held by
// shared pointer, so a payment made here changes the object the caller passed in. It and the
// currency are stored before anything is bound, so a callback already finds the new values.
void RequirementsElement::Initialize(const CurrencyWithAmount& needed, std::shared_ptr<RemainAmount> remain) {
    remainAmount = std::move(remain);
    neededCurrency = needed;
    if (GameResourcesController* resources = gameResourcesController.Get()) {
        // Callbacks capture a reference object instead of the raw pointer and test it when they
        // run, so one arriving after the element is gone does nothing.
        engine::Ref<RequirementsElement> self(this);
        gameResource.Bind(*this, resources->GetResource(needed.Type), [self](const auto&) {
            if (RequirementsElement* element = self.Get()) {
                element->CheckCount();
            }
        });
    }
    const GameResourcesConfig* config = gameResourcesConfig.Get();
    engine::UiImage* icon = iconImage.Get();
    // Without settings, a sprite database or an image the icon keeps the sprite it already has.
    if (config && icon && config->FindSettings(needed.Type) && config->GetSpriteDatabase()) {
        if (const engine::Sprite* sprite = config->GetSprite(needed.Type).GetImage()) {
            icon->SetSprite(*sprite);
        }
    }
    // The text is subscribed to the scroller only the first time; later calls keep that
    // subscription.
    if (!m_observing) {
        m_observing = true;
        engine::Ref<engine::Text> text = textElement;
        valueScroller.ObserveAndSubscribe(*this, [text](float value) {
            if (engine::Text* shown = text.Get()) {
                shown->SetText(FormatScrollerValue("{0}", value));
            }
        });
    }
    // The number is set directly to the remainder; only a payment makes it scroll.
    valueScroller.ManualSetCurrent(static_cast<float>(Remaining()));
    if (engine::Button* button = fixButton.Get()) {
        engine::Ref<RequirementsElement> self(this);
        button->ClickEvent()
            .Subscribe([self] {
                if (RequirementsElement* element = self.Get()) {
                    element->Pay();
                }
            })
            .AddTo(*this);
    }
    CheckCount();
}

bool RequirementsElement::IsEnough() const {
    const Corvane::IGameResource<std::int32_t>* resource = Resource();
    return resource && resource->HasEnough(Remaining());
}

// Owning anything above 0 is enough, because a payment may be partial. With 3 owned and 10
// remaining this is true while IsEnough is false.
bool RequirementsElement::CanPaid() const {
    const Corvane::IGameResource<std::int32_t>* resource = Resource();
    return resource && resource->Amount() > 0;
}

// Redraws the element from the remainder, on initialization, on the currency's notifications and
// at the end of a scroll. At 0 or below it switches to the done look and stops; otherwise the text
// color tells whether the whole remainder is covered, and the button sprite whether anything can
// be paid.
void RequirementsElement::CheckCount() {
    engine::Text* text = textElement.Get();
    if (Remaining() <= 0) {
        if (text) {
            text->GetObject().SetActive(false);
        }
        if (engine::UiImage* done = doneImage.Get()) {
            done->GetObject().SetActive(true);
        }
        if (engine::Button* button = fixButton.Get()) {
            button->GetObject().SetActive(false);
        }
        return;
    }
    if (text) {
        text->SetColor(IsEnough() ? m_enoughColor : m_notEnoughColor);
    }
    engine::Button* button = fixButton.Get();
    engine::UiImage* image = button ? button->GetObject().GetComponent<engine::UiImage>() : nullptr;
    const std::optional<engine::Sprite>& sprite = CanPaid() ? spriteActive : spriteInactive;
    // An unset optional sprite leaves the button's present image in place.
    if (image && sprite) {
        image->SetSprite(*sprite);
    }
}

// Pays as much of the remainder as the player owns: with 10 remaining and 4 owned it pays 4 and
// leaves 6. The remainder changes only after TryGet has succeeded, so a refused withdrawal leaves
// it untouched. With nothing owned, the element is highlighted instead.
void RequirementsElement::Pay() {
    if (!CanPaid()) {
        Highlight();
        return;
    }
    KillHighlight();
    Corvane::IGameResource<std::int32_t>* resource = Resource();
    if (!resource || !remainAmount) {
        return;
    }
    const std::int32_t paid = std::min(Remaining(), resource->Amount());
    if (!resource->TryGet(paid)) {
        return;
    }
    remainAmount->SetValue(Remaining() - paid);
    // Started after the new remainder is stored, because the scroll's target is read back through
    // Remaining.
    valueScroller.StartNewScroll(static_cast<float>(Remaining()));
    engine::Ref<RequirementsElement> self(this);
    valueScroller
        .SubscribeComplete([self] {
            if (RequirementsElement* element = self.Get()) {
                element->ScrollerComplete();
            }
        })
        .AddTo(*this);
    FlyParticles(paid);
    m_requirementsChanged.Invoke(neededCurrency.Type, paid);
}

void RequirementsElement::FlyParticles(std::int32_t paid) {
    Corvane::UIController* ui = uiController.Get();
    // Particles are decoration for a payment already made, so leaving early loses nothing of it.
    // The test on the paid amount also keeps the particle count at 1 or more, which the division
    // below relies on.
    if (!ui || !ui->HasPrefab<FakeResourceParticlesPanel>() || paid <= 0) {
        return;
    }
    FakeResourceParticlesPanel& particles = ui->ShowPanel<FakeResourceParticlesPanel>(false);
    // Stays null when the HUD is absent or shows no counter for this currency, and is passed on
    // that way.
    engine::Transform* counter = nullptr;
    UIResourceContext context;
    if (const MainStatePanel* hud = ui->GetPanel<MainStatePanel>();
        hud && hud->TryGetResource(neededCurrency.Type, context)) {
        counter = context.Target.Get();
    }
    particles.SetEmittingConstraints(counter, rectTransform.Get());
    std::optional<engine::Sprite> sprite;
    const GameResourcesConfig* config = gameResourcesConfig.Get();
    if (config && config->FindSettings(neededCurrency.Type) && config->GetSpriteDatabase()) {
        if (const engine::Sprite* image = config->GetSprite(neededCurrency.Type).GetImage()) {
            sprite = *image;
        }
    }
    const std::int32_t count = std::min(paid, MaxPaymentParticles);
    engine::Ref<RequirementsElement> self(this);
    // The scroll time is shared out among the particles: paying 12 gives 5 particles, so a scroll
    // of 2 s gives 0.4 s for each.
    particles.Emit(sprite, valueScroller.ScrollTime() / static_cast<float>(count), count, {}, [self] {
        if (RequirementsElement* element = self.Get()) {
            element->m_onParticlesComplete.Invoke();
        }
    });
}

// Shakes the element and flashes its number when nothing can be paid. The flag m_canShake turns
// away further calls until the shake reports its end, so quick repeated clicks do not pile up
// animations.
void RequirementsElement::Highlight() {
    if (!m_canShake) {
        return;
    }
    m_canShake = false;
    if (Corvane::AnimatorElement* shake = m_notEnoughAnimator.Get()) {
        engine::Ref<RequirementsElement> self(this);
        shake->Show(
            [self] {
                if (RequirementsElement* element = self.Get()) {
                    element->m_canShake = true;
                }
            },
            0.0f);
    } else {
        m_canShake = true;  // nothing to wait for
    }
    if (engine::Text* text = textElement.Get()) {
        // An earlier flash is stopped first so that two tweens never drive the text color
        // together.
        m_highlightTween.Kill();
        m_highlightTween =
            engine::Tweens::Color(*text, m_highlightColor, 0.1f).SetLoops(2, engine::LoopType::Yoyo);
    }
}

// Ends a running highlight before a payment is shown. The tween is completed rather than killed,
// so the color finishes its way back and is not left halfway. The flag is released here as well,
// so the next highlight does not depend on the interrupted shake's callback.
void RequirementsElement::KillHighlight() {
    m_canShake = true;
    m_highlightTween.Complete();
    if (Corvane::AnimatorElement* shake = m_notEnoughAnimator.Get()) {
        shake->ShowImmediately({});
    }
}

void RequirementsElement::ScrollerComplete() {
    if (Corvane::AnimatorElement* pulse = scaleAnimator.Get()) {
        pulse->Show({}, 0.0f);
    }
    // Runs before the event so that listeners find the element already redrawn.
    CheckCount();
    m_onScrollerComplete.Invoke();
}

}  // namespace Quellar::Scripts
