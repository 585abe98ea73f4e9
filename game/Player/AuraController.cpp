// The pulsing aura that shows while sunk objects keep arriving on the spiral.
#include "game/Player/AuraController.h"

#include "engine/core/Scene.h"
#include "engine/di/Container.h"
#include "engine/render/RenderAssets.h"
#include "game/Player/PlayerConfig.h"
#include "game/Player/SpiralController.h"

namespace Quellar::Scripts {

// Two inputs drive one shown-or-hidden state: spiral events restart a timer, and the frame update
// runs it out and hides the aura. Parts should be set before initialisation, because sizes and
// materials are pushed into them only when a context is applied. A missing animator or renderer is
// skipped while the timer keeps running.
void AuraController::SetParts(Corvane::AnimatorElement* animator, Corvane::ScaleAnimator* scaleAnimator,
                              Corvane::RepeatScaleAnimator* repeatScaleAnimator,
                              engine::MeshRenderer* innerRenderer, engine::MeshRenderer* outerRenderer) {
    m_animator.Reset(animator);
    m_scaleAnimator.Reset(scaleAnimator);
    m_repeatScaleAnimator.Reset(repeatScaleAnimator);
    m_innerRenderer.Reset(innerRenderer);
    m_outerRenderer.Reset(outerRenderer);
}

void AuraController::InjectDependencies(engine::Container& container) {
    BaseController::InjectDependencies(container);
    m_playerConfig.Reset(container.TryResolve<PlayerConfig>());
    m_spiral.Reset(container.TryResolve<SpiralController>());
}

void AuraController::Initialize() {
    BaseController::Initialize();
    const PlayerConfig* config = m_playerConfig.Get();
    // Without a config the default context is used. This overload ends in OnNewObject, which asks
    // the animator to show, so the immediate hide must come after it to leave the aura invisible.
    Initialize(config ? config->AuraCtx() : AuraContext{});
    if (Corvane::AnimatorElement* animator = m_animator.Get()) {
        animator->HideImmediately(nullptr);
    }
    if (SpiralController* spiral = m_spiral.Get()) {
        engine::Ref<AuraController> self(this);
        spiral->OnNewObject()
            .Subscribe([self] {
                if (AuraController* aura = self.Get()) {
                    aura->OnNewObject();
                }
            })
            .AddTo(*this);
    }
}

void AuraController::Initialize(const AuraContext& context) {
    m_context = context;
    if (Corvane::ScaleAnimator* scale = m_scaleAnimator.Get()) {
        scale->SetStartScale(m_context.HiddenSize);
        scale->SetResultScale(m_context.ActiveSize);
    }
    // The pulse starts from the size the show animation ends at. With HiddenSize 0, ActiveSize 1
    // and RepeatScale 1.2, the scales run 0 to 1, then 1 to 1.2.
    if (Corvane::RepeatScaleAnimator* repeat = m_repeatScaleAnimator.Get()) {
        repeat->SetStartScale(m_context.ActiveSize);
        repeat->SetResultScale(m_context.RepeatScale);
        repeat->SetHideScale(m_context.ActiveSize);
    }
    // A context without a material leaves the renderer's current one in place.
    const auto assign = [](engine::MeshRenderer* renderer, const engine::MaterialAsset* material) {
        if (renderer && material && material->GetMaterial()) {
            renderer->SetSharedMaterial(material->GetMaterial());
        }
    };
    assign(m_innerRenderer.Get(), m_context.InnerMaterial.Get());
    assign(m_outerRenderer.Get(), m_context.OuterMaterial.Get());
    OnNewObject();
}

void AuraController::OnNewObject() {
    // Reset before the early return, so an arrival while active still extends the aura: with a
    // delay of 2 seconds, objects at 0 and 1.5 hide it at about 3.5.
    m_time = 0.0f;
    if (m_isActive) {
        return;
    }
    m_isActive = true;
    if (Corvane::AnimatorElement* animator = m_animator.Get()) {
        animator->Show(nullptr, 0.0f);
    }
}

void AuraController::OnUpdate() {
    if (!m_isActive) {
        return;
    }
    m_time += GetScene().GetTime().DeltaTime();
    if (m_time >= m_context.DelayFromLastSink) {
        m_isActive = false;
        if (Corvane::AnimatorElement* animator = m_animator.Get()) {
            animator->Hide(nullptr, 0.0f);
        }
    }
}

}  // namespace Quellar::Scripts
