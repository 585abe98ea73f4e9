// Fades an image's colour between a shown and a hidden colour.
#pragma once

#include "engine/ui/UiImage.h"
#include "framework/Animators/BaseAnimator.h"
#include "framework/Animators/Color32.h"
#include "framework/Animators/LoopContext.h"

namespace Corvane {

/// Show tweens `m_image`'s colour to `m_showColor` (show duration and ease) and then applies `m_loop`, so
/// with endless loops the show never reports; hide tweens to `m_hideColor` (hide duration and ease, no
/// loops). Only the show tween is kept and stopped by `Kill`.
class ImageFadeAnimator : public BaseAnimator {
public:
    AnimatorElement& ShowImmediately(Action callback) override;
    AnimatorElement& HideImmediately(Action callback) override;
    void Kill() override;
    void ShowCallback(Action callback) override;
    void HideCallback(Action callback) override;

    void SetImage(engine::UiImage& image) { m_image = engine::Ref<engine::UiImage>(image); }

    template <class V>
    void VisitFields(V& v) {
        BaseAnimator::VisitFields(v);
        v("m_loop", m_loop);
        v("m_hideColor", m_hideColor);
        v("m_showColor", m_showColor);
        v("m_image", m_image);
    }

private:
    LoopContext m_loop;
    Color32 m_hideColor;
    Color32 m_showColor;
    engine::Ref<engine::UiImage> m_image;
    engine::Tween m_tween;
};

}  // namespace Corvane
