// Tweens a colour property of every material of a model's renderers.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/render/MeshRenderer.h"
#include "framework/Animators/BaseAnimator.h"
#include "framework/Utils/ComponentsContainer.h"

namespace Corvane {

/// Show tweens `m_propertyName` of every material of every renderer to `m_targetColor` (show duration and
/// ease, `m_loops` loops of type yoyo); hide either restarts and pauses those tweens (when `m_loops` is not
/// 0, which snaps the colours back) or tweens to `m_defaultColor`. The callbacks come from a delayed call
/// after the show (hide) duration in unscaled time; `Kill` stops only that call. The renderers get their own
/// material copies.
class MaterialColorAnimator : public BaseAnimator {
public:
    AnimatorElement& ShowImmediately(Action callback) override;
    /// Leaves the colours as they are; calls the callback and kills.
    AnimatorElement& HideImmediately(Action callback) override;
    void Kill() override;
    void ShowCallback(Action callback) override;
    void HideCallback(Action callback) override;

    engine::Color TargetColor() const { return m_targetColor; }
    void SetTargetColor(const engine::Color& color) { m_targetColor = color; }
    ComponentsContainer<engine::MeshRenderer>& Renderers() { return m_renderers; }

    template <class V>
    void VisitFields(V& v) {
        BaseAnimator::VisitFields(v);
        v("m_renderers", m_renderers);
        v("m_propertyName", m_propertyName);
        v("m_loops", m_loops);
        v("m_defaultColor", m_defaultColor);
        v("m_targetColor", m_targetColor);
    }

private:
    void TweenAll(const engine::Color& to);
    void ReportAfter(float seconds, Action callback);

    ComponentsContainer<engine::MeshRenderer> m_renderers;
    std::string m_propertyName = "_BaseColor";
    int m_loops = 0;
    engine::Color m_defaultColor{0.0f, 0.0f, 0.0f, 0.0f};
    engine::Color m_targetColor{0.0f, 0.0f, 0.0f, 0.0f};
    engine::Tween m_delayedCallback;
    std::vector<engine::Tween> m_colorTweens;
};

}  // namespace Corvane
