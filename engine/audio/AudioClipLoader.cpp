// The asset loader for sound clips.
#include "engine/audio/AudioClipLoader.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/audio/AudioClip.h"
#include "engine/data/ContentError.h"

namespace engine {

void RegisterAudioClipLoader(AssetDatabase& assets) {
    assets.RegisterExtension(".wav", [](AssetLoadContext& context) -> std::unique_ptr<Asset> {
        try {
            return AudioClip::LoadWav(context.File);
        } catch (const AudioClipError& error) {
            // Uses Message() because what() already begins with the file, which ContentError is
            // given separately. The pointer is empty, as a WAV file has no JSON position to name.
            throw ContentError(context.File, "", error.Message());
        }
    });
}

}  // namespace engine
