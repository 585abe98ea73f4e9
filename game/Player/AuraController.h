// The pulsing aura that shows while sunk objects keep arriving on the spiral.
#pragma once

#include "engine/base/Object.h"
#include "engine/render/MeshRenderer.h"
#include "framework/Animators/AnimatorElement.h"
#include "framework/Animators/RepeatScaleAnimator.h"
#include "framework/Animators/ScaleAnimator.h"
#include "framework/Controllers/BaseController.h"
#include "game/Player/PlayerContexts.h"

namespace Quellar::Scripts {

class PlayerConfig;
class SpiralController;

/// Shows `m_animator` with the first object of a burst on the spiral and hides it `DelayFromLastSink`
/// seconds after the last one. Set-up leaves it marked active while hidden, so an object arriving within
/// that delay of set-up does not show it.
class AuraController : public Corvane::BaseController {
public:
    using ContainerInterfaces = engine::AddInterfaces<Corvane::BaseController>;

    /// Replaces the sizes and materials (the boost swaps them), then counts as a new object.
    void Initialize(const AuraContext& context);
    /// An object joined the spiral: the quiet time starts again, and a hidden aura shows.
    void OnNewObject();

    bool IsActive() const { return m_isActive; }
    const AuraContext& Context() const { return m_context; }

    // Code-built saucers.
    void SetParts(Corvane::AnimatorElement* animator, Corvane::ScaleAnimator* scaleAnimator,
                  Corvane::RepeatScaleAnimator* repeatScaleAnimator, engine::MeshRenderer* innerRenderer,
                  engine::MeshRenderer* outerRenderer);

    void InjectDependencies(engine::Container& container) override;
    void OnUpdate() override;

    template <class V>
    void VisitFields(V& v) {
        BaseController::VisitFields(v);
        v("m_animator", m_animator);
        v("m_scaleAnimator", m_scaleAnimator);
        v("m_repeatScaleAnimator", m_repeatScaleAnimator);
        v("m_innerRenderer", m_innerRenderer);
        v("m_outerRenderer", m_outerRenderer);
    }

protected:
    /// The injection: the config's aura, an immediate hide, then the spiral's new objects.
    void Initialize() override;

private:
    engine::Ref<Corvane::AnimatorElement> m_animator;
    engine::Ref<Corvane::ScaleAnimator> m_scaleAnimator;
    engine::Ref<Corvane::RepeatScaleAnimator> m_repeatScaleAnimator;
    engine::Ref<engine::MeshRenderer> m_innerRenderer;
    engine::Ref<engine::MeshRenderer> m_outerRenderer;
    engine::Ref<PlayerConfig> m_playerConfig;
    engine::Ref<SpiralController> m_spiral;
    bool m_isActive = false;
    /// Seconds since the last new object while active.
    float m_time = 0.0f;
    AuraContext m_context;
};

}  // namespace Quellar::Scripts
