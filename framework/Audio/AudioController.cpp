// The audio service.
#include "framework/Audio/AudioController.h"

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/data/TypeRegistry.h"
#include "engine/tween/TweenManager.h"
#include "framework/Audio/AudioEntity.h"
#include "framework/Audio/AudioGroup.h"
#include "framework/Audio/AudioPool.h"
#include "framework/Audio/GroupAudioDatabase.h"
#include "framework/Controllers/LogController.h"

namespace Corvane {
namespace {
// Turns a clip name and a channel into sound. Each play call looks the name up in one of two
// databases and passes the resulting clip and volume scale on, and a null clip ends the call with
// a warning. Plain calls then play on the channel's shared source, while positioned calls and
// fades get an object of their own from the audio container. These two constants only name the
// searched field in that warning.
constexpr const char* kClips = "m_audioDatabase";
constexpr const char* kGroupClips = "m_groupAudioDatabase";
constexpr float kFadeMaxDistance = 5.0f;
}  // namespace

ClipInfo AudioController::GetClip(std::string_view clipName) const {
    const AudioDatabase* database = m_audioDatabase.Get();
    // A missing database gives the same pair as an unknown name, so callers have a single null
    // clip to handle.
    return database ? database->GetClip(clipName) : ClipInfo{nullptr, 1.0f};
}

ClipInfo AudioController::GetGroupClip(std::string_view groupName) const {
    const AudioDatabase* database = m_groupAudioDatabase.Get();
    return database ? database->GetClip(groupName) : ClipInfo{nullptr, 1.0f};
}

engine::AudioSource* AudioController::GetSourceByType(SoundType type) const {
    switch (type) {
        case SoundType::Sfx:
            return m_sfxSource.Get();
        case SoundType::UI:
            return m_uiSource.Get();
        case SoundType::Music:
            return m_musicSource.Get();
    }
    // Reached only by a value outside the three enumerators, such as a cast from 3; callers have
    // to expect null.
    return nullptr;
}

engine::AudioMixerGroup* AudioController::GetMixerByType(SoundType type) const {
    switch (type) {
        case SoundType::Sfx:
            return m_sfxMixerGroup.Get();
        case SoundType::UI:
            return m_uiMixerGroup.Get();
        case SoundType::Music:
            return m_musicMixerGroup.Get();
    }
    return nullptr;
}

engine::AudioClip* AudioController::ClipOrWarn(const ClipInfo& info, std::string_view name,
                                               std::string_view databaseField) const {
    // The clip is null for an unknown name, for an entry without a clip and for an unset database,
    // so the warning covers all three cases.
    if (!info.first) {
        Log("No clip '" + std::string(name) + "' in " + std::string(databaseField), m_logColor,
            LogLevel::Warning);
    }
    return info.first;
}

void AudioController::PlayShared(const ClipInfo& info, std::string_view name, std::string_view databaseField,
                                 SoundType type) {
    // The clip is checked before the source, so a bad name is logged even when the channel has no
    // source. A missing source on its own stays silent.
    engine::AudioClip* clip = ClipOrWarn(info, name, databaseField);
    engine::AudioSource* source = GetSourceByType(type);
    if (clip && source) {
        source->PlayOneShot(*clip, info.second);
    }
}

void AudioController::PlayWorld(const ClipInfo& info, float volume, std::string_view name,
                                std::string_view databaseField, SoundType type, const glm::vec3& position,
                                float pitch, bool loopable, float spatialBlend, float maxDistance,
                                bool destroyAfter) {
    engine::AudioClip* clip = ClipOrWarn(info, name, databaseField);
    AudioContainer* container = m_audioContainer.Get();
    // Nothing has been created yet, so leaving here needs no cleanup. Only the missing clip has
    // been logged; a missing container is passed over quietly.
    if (!clip || !container) {
        return;
    }
    // The clip length becomes the return delay: a clip of 2.5 seconds goes back to the pool after
    // 2.5 seconds. The container ignores the delay when destroyAfter is false, and the object then
    // stays in its in-use list.
    AudioEntity& entity =
        container->InstantiateEntity(clip, GetMixerByType(type), volume, pitch, loopable, spatialBlend,
                                     maxDistance, destroyAfter, static_cast<float>(clip->Length()));
    // InstantiateEntity takes no position, so the object is placed after it has been parented
    // under the container.
    entity.GetTransform().SetPosition(position);
}

void AudioController::Play(std::string_view clipName, SoundType type) {
    PlayShared(GetClip(clipName), clipName, kClips, type);
}

void AudioController::PlayGroup(std::string_view groupName, SoundType type) {
    PlayShared(GetGroupClip(groupName), groupName, kGroupClips, type);
}

void AudioController::Play(std::string_view clipName, SoundType type, const glm::vec3& position, float pitch,
                           bool loopable, float spatialBlend, float maxDistance, bool destroyAfter) {
    // The lookup is done once, so the clip and its volume scale come from the same entry.
    const ClipInfo info = GetClip(clipName);
    PlayWorld(info, info.second, clipName, kClips, type, position, pitch, loopable, spatialBlend, maxDistance,
              destroyAfter);
}

void AudioController::PlayGroup(std::string_view groupName, SoundType type, const glm::vec3& position,
                                float pitch, bool loopable, float spatialBlend, float maxDistance,
                                bool destroyAfter) {
    const ClipInfo info = GetGroupClip(groupName);
    PlayWorld(info, info.second, groupName, kGroupClips, type, position, pitch, loopable, spatialBlend,
              maxDistance, destroyAfter);
}

void AudioController::PlayWithVolume(std::string_view groupName, SoundType type, const glm::vec3& position,
                                     float volume, float pitch, bool loopable, float spatialBlend,
                                     float maxDistance, bool destroyAfter) {
    // Only the clip of the looked-up pair is used; its scale gives way to the caller's volume and
    // is not multiplied in.
    PlayWorld(GetGroupClip(groupName), volume, groupName, kGroupClips, type, position, pitch, loopable,
              spatialBlend, maxDistance, destroyAfter);
}

void AudioController::PlayFade(std::string_view clipName, SoundType type, float duration) {
    const ClipInfo info = GetClip(clipName);
    engine::AudioClip* clip = ClipOrWarn(info, clipName, kClips);
    AudioContainer* container = m_audioContainer.Get();
    if (!clip || !container) {
        return;
    }
    // The sound starts at volume 1, which is where the tween below begins. With an entry scale of
    // 0.4 and a duration of 2, the volume goes from 1 to 0.4 in two seconds. As it is not
    // poolable, the delay of 0 is unused and the container never hands this source to another
    // sound while the tween is writing to it.
    AudioEntity& entity = container->InstantiateEntity(clip, GetMixerByType(type), 1.0f, 1.0f, false, 0.0f,
                                                       kFadeMaxDistance, false, 0.0f);
    engine::AudioSource* source = entity.AudioSource();
    // Both callbacks copy this Ref because the tween runs on after this method returns and the
    // source may be destroyed first. Reading then gives 0 and writing does nothing.
    engine::Ref<engine::AudioSource> target(source);
    engine::TweenManager::Of(GetScene())
        .To<float>(
            source, [target] { return target ? target->Volume() : 0.0f; },
            [target](const float& volume) {
                if (target) {
                    target->SetVolume(volume);
                }
            },
            info.second, duration);
}

void AudioController::EnableSound(bool value) {
    // The mixer is reached through the music group, so without that group neither muting nor
    // unmuting can happen.
    engine::AudioMixerGroup* group = m_musicMixerGroup.Get();
    if (!group) {
        Log("No music mixer group to mute or unmute", m_logColor, LogLevel::Warning);
        return;
    }
    // Both snapshots are found by name, so the mixer's content has to keep these exact spellings.
    group->Mixer().TransitionToSnapshot(value ? "Unmuted" : "Muted", 0.0f);
}

// A new audio component or config that content refers to by name has to be added to this list.
void RegisterAudioServiceTypes(engine::TypeRegistry& types) {
    types.Register<AudioController>();
    types.Register<AudioContainer>();
    types.Register<AudioPool>();
    types.Register<AudioEntity>();
    types.Register<AudioDatabase>();
    types.Register<AudioGroup>();
    types.Register<GroupAudioDatabase>();
}

}  // namespace Corvane
