// Registration of the audio types and the sound clip loader.
#include "engine/audio/AudioRegistration.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/ContentError.h"
#include "engine/data/TypeRegistry.h"

namespace engine {

// Connects the sound to content loading: one function makes the components and the mixer known to
// the type registry, the other teaches the asset database to turn .wav files into clips.
void RegisterAudioTypes(TypeRegistry& types) {
    types.Register<AudioSource>();
    types.Register<AudioListener>();
    types.Register<AudioMixer>();
}

void RegisterAudioClipLoader(AssetDatabase& assets) {
    assets.RegisterExtension(".wav", [](AssetLoadContext& context) -> std::unique_ptr<Asset> {
        try {
            return AudioClip::LoadWav(context.File);
        } catch (const AudioClipError& error) {
            // Rethrown as a content error so that the failure carries the file as well as the
            // parser's message.
            throw ContentError(context.File, "", error.Message());
        }
    });
}

}  // namespace engine
