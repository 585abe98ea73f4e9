// The audio service: named clips on three channels, world sounds from a pool, fades and muting.
#pragma once

#include <string_view>

#include <glm/glm.hpp>

#include "engine/data/AssetRef.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioMixerGroupRef.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Object.h"
#include "framework/Audio/AudioContainer.h"
#include "framework/Audio/AudioDatabase.h"
#include "framework/Audio/SoundType.h"
#include "framework/Controllers/BaseController.h"

namespace engine {
class TypeRegistry;
}

namespace Corvane {

/// Plain calls play a clip once on the channel's shared source; positioned calls play a world sound
/// through `m_audioContainer` (pooled when `destroyAfter`, returned after one clip length). Clips are
/// looked up by name in `m_audioDatabase`; the group calls use `m_groupAudioDatabase`, a second plain
/// `AudioDatabase`. A name that its database lacks (or an entry without a clip) is logged as a warning
/// and plays nothing.
class AudioController : public BaseController {
public:
    using ContainerInterfaces = engine::AddInterfaces<BaseController>;

    /// Plays `clipName` once on the shared source of `type`, at the entry's volume scale, over what that
    /// source plays.
    void Play(std::string_view clipName, SoundType type);
    /// `Play` with a clip of `m_groupAudioDatabase`.
    void PlayGroup(std::string_view groupName, SoundType type);
    /// Plays `clipName` as a world sound on the group of `type` at the entry's volume scale, moved to
    /// `position` (world units); pooled when `destroyAfter`, returned after the clip's length.
    void Play(std::string_view clipName, SoundType type, const glm::vec3& position, float pitch,
              bool loopable, float spatialBlend, float maxDistance, bool destroyAfter);
    /// The positioned `Play` with a clip of `m_groupAudioDatabase`.
    void PlayGroup(std::string_view groupName, SoundType type, const glm::vec3& position, float pitch,
                   bool loopable, float spatialBlend, float maxDistance, bool destroyAfter);
    /// The positioned `PlayGroup` at `volume` in place of the entry's volume scale.
    void PlayWithVolume(std::string_view groupName, SoundType type, const glm::vec3& position, float volume,
                        float pitch, bool loopable, float spatialBlend, float maxDistance, bool destroyAfter);
    /// A world sound of `clipName` on the group of `type` (volume 1, pitch 1, no loop, spatial blend 0,
    /// maximum distance 5, not pooled) whose volume is tweened from 1 to the entry's scale over `duration`
    /// seconds.
    void PlayFade(std::string_view clipName, SoundType type, float duration);

    /// Moves the mixer of the music group at once to the snapshot "Unmuted" (true) or "Muted" (false).
    void EnableSound(bool value);

    /// The shared source of the channel, or null for another value.
    engine::AudioSource* GetSourceByType(SoundType type) const;
    /// The mixer group of the channel, or null for another value.
    engine::AudioMixerGroup* GetMixerByType(SoundType type) const;
    ClipInfo GetClip(std::string_view clipName) const;
    ClipInfo GetGroupClip(std::string_view groupName) const;

    template <class V>
    void VisitFields(V& v) {
        BaseController::VisitFields(v);
        v("m_audioContainer", m_audioContainer);
        v("m_sfxMixerGroup", m_sfxMixerGroup);
        v("m_uiMixerGroup", m_uiMixerGroup);
        v("m_musicMixerGroup", m_musicMixerGroup);
        v("m_sfxSource", m_sfxSource);
        v("m_uiSource", m_uiSource);
        v("m_musicSource", m_musicSource);
        v("m_audioDatabase", m_audioDatabase);
        v("m_groupAudioDatabase", m_groupAudioDatabase);
    }

private:
    /// The clip of `info`, or null after logging that `name` has none in `databaseField`.
    engine::AudioClip* ClipOrWarn(const ClipInfo& info, std::string_view name,
                                  std::string_view databaseField) const;
    void PlayShared(const ClipInfo& info, std::string_view name, std::string_view databaseField,
                    SoundType type);
    void PlayWorld(const ClipInfo& info, float volume, std::string_view name, std::string_view databaseField,
                   SoundType type, const glm::vec3& position, float pitch, bool loopable, float spatialBlend,
                   float maxDistance, bool destroyAfter);

    engine::Ref<AudioContainer> m_audioContainer;
    engine::AudioMixerGroupRef m_sfxMixerGroup;
    engine::AudioMixerGroupRef m_uiMixerGroup;
    engine::AudioMixerGroupRef m_musicMixerGroup;
    engine::Ref<engine::AudioSource> m_sfxSource;
    engine::Ref<engine::AudioSource> m_uiSource;
    engine::Ref<engine::AudioSource> m_musicSource;
    engine::AssetRef<AudioDatabase> m_audioDatabase;
    engine::AssetRef<AudioDatabase> m_groupAudioDatabase;
};

/// Registers the audio service's types that content names: `AudioController`, `AudioContainer`,
/// `AudioPool`, `AudioEntity` (components) and `AudioDatabase`, `AudioGroup`, `GroupAudioDatabase`
/// (configs).
void RegisterAudioServiceTypes(engine::TypeRegistry& types);

}  // namespace Corvane
