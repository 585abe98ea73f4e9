// Named sound clips: the authored entries and the config that looks them up by name.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/data/Asset.h"
#include "engine/data/AssetRef.h"
#include "engine/audio/AudioClip.h"

namespace Corvane {

/// A clip and the volume scale it plays at; the clip is null when nothing matched.
using ClipInfo = std::pair<engine::AudioClip*, float>;

/// One named clip.
struct AudioObject {
    std::string SoundClass;
    engine::AssetRef<engine::AudioClip> AudioClip;
    float VolumeScale = 1.0f;

    ClipInfo GetClipInfo() const { return {AudioClip.Get(), VolumeScale}; }

    template <class V>
    void VisitFields(V& v) {
        v("SoundClass", SoundClass);
        v("AudioClip", AudioClip);
        v("VolumeScale", VolumeScale);
    }
};

/// Clips by name.
class AudioDatabase : public engine::ConfigAsset {
public:
    /// The clip of the first entry whose `SoundClass` equals `clipName` (exact, case-sensitive); a null
    /// clip and scale 1 when no entry matches.
    ClipInfo GetClip(std::string_view clipName) const;

    const std::vector<AudioObject>& Clips() const { return m_clipsList; }

    template <class V>
    void VisitFields(V& v) {
        v("m_clipsList", m_clipsList);
    }

private:
    std::vector<AudioObject> m_clipsList;
};

}  // namespace Corvane
