// A component that plays sound clips from its object's position.
#pragma once

#include "engine/data/AssetRef.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioMixerGroupRef.h"
#include "engine/audio/IAudioDevice.h"
#include "engine/core/Component.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

namespace engine {

class AudioSystem;

/// Plays its clip (`Play`, `Stop`) and any number of overlapping one-shots (`PlayOneShot`), routed to a
/// mixer group. Needs an `AudioSystem` in the scene by the time it plays; the system moves playback on
/// each frame in unscaled time (game time scale does not slow sound down).
///
/// Heard gain = volume × the group chain's gain × (1 − blend + blend × a), where a falls linearly from 1
/// at the listener to 0 at the maximum distance (and beyond). Without a listener in the scene the distance
/// part is left out. Disabling the component or deactivating its object stops everything it plays.
class AudioSource final : public Component {
public:
    AudioClip* Clip() const { return m_clip.Get(); }
    /// Sets the clip for `Play`; a different clip stops the one playing.
    AudioSource& SetClip(AudioClip* clip);
    /// 0 to 1.
    float Volume() const { return m_volume; }
    AudioSource& SetVolume(float volume);
    /// Playback speed, at least 0 (1 is the clip as recorded); a value that is not a finite number is
    /// ignored.
    float Pitch() const { return m_pitch; }
    AudioSource& SetPitch(float pitch);
    /// Whether `Play` repeats the clip until stopped (read every frame, so it can change while playing).
    bool Loop() const { return m_loop; }
    AudioSource& SetLoop(bool loop);
    /// 0: heard the same everywhere; 1: fully attenuated by distance to the listener.
    float SpatialBlend() const { return m_spatialBlend; }
    AudioSource& SetSpatialBlend(float blend);
    /// World units at which a fully spatial sound falls silent (at least 0.01; not a number is ignored).
    float MaxDistance() const { return m_maxDistance; }
    AudioSource& SetMaxDistance(float distance);
    /// The group it is routed to; null plays straight to the output.
    AudioMixerGroup* OutputGroup() const { return m_outputGroup.Get(); }
    AudioSource& SetOutputGroup(AudioMixerGroup* group);

    /// Plays the clip from its start, over what `Play` was playing. Logged and ignored without a clip or
    /// while the component is not active and enabled.
    void Play();
    /// Plays `clip` once at volume × `volumeScale`, alongside anything else this source plays.
    void PlayOneShot(AudioClip& clip, float volumeScale = 1.0f);
    /// Stops the clip and every one-shot.
    void Stop();
    /// True while the clip or a one-shot is playing.
    bool IsPlaying() const { return m_main.Id != 0 || !m_oneShots.empty(); }
    /// Seconds into the clip that `Play` started (0 when it is not playing).
    double PlaybackTime() const { return m_main.Id != 0 ? m_main.Time : 0.0; }

    /// The authored fields, by their content names (the clip and mixer by asset address).
    template <class V>
    void VisitFields(V& v) {
        v("m_clip", m_clip);
        v("m_outputGroup", m_outputGroup);
        v("m_volume", m_volume);
        v("m_pitch", m_pitch);
        v("m_loop", m_loop);
        v("m_spatialBlend", m_spatialBlend);
        v("m_maxDistance", m_maxDistance);
    }

    /// Authored values go through the setters, so a file clamps them as code does (a negative pitch
    /// would otherwise play the clip backwards past its start).
    void OnFieldsRead() {
        SetVolume(m_volume);
        SetPitch(m_pitch);
        SetSpatialBlend(m_spatialBlend);
        SetMaxDistance(m_maxDistance);
    }

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class AudioSystem;

    struct Voice {
        uint64_t Id = 0;  // 0: none
        Ref<AudioClip> Clip;
        double Time = 0.0;  // seconds into the clip
        float VolumeScale = 1.0f;
        bool Fresh = true;  // started since the last frame was sent; not yet advanced
    };

    // Called by the system once per frame, in this order.
    void Advance(float seconds);
    void AppendVoices(std::vector<AudioVoice>& out, const glm::vec3* listener);

    bool AdvanceVoice(Voice& voice, float seconds, bool loop) const;
    // Makes sure the scene's audio system knows this source; false (logged) when the scene has none.
    bool Register();

    AssetRef<AudioClip> m_clip;  // authored fields from here
    AudioMixerGroupRef m_outputGroup;
    float m_volume = 1.0f;
    float m_pitch = 1.0f;
    bool m_loop = false;
    float m_spatialBlend = 0.0f;
    float m_maxDistance = 500.0f;  // authored fields up to here
    Voice m_main;
    std::vector<Voice> m_oneShots;
};

}  // namespace engine
