// A graphic that passes its tint on to other graphics, so one button can tint several at once.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/Graphic.h"

namespace Quellar::Scripts {

/// Draws nothing itself. A button that targets it tints it; after the frame's updates it hands its tint
/// on to each graphic of `m_targets` (only when the tint changed). The cross-fades apply to it and then
/// to each target with the same arguments.
class MultipleTargetGraphic : public engine::Graphic {
public:
    /// Fades the tint to `color` over `duration` seconds; without `useAlpha` the alpha stays, without
    /// `useRgb` the colour does.
    void CrossFadeColor(const glm::vec4& color, float duration, bool ignoreTimeScale, bool useAlpha,
                        bool useRgb = true);
    /// Fades the tint's alpha to `alpha`.
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
    std::vector<engine::Graphic*> Targets() const;
    MultipleTargetGraphic& AddTarget(engine::Graphic& target) {
        m_targets.emplace_back(target);
        return *this;
    }

    void OnLateUpdate() override;

    template <class V>
    void VisitFields(V& v) {
        Graphic::VisitFields(v);
        v("m_targets", m_targets);
    }

protected:
    void PopulateMesh(engine::UiMesh& mesh) const override { (void)mesh; }

private:
    std::vector<engine::Ref<engine::Graphic>> m_targets;
    glm::vec4 m_handedTint{1.0f};
};

}  // namespace Quellar::Scripts
