// Teaches the asset database to load ".wav" files as sound clips.
#pragma once

namespace engine {

class AssetDatabase;

/// Registers the ".wav" loader: a file under the content root becomes an `AudioClip` at its address (named
/// after the file's stem). A malformed file is refused with a `ContentError` naming it and the fault.
void RegisterAudioClipLoader(AssetDatabase& assets);

}  // namespace engine
