// Hooks the sound into the data layer: the authored audio types and the ".wav" clip loader.
#pragma once

namespace engine {

class AssetDatabase;
class TypeRegistry;

/// Registers `AudioSource`, `AudioListener` (components) and `AudioMixer` (a config asset) by name.
void RegisterAudioTypes(TypeRegistry& types);

/// Registers the ".wav" loader: a file under the content root becomes an `AudioClip` at its address (named
/// after the file's stem). A malformed file is refused with a `ContentError` naming it and the fault.
void RegisterAudioClipLoader(AssetDatabase& assets);

}  // namespace engine
