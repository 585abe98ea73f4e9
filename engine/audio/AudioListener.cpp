// Registration of the scene's listener.
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"
#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

#include <fmt/format.h>

namespace engine {

void AudioListener::OnEnabled() {
    if (auto* system = GetScene().GetSystem<AudioSystem>()) {
        system->Register(*this);
    } else {
        WriteLog(LogChannel::Warning,
                 fmt::format("AudioListener on '{}': the scene has no AudioSystem", GetObject().Path()));
    }
}


}  // namespace engine
