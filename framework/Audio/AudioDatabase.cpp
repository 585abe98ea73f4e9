// Named sound clips.
#include "framework/Audio/AudioDatabase.h"

namespace Corvane {

// Scans the entries in stored order, so of two entries with the same name only the first is found.
ClipInfo AudioDatabase::GetClip(std::string_view clipName) const {
    for (const AudioObject& entry : m_clipsList) {
        if (entry.SoundClass == clipName) {
            return entry.GetClipInfo();
        }
    }
    return {nullptr, 1.0f};
}

}  // namespace Corvane
