// The shader float animator.
#include "framework/Animators/ShaderPropertyAnimator.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"

namespace Corvane {

// Writes one named float on the materials of a group of renderers, by tween or at once. Show and
// hide differ only in the value and duration they pass to `TweenAll`, which starts a tween per
// live renderer and a single delayed call for the report. The report therefore does not hang on
// the tweens and is scheduled even when no renderer is alive.
void ShaderPropertyAnimator::TweenAll(float to, float duration, float reportAfter, Action callback) {
    for (const auto& ref : m_renderers.Objects()) {
        if (engine::MeshRenderer* renderer = ref.GetAlive()) {
            // Called for its effect, with the result unused: once the renderer has its own copy,
            // the tween on the next line does not alter a material that other renderers share.
            renderer->GetMaterial();  // the renderer's own copy
            engine::Tweens::MaterialFloat(*renderer, renderer->SharedMaterial(), m_propertyName, to, duration)
                .SetEase(m_showEasing);
        }
    }
    // `WhileAlive` drops the report if this animator is gone by the time the delay runs out.
    engine::Tweens::DelayedCall(GetScene(), reportAfter, WhileAlive(*this, std::move(callback)), this)
        .SetUnscaled();
}

void ShaderPropertyAnimator::SetAll(float value) {
    for (const auto& ref : m_renderers.Objects()) {
        if (engine::MeshRenderer* renderer = ref.GetAlive()) {
            renderer->GetMaterial().SetFloat(m_propertyName, value);
        }
    }
}

void ShaderPropertyAnimator::ShowCallback(Action callback) {
    TweenAll(m_showValue, m_showDuration, m_showDuration, std::move(callback));
}

void ShaderPropertyAnimator::HideCallback(Action callback) {
    TweenAll(m_hideValue, m_hideDuration, m_hideDuration, std::move(callback));
}

AnimatorElement& ShaderPropertyAnimator::ShowImmediately(Action callback) {
    SetAll(m_showValue);
    Invoke(callback);
    SetState(AnimatorState::Showed);
    return *this;
}

AnimatorElement& ShaderPropertyAnimator::HideImmediately(Action callback) {
    SetAll(m_hideValue);
    Invoke(callback);
    Kill();
    return *this;
}

}  // namespace Corvane
