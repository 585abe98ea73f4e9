// The material colour animator.
#include "framework/Animators/MaterialColorAnimator.h"

#include <memory>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"

namespace Corvane {

// Starts one colour tween for each material of each live renderer and keeps the handles in
// m_colorTweens. Reporting runs apart from them: show and hide each schedule a single delayed
// call, so the callback comes once however many materials there are, and also when there are none.
// A hide with loops works on the handles the last show left behind, which is why the list is
// emptied before it is refilled.
void MaterialColorAnimator::TweenAll(const engine::Color& to) {
    m_colorTweens.clear();
    for (const auto& ref : m_renderers.Objects()) {
        engine::MeshRenderer* renderer = ref.GetAlive();
        if (!renderer) {
            continue;
        }
        renderer->GetMaterials();  // the renderer's own copies, so the shared material stays as it is
        for (const std::shared_ptr<engine::Material>& material : renderer->SharedMaterials()) {
            engine::Tween tween = engine::Tweens::MaterialColor(*renderer, material, m_propertyName,
                                                                to.ToVec4(), m_showDuration);
            tween.SetEase(m_showEasing).SetLoops(m_loops, engine::LoopType::Yoyo);
            m_colorTweens.push_back(tween);
        }
    }
}

void MaterialColorAnimator::ReportAfter(float seconds, Action callback) {
    // The call fires later, when this animator may be gone, so the callback is wrapped to depend
    // on it still being alive.
    m_delayedCallback =
        engine::Tweens::DelayedCall(GetScene(), seconds, WhileAlive(*this, std::move(callback)), this)
            .SetUnscaled();
}

void MaterialColorAnimator::ShowCallback(Action callback) {
    TweenAll(m_targetColor);
    ReportAfter(m_showDuration, std::move(callback));
}

void MaterialColorAnimator::HideCallback(Action callback) {
    if (m_loops != 0) {
        // Back to the colours the show started from.
        for (engine::Tween& tween : m_colorTweens) {
            tween.Restart();
            // Restart sets the tween running again from its start value, so the pause must come
            // second. A tween from black to red is left standing at black.
            tween.Pause();
        }
    } else {
        TweenAll(m_defaultColor);
    }
    ReportAfter(m_hideDuration, std::move(callback));
}

AnimatorElement& MaterialColorAnimator::ShowImmediately(Action callback) {
    for (const auto& ref : m_renderers.Objects()) {
        if (engine::MeshRenderer* renderer = ref.GetAlive()) {
            // Goes through GetMaterials, as TweenAll does, so the colour lands on the renderer's
            // own copies.
            for (engine::Material* material : renderer->GetMaterials()) {
                material->SetColor(m_propertyName, m_targetColor.ToVec4());
            }
        }
    }
    Invoke(callback);
    SetState(AnimatorState::Showed);
    return *this;
}

AnimatorElement& MaterialColorAnimator::HideImmediately(Action callback) {
    Invoke(callback);
    Kill();
    return *this;
}

void MaterialColorAnimator::Kill() {
    BaseAnimator::Kill();
    m_delayedCallback.Kill();
}

}  // namespace Corvane
