// Hooks the animation parts into the data layer: the authored components and the graph and timeline kinds.
#pragma once

namespace engine {

class AssetDatabase;
class TypeRegistry;

/// Registers the animation components by name: `Animator`, `TimelinePlayer`, `TransformSpring`,
/// `SplinePath`, `CameraRig` and `BoneChain`.
void RegisterAnimationTypes(TypeRegistry& types);

/// Registers the JSON kinds "animator-graph" (an `AnimatorGraph`) and "timeline" (a `Timeline`): the file's
/// fields are read as the record and checked with its `Validate`; a file with faults is refused with a
/// `ContentError` that names the file and every fault.
void RegisterAnimationLoaders(AssetDatabase& assets);

}  // namespace engine
