// The authored timing and sounds that every show/hide family shares: durations, delays, eases, sound lists.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Object.h"
#include "engine/tween/Ease.h"

namespace engine {
class Container;
}

namespace Corvane {

class AudioController;

/// Durations and delays in seconds, the show and hide eases, the names of the sounds and sound groups
/// played as UI sounds when a show or hide starts, and the audio service that plays them.
class AnimatorTiming {
public:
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

protected:
    /// Takes the audio service from `container` when it has one (sounds are skipped without).
    void ResolveAudio(engine::Container& container);
    /// Plays each named sound once as a UI sound.
    void PlayUiSounds(const std::vector<std::string>& names) const;
    /// Plays each named sound group once as a UI sound.
    void PlayUiGroups(const std::vector<std::string>& names) const;
    /// The show delay: the authored one when it is not 0, else `argument`.
    float ShowDelayOr(float argument) const { return m_showDelay != 0.0f ? m_showDelay : argument; }
    float HideDelayOr(float argument) const { return m_hideDelay != 0.0f ? m_hideDelay : argument; }

    /// The timing fields, in their authored order; the owner's `VisitFields` calls it first.
    template <class V>
    void VisitTiming(V& v) {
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
};

}  // namespace Corvane
