// The press bounce of a button: a quick shrink and an overshooting spring back.
#pragma once

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace Quellar::Scripts {

/// On each click scales the rect to 0.8 in 0.1 s, then back to 1 in 0.3 s with a back-out ease. The
/// button and rect are the object's own, or the assigned ones, as its two flags say; they are picked
/// when the component is created.
class ButtonAnimator : public engine::Component {
public:
    static constexpr float PressedScale = 0.8f;
    static constexpr float PressSeconds = 0.1f;
    static constexpr float ReleaseSeconds = 0.3f;

    engine::Button* Button() const { return m_tempButton.Get(); }
    engine::RectTransform* Rect() const { return m_tempRectTransform.Get(); }

    void OnCreated() override;
    void OnDestroyed() override { m_bounce.Kill(); }

    template <class V>
    void VisitFields(V& v) {
        v("m_useOwnButton", m_useOwnButton);
        v("m_button", m_button);
        v("m_useOwnRectTransform", m_useOwnRectTransform);
        v("m_rectTransform", m_rectTransform);
    }

private:
    void Bounce();

    bool m_useOwnButton = true;
    engine::Ref<engine::Button> m_button;
    bool m_useOwnRectTransform = true;
    engine::Ref<engine::RectTransform> m_rectTransform;
    engine::Ref<engine::Button> m_tempButton;
    engine::Ref<engine::RectTransform> m_tempRectTransform;
    engine::Sequence m_bounce;
};

}  // namespace Quellar::Scripts
