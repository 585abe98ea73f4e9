// The framework's button.
#include "framework/UI/UIButton.h"

#include "engine/di/Container.h"
#include "framework/Audio/AudioController.h"

namespace Corvane {

// Forwards each show and hide to the animator held in m_animationApplier and returns the button
// itself, so chained calls stay on the button. Without an applier these calls do nothing and the
// callback does not run. Clicks take a separate path: injection stores the audio controller,
// Initialize subscribes to the engine button, and a click runs OnClickInternal, OnClick and
// PlaySounds in turn.
AnimatorContext UIButton::Context() const {
    const AnimatorElement* applier = m_animationApplier.Get();
    return applier ? applier->Context() : AnimatorContext::Default();
}

AnimatorElement& UIButton::Show(Action callback, float showDelay) {
    if (AnimatorElement* applier = m_animationApplier.Get()) {
        applier->Show(std::move(callback), showDelay);
    }
    return *this;
}

AnimatorElement& UIButton::Hide(Action callback, float hideDelay) {
    if (AnimatorElement* applier = m_animationApplier.Get()) {
        applier->Hide(std::move(callback), hideDelay);
    }
    return *this;
}

AnimatorElement& UIButton::ShowImmediately(Action callback) {
    if (AnimatorElement* applier = m_animationApplier.Get()) {
        applier->ShowImmediately(std::move(callback));
    }
    return *this;
}

AnimatorElement& UIButton::HideImmediately(Action callback) {
    if (AnimatorElement* applier = m_animationApplier.Get()) {
        applier->HideImmediately(std::move(callback));
    }
    return *this;
}

void UIButton::InjectDependencies(engine::Container& container) {
    AnimatorElement::InjectDependencies(container);
    m_audioController.Reset(container.TryResolve<AudioController>());
}

void UIButton::Initialize() {
    if (engine::Button* button = m_button.Get()) {
        // The listener holds a handle instead of this and checks it on each click; AddTo ties the
        // subscription to this element.
        button->ClickEvent()
            .Subscribe([self = engine::Ref<UIButton>(this)] {
                if (UIButton* alive = self.Get()) {
                    alive->OnClickInternal();
                }
            })
            .AddTo(*this);
    }
}

void UIButton::OnClickInternal() {
    if (engine::Button* button = m_button.Get()) {
        // Set before OnClick, so an override that enables the button again has the last word.
        button->SetInteractable(!m_deactivateAfterClick);
    }
    OnClick();
}

void UIButton::OnClick() {
    PlaySounds();
}

void UIButton::PlaySounds() {
    AudioController* audio = m_audioController.Get();
    // Without an audio controller the click is silent.
    if (!audio) {
        return;
    }
    for (const std::string& name : m_clickSoundNames) {
        audio->Play(name, SoundType::UI);
    }
    for (const std::string& name : m_clickGroupNames) {
        audio->PlayGroup(name, SoundType::UI);
    }
}

}  // namespace Corvane
