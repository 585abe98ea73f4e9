// One currency of the HUD construction strip.
#include "game/UI/Construction/TopConstructionResourceElement.h"

#include "engine/di/Container.h"
#include "framework/Animators/AnimatorsExtension.h"
#include "game/Entities/EntitiesDatabase.h"
#include "game/GameResources/GameResourcesController.h"

namespace Quellar::Scripts {

// Shows one currency of the strip from two sources: the shared remaining amount drives the
// scroller, which writes the text, and the player's resource drives the colour through
// `CheckEnough`. The collaborators must be set before the currency is, because the resource and
// the icon are looked up only at that moment. The callbacks reach the element through a reference
// that may have gone null, and the scroller and amount subscriptions are tied to the element with
// `AddTo`.
void TopConstructionResourceElement::InjectDependencies(engine::Container& container) {
    SetAnimator::InjectDependencies(container);
    Initialize(container.TryResolve<EntitiesDatabase>(), container.TryResolve<GameResourcesController>());
}

void TopConstructionResourceElement::Initialize(EntitiesDatabase* entities,
                                                GameResourcesController* resources) {
    m_entitiesDatabase.Reset(entities);
    m_resourcesController.Reset(resources);
}

void TopConstructionResourceElement::Initialize(CurrencyType type, std::shared_ptr<RemainAmount> remain) {
    // A second call would stack another set of subscriptions on the same scroller, so an element
    // serves one currency for its whole life.
    if (m_initialized) {
        throw std::logic_error(
            "TopConstructionResourceElement::Initialize: the element shows a currency already");
    }
    m_initialized = true;
    m_type = type;
    m_amount = std::move(remain);
    engine::Ref<TopConstructionResourceElement> self(this);
    if (GameResourcesController* resources = m_resourcesController.Get()) {
        m_resource.Bind(*this, resources->GetResource(type), [self](const auto&) {
            if (TopConstructionResourceElement* element = self.Get()) {
                element->CheckEnough();
            }
        });
    }
    if (const EntitiesDatabase* entities = m_entitiesDatabase.Get(); entities && m_icon) {
        if (const engine::Sprite* sprite =
                entities->GetSprite(EntityGroup::Currency, static_cast<int>(type)).GetImage()) {
            m_icon->SetSprite(*sprite);
        }
    }
    // The mark's opening state follows the amount: on for 0, off for 5. Later it is shown by the
    // scroll's completion below.
    if (Corvane::AnimatorElement* zero = m_onRemainZero.Get()) {
        Corvane::AnimatorsExtension::SetElementState(*zero, Remaining() <= 0, false);
    }
    // Target and current value get the same amount, so the number opens at, say, 12 instead of
    // counting up to it.
    m_scroller.StartNewScroll(static_cast<float>(Remaining()));
    m_scroller.ManualSetCurrent(static_cast<float>(Remaining()));
    m_scroller.StateProperty()
        .Subscribe([self](const ValueScroller::State& state) {
            TopConstructionResourceElement* element = self.Get();
            if (!element || state != ValueScroller::State::Complete) {
                return;
            }
            // The amount is read again here, at the end of the scroll, so the mark appears only
            // after the number has finished running down.
            element->CheckEnough();
            if (Corvane::AnimatorElement* zero = element->m_onRemainZero.Get();
                zero && element->Remaining() <= 0) {
                zero->Show({}, 0.0f);
            }
        })
        .AddTo(*this);
    engine::Ref<engine::Text> text = m_remain;
    m_scroller.ObserveAndSubscribe(*this, [text](float value) {
        if (engine::Text* shown = text.Get()) {
            shown->SetText(FormatScrollerValue("{0:0}", value));
        }
    });
    // A change of the amount only starts a scroll; the colour waits for its end or for a change of
    // the player's resource. If 10 drops to 4 while the player holds 5, the number runs down first
    // and then takes `m_enoughColor`. Without an amount the element stays at 0.
    if (m_amount) {
        m_amount
            ->Subscribe([self](const std::int32_t& amount) {
                if (TopConstructionResourceElement* element = self.Get()) {
                    element->m_scroller.StartNewScroll(static_cast<float>(amount));
                }
            })
            .AddTo(*this);
    }
    CheckEnough();
}

void TopConstructionResourceElement::CheckEnough() {
    engine::Text* text = m_remain.Get();
    if (!text) {
        return;
    }
    // Without a resource the default colour is used, even when nothing remains.
    const Corvane::IGameResource<std::int32_t>* resource = m_resource.Get();
    text->SetColor(resource && resource->HasEnough(Remaining()) ? m_enoughColor : m_defaultColor);
}

}  // namespace Quellar::Scripts
