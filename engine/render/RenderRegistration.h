// Hooks the drawing into the data layer: the authored drawing types and the mesh and material kinds.
#pragma once

namespace engine {

class AssetDatabase;
class TypeRegistry;

/// Registers `Camera`, `Light`, `AmbientLight`, `MeshRenderer`, `SpriteRenderer`, `ParticleSystem` and
/// `LightBeam` (components) by name.
void RegisterRenderTypes(TypeRegistry& types);

/// Registers the drawing's file kinds (see docs/content.md): `"$kind": "mesh"` (a built-in primitive,
/// plain or with its own parameters) and ".model" files (composed models) as `MeshAsset`s, and
/// `"$kind": "material"` as `MaterialAsset`s. Material textures name sprite images or sprite sheets,
/// whose loaders the UI registers. A malformed file is refused with a `ContentError` naming it, the
/// location (a JSON pointer, or "line N" in a model file) and what was expected.
void RegisterRenderLoaders(AssetDatabase& assets);

}  // namespace engine
