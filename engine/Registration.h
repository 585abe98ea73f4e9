// One place that hooks every engine part into the data layer and the asset database at start-up.
#pragma once

namespace engine {

class AssetDatabase;
class TypeRegistry;

/// Registers every authored engine type (contexts, animation, audio, ...) under its content name.
void RegisterEngineTypes(TypeRegistry& types);

/// Registers the loaders of the engine's file kinds (sounds, state graphs, timelines, ...) on `assets`.
void RegisterEngineLoaders(AssetDatabase& assets);

}  // namespace engine
