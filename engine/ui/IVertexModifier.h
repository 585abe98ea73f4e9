// The hook through which a component edits a graphic's vertices before they go into the draw list.
#pragma once

namespace engine {

class UiMesh;
class Graphic;

/// Implemented by components on the same object as a graphic. Each frame, after the graphic has built its
/// mesh, every enabled modifier of the object is called in the order the components were added.
class IVertexModifier {
public:
    virtual ~IVertexModifier() = default;
    /// Edits `mesh` (the graphic's local space) in place: move, recolour, add or remove triangles.
    virtual void ModifyMesh(UiMesh& mesh, const Graphic& graphic) = 0;
};

}  // namespace engine
