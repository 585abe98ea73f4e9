// Fades a canvas image between a shown and a hidden colour.
#pragma once

#include "engine/ui/UiImage.h"
#include "framework/Animators/BaseUIAnimator.h"
#include "framework/Animators/Color32.h"

namespace Corvane {

/// Show tweens `m_image`'s colour to `m_showColor`, hide to `m_hideColor`, each with its own duration and
/// ease. The tween is tied to the image, so a later show or hide does not stop it.
class FadeUIAnimator : public BaseUIAnimator {
public:
    void ShowImmediately(Action callback) override;
    void HideImmediately(Action callback) override;
    void ShowCallback(Action callback) override;
    void HideCallback(Action callback) override;

    template <class V>
    void VisitFields(V& v) {
        BaseUIAnimator::VisitFields(v);
        v("m_hideColor", m_hideColor);
        v("m_showColor", m_showColor);
        v("m_image", m_image);
    }

private:
    Color32 m_hideColor;
    Color32 m_showColor;
    engine::Ref<engine::UiImage> m_image;
};

}  // namespace Corvane
