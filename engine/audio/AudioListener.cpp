// Registration of the scene's listener.
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Scene.h"

namespace engine {

void AudioListener::OnEnabled() {
    // A listener enabled before the scene's audio system exists is found on the system's first frame.
    if (auto* system = GetScene().GetSystem<AudioSystem>()) {
        system->Register(*this);
    }
}

}  // namespace engine
