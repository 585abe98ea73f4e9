// Tweens a float property of each renderer's material between a shown and a hidden value.
#pragma once

#include <string>

#include "engine/render/MeshRenderer.h"
#include "framework/Animators/BaseAnimator.h"
#include "framework/Utils/ComponentsContainer.h"

namespace Corvane {

/// Show tweens `m_propertyName` to `m_showValue` (show duration and ease), hide to `m_hideValue` (hide
/// duration, show ease); each reports from a delayed call after its duration in unscaled time. Neither the
/// tweens nor the calls are kept, so `Kill` does not stop them.
class ShaderPropertyAnimator : public BaseAnimator {
public:
    AnimatorElement& ShowImmediately(Action callback) override;
    AnimatorElement& HideImmediately(Action callback) override;
    void ShowCallback(Action callback) override;
    void HideCallback(Action callback) override;

    ComponentsContainer<engine::MeshRenderer>& Renderers() { return m_renderers; }

    template <class V>
    void VisitFields(V& v) {
        BaseAnimator::VisitFields(v);
        v("m_renderers", m_renderers);
        v("m_propertyName", m_propertyName);
        v("m_showValue", m_showValue);
        v("m_hideValue", m_hideValue);
    }

private:
    void TweenAll(float to, float duration, float reportAfter, Action callback);
    void SetAll(float value);

    ComponentsContainer<engine::MeshRenderer> m_renderers;
    std::string m_propertyName;
    float m_showValue = 1.0f;
    float m_hideValue = 0.0f;
};

}  // namespace Corvane
