// The common timing of animated elements: delays, sounds, state, and the hooks concrete animators fill.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "framework/Animators/AnimatorElement.h"

namespace engine {
class Container;
}

namespace Corvane {

class AudioController;

/// An animated element with authored durations, delays, eases and sounds. `Show` snaps to the hidden pose
/// (`HideImmediately`), waits its delay, plays the show sounds, starts `ShowCallback` and sets `Showed`;
/// `Hide` waits its delay, plays the hide sounds, starts `HideCallback` and sets `Hidden`. A delay runs on a
/// sequence tied to this component, so nothing of it acts once the component is destroyed.
class BaseAnimator : public AnimatorElement {
public:
    AnimatorContext Context() const override { return m_animatorContext; }
    AnimatorElement& Show(Action callback, float showDelay) override;
    AnimatorElement& Hide(Action callback, float hideDelay) override;
    /// Calls the callback and sets `Showed`.
    AnimatorElement& ShowImmediately(Action callback) override;
    /// Calls the callback, then `Kill`.
    AnimatorElement& HideImmediately(Action callback) override;
    /// Kills the waiting delay (without completing it) and sets `Hidden`.
    void Kill() override;

    /// The concrete show; by default nothing (and the callback is not called).
    virtual void ShowCallback(Action callback);
    /// The concrete hide; by default nothing (and the callback is not called).
    virtual void HideCallback(Action callback);
    /// The four operations with no callback and no delay, for authored events (a button's click list).
    virtual void ShowParamless();
    virtual void HideParamless();
    virtual void ShowImmediatelyParamless();
    virtual void HideImmediatelyParamless();
    virtual void PlayShowSounds();
    virtual void PlayHideSounds();
    /// Plays each named sound once as a UI sound (nothing without an audio service).
    virtual void PlaySounds(const std::vector<std::string>& names);
    /// Plays each named sound group once as a UI sound.
    virtual void PlayGroups(const std::vector<std::string>& names);

    float ShowDuration() const { return m_showDuration; }
    float HideDuration() const { return m_hideDuration; }
    float ShowDelay() const { return m_showDelay; }
    float HideDelay() const { return m_hideDelay; }
    void SetShowDuration(float seconds) { m_showDuration = seconds; }
    void SetHideDuration(float seconds) { m_hideDuration = seconds; }
    void SetShowDelay(float seconds) { m_showDelay = seconds; }
    void SetHideDelay(float seconds) { m_hideDelay = seconds; }
    engine::Ease ShowEasing() const { return m_showEasing; }
    engine::Ease HideEasing() const { return m_hideEasing; }
    void SetShowEasing(engine::Ease ease) { m_showEasing = ease; }
    void SetHideEasing(engine::Ease ease) { m_hideEasing = ease; }
    std::vector<std::string>& ShowSoundNames() { return m_elementShowSoundNames; }
    std::vector<std::string>& ShowSoundGroups() { return m_elementShowSoundGroups; }
    std::vector<std::string>& HideSoundNames() { return m_elementHideSoundNames; }
    std::vector<std::string>& HideSoundGroups() { return m_elementHideSoundGroups; }

    /// Resolves the audio service when the container has one.
    void InjectDependencies(engine::Container& container) override;

    template <class V>
    void VisitFields(V& v) {
        v("m_showDuration", m_showDuration);
        v("m_hideDuration", m_hideDuration);
        v("m_showDelay", m_showDelay);
        v("m_hideDelay", m_hideDelay);
        v("m_elementShowSoundNames", m_elementShowSoundNames);
        v("m_elementShowSoundGroups", m_elementShowSoundGroups);
        v("m_elementHideSoundNames", m_elementHideSoundNames);
        v("m_elementHideSoundGroups", m_elementHideSoundGroups);
        v("m_showEasing", m_showEasing);
        v("m_hideEasing", m_hideEasing);
    }

protected:
    void SetState(AnimatorState state) { m_animatorContext.State = state; }
    /// Runs `step` after `seconds` on a sequence kept in `m_sequence`, or at once when `seconds` is 0; in
    /// both cases only while this component is alive.
    void RunAfterDelay(float seconds, std::function<void(BaseAnimator&)> step);

    float m_showDuration = 0.3f;
    float m_hideDuration = 0.3f;
    float m_showDelay = 0.0f;
    float m_hideDelay = 0.0f;
    std::vector<std::string> m_elementShowSoundNames;
    std::vector<std::string> m_elementShowSoundGroups;
    std::vector<std::string> m_elementHideSoundNames;
    std::vector<std::string> m_elementHideSoundGroups;
    engine::Ease m_showEasing = engine::Ease::OutBack;
    engine::Ease m_hideEasing = engine::Ease::InOutBack;
    engine::Ref<AudioController> m_audioController;
    engine::Sequence m_sequence;
    AnimatorContext m_animatorContext = AnimatorContext::Default();
};

/// Wraps `callback` so that it runs only while `owner` is alive (not destroyed, nor asked to be).
template <class T>
Action WhileAlive(T& owner, Action callback) {
    if (!callback) {
        return {};
    }
    return [ref = engine::Ref<T>(owner), callback = std::move(callback)] {
        if (ref.GetAlive()) {
            callback();
        }
    };
}

}  // namespace Corvane
