// Clip groups by name.
#pragma once

#include <string_view>
#include <vector>

#include "engine/data/Asset.h"
#include "engine/data/AssetRef.h"
#include "framework/Audio/AudioDatabase.h"
#include "framework/Audio/AudioGroup.h"

namespace Corvane {

/// Groups of clips by their `SoundClass`. (The audio service's group calls use a second plain
/// `AudioDatabase`, not this.)
class GroupAudioDatabase : public engine::ConfigAsset {
public:
    /// A random entry of the first group whose `SoundClass` equals `groupName`; a null clip and scale 1
    /// when no group matches or the group is empty.
    ClipInfo GetClip(std::string_view groupName) const;

    template <class V>
    void VisitFields(V& v) {
        v("m_groupsList", m_groupsList);
    }

private:
    std::vector<engine::AssetRef<AudioGroup>> m_groupsList;
};

}  // namespace Corvane
