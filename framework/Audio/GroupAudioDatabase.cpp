// Clip groups by name.
#include "framework/Audio/GroupAudioDatabase.h"

namespace Corvane {

// Walks the groups in stored order, skipping unset references. The first name match decides, so an
// empty group ends the search even if a later one shares its name.
ClipInfo GroupAudioDatabase::GetClip(std::string_view groupName) const {
    for (const engine::AssetRef<AudioGroup>& group : m_groupsList) {
        if (group && group->SoundClass == groupName) {
            const GroupAudioObject* entry = group->GetGroupAudioObject();
            return entry ? entry->GetClipInfo() : ClipInfo{nullptr, 1.0f};
        }
    }
    return {nullptr, 1.0f};
}

}  // namespace Corvane
