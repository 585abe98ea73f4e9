// The framework's button: an animated element that forwards to its animator, with click sounds.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Object.h"
#include "engine/ui/Button.h"
#include "framework/Animators/AnimatorElement.h"

namespace engine {
class Container;
}

namespace Corvane {

class AudioController;

/// Shows and hides through `m_animationApplier` (its context is the applier's). Injection adds its click
/// handler to the engine button: a click sets the button's interactable flag to the opposite of
/// `m_deactivateAfterClick` (so by default it stays disabled until its owner enables it), then calls
/// `OnClick`, which plays the click sounds.
class UIButton : public AnimatorElement {
public:
    AnimatorContext Context() const override;
    AnimatorElement& Show(Action callback, float showDelay) override;
    AnimatorElement& Hide(Action callback, float hideDelay) override;
    AnimatorElement& ShowImmediately(Action callback) override;
    AnimatorElement& HideImmediately(Action callback) override;

    /// The engine button (null when it is gone).
    engine::Button* Button() const { return m_button.Get(); }
    void SetButton(engine::Button& button) { m_button.Reset(&button); }
    void SetAnimationApplier(AnimatorElement& applier) { m_animationApplier.Reset(&applier); }
    bool DeactivateAfterClick() const { return m_deactivateAfterClick; }
    void SetDeactivateAfterClick(bool deactivate) { m_deactivateAfterClick = deactivate; }
    std::vector<std::string>& ClickSoundNames() { return m_clickSoundNames; }
    std::vector<std::string>& ClickGroupNames() { return m_clickGroupNames; }

    void InjectDependencies(engine::Container& container) override;
    void OnInjected() override { Initialize(); }

    template <class V>
    void VisitFields(V& v) {
        v("m_button", m_button);
        v("m_animationApplier", m_animationApplier);
        v("m_deactivateAfterClick", m_deactivateAfterClick);
        v("m_clickSoundNames", m_clickSoundNames);
        v("m_clickGroupNames", m_clickGroupNames);
    }

protected:
    /// The injection method: subscribes the click handler to the engine button.
    virtual void Initialize();
    /// What a click does beyond the interactable flag; by default the click sounds.
    virtual void OnClick();
    /// Plays each click sound, then each click sound group, as UI sounds.
    virtual void PlaySounds();

private:
    void OnClickInternal();

    engine::Ref<engine::Button> m_button;
    engine::Ref<AnimatorElement> m_animationApplier;
    bool m_deactivateAfterClick = true;
    std::vector<std::string> m_clickSoundNames;
    std::vector<std::string> m_clickGroupNames;
    engine::Ref<AudioController> m_audioController;
};

/// The button back to a previous panel; a plain `UIButton`.
class BackPanel : public UIButton {};

}  // namespace Corvane
