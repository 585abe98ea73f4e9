// One currency of the HUD construction strip: what is left to pay, coloured by whether the player has it.
#pragma once

#include <cstdint>
#include <memory>

#include <glm/glm.hpp>

#include "engine/base/Object.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "framework/Animators/AnimatorElement.h"
#include "framework/Animators/SetAnimator.h"
#include "game/Construction/ConstructionModel.h"
#include "game/GameResources/CurrencyType.h"
#include "game/UI/Resources/BoundResource.h"
#include "game/UI/ValueScroller.h"

namespace Quellar::Scripts {

class EntitiesDatabase;
class GameResourcesController;

/// Scrolls its number to the remaining amount on every change and colours it `m_enoughColor` while the
/// player owns at least that much (`m_defaultColor` otherwise); `m_onRemainZero` shows once the number
/// has scrolled to nothing left.
class TopConstructionResourceElement : public Corvane::SetAnimator {
public:
    /// The injected collaborators.
    void Initialize(EntitiesDatabase* entities, GameResourcesController* resources);
    void Initialize(CurrencyType type, std::shared_ptr<RemainAmount> remain);
    /// Colours the number by what the player owns.
    void CheckEnough();

    CurrencyType Type() const { return m_type; }
    const ValueScroller& Scroller() const { return m_scroller; }
    engine::Text* RemainText() const { return m_remain.Get(); }
    engine::UiImage* Icon() const { return m_icon.Get(); }
    Corvane::AnimatorElement* OnRemainZero() const { return m_onRemainZero.Get(); }

    void InjectDependencies(engine::Container& container) override;

    template <class V>
    void VisitFields(V& v) {
        SetAnimator::VisitFields(v);
        v("m_scroller", m_scroller);
        v("m_icon", m_icon);
        v("m_remain", m_remain);
        v("m_onRemainZero", m_onRemainZero);
        v("m_defaultColor", m_defaultColor);
        v("m_enoughColor", m_enoughColor);
    }

private:
    std::int32_t Remaining() const { return m_amount ? m_amount->Value() : 0; }

    ValueScroller m_scroller;
    engine::Ref<engine::UiImage> m_icon;
    engine::Ref<engine::Text> m_remain;
    engine::Ref<Corvane::AnimatorElement> m_onRemainZero;
    glm::vec4 m_defaultColor{1.0f, 1.0f, 1.0f, 1.0f};
    glm::vec4 m_enoughColor{0.45f, 1.0f, 0.45f, 1.0f};
    engine::Ref<EntitiesDatabase> m_entitiesDatabase;
    engine::Ref<GameResourcesController> m_resourcesController;
    CurrencyType m_type = CurrencyType::Reserved;
    std::shared_ptr<RemainAmount> m_amount;
    BoundResource<std::int32_t> m_resource;
    bool m_initialized = false;
};

}  // namespace Quellar::Scripts
