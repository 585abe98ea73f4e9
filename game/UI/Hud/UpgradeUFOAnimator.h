// The bobbing, spinning saucer icon on the upgrades button while an upgrade can be bought.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ShineEffect.h"
#include "engine/ui/SoftShadow.h"
#include "engine/ui/UiRotator.h"

namespace Quellar::Scripts {

/// Every frame a bob o (a triangle wave of time × 15 between 0 and 10 canvas units, period 4/3 s) sets
/// the targets: while active the icon's rest position + (0, o), the shadow's rest offset lengthened by
/// 2 × o along its own direction (straight down when it has none) and an inner spin of (0, 0, 100)
/// degrees per second; while inactive the rest position, the rest shadow offset and no spin. Each
/// eases toward its target by clamp01(delta × 3) of what remains. `Activate` also plays or stops the
/// shine.
class UpgradeUFOAnimator : public engine::Component {
public:
    static constexpr float BobSpeed = 15.0f;
    static constexpr float BobHeight = 10.0f;
    static constexpr float Follow = 3.0f;
    static constexpr glm::vec3 ActiveSpin{0.0f, 0.0f, 100.0f};

    void Activate(bool active);
    bool IsActive() const { return m_isActive; }
    /// The parts it moves; set before it is created (the rest pose is read then).
    UpgradeUFOAnimator& SetParts(engine::RectTransform* ufo, engine::SoftShadow* shadow,
                                 engine::UiRotator* inner, engine::ShineEffect* shine) {
        m_ufoRectTransform = ufo;
        m_softShadow = shadow;
        m_rotateInner = inner;
        m_shineEffect = shine;
        return *this;
    }
    /// The bob at `time` seconds.
    static float Bob(double time);

    void OnCreated() override;
    void OnUpdate() override;

    template <class V>
    void VisitFields(V& v) {
        v("m_ufoRectTransform", m_ufoRectTransform);
        v("m_softShadow", m_softShadow);
        v("m_rotateInner", m_rotateInner);
        v("m_shineEffect", m_shineEffect);
    }

private:
    engine::Ref<engine::RectTransform> m_ufoRectTransform;
    engine::Ref<engine::SoftShadow> m_softShadow;
    engine::Ref<engine::UiRotator> m_rotateInner;
    engine::Ref<engine::ShineEffect> m_shineEffect;
    glm::vec2 m_initialAnchoredPosition{0.0f};
    glm::vec2 m_offset{0.0f};
    glm::vec2 m_startShadowOffset{0.0f};
    bool m_isActive = false;
};

}  // namespace Quellar::Scripts
