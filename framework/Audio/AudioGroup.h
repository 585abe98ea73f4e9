// A named group of interchangeable clips, one picked at random per play.
#pragma once

#include <string>
#include <vector>

#include "engine/data/Asset.h"
#include "engine/data/AssetRef.h"
#include "engine/audio/AudioClip.h"
#include "framework/Audio/AudioDatabase.h"

namespace Corvane {

/// One clip of a group.
struct GroupAudioObject {
    engine::AssetRef<engine::AudioClip> AudioClip;
    float VolumeScale = 1.0f;

    ClipInfo GetClipInfo() const { return {AudioClip.Get(), VolumeScale}; }

    template <class V>
    void VisitFields(V& v) {
        v("AudioClip", AudioClip);
        v("VolumeScale", VolumeScale);
    }
};

class AudioGroup : public engine::ConfigAsset {
public:
    /// An entry picked uniformly by a new generator seeded with the millisecond part (0 to 999) of the
    /// clock, so picks within one millisecond agree; null for a group without entries.
    const GroupAudioObject* GetGroupAudioObject() const;

    std::string SoundClass;

    const std::vector<GroupAudioObject>& Clips() const { return m_clipsList; }

    template <class V>
    void VisitFields(V& v) {
        v("SoundClass", SoundClass);
        v("m_clipsList", m_clipsList);
    }

private:
    std::vector<GroupAudioObject> m_clipsList;
};

}  // namespace Corvane
