// Small scene helpers: flip an object on and off, merge still meshes.
#pragma once

#include "engine/core/Component.h"

namespace Quellar::Scripts {

/// Flips its object's active state (a button's click list calls `Toggle`).
class ObjectToggle : public engine::Component {
public:
    void Toggle();

    template <class V>
    void VisitFields(V&) {}
};

/// Would merge the still meshes under its object into static batches. The renderer already draws
/// identical mesh-and-material pairs as one instanced, culled draw, and has no separate static batches,
/// so `Combine` does nothing and changes nothing under its object.
class BatchCombine : public engine::Component {
public:
    void Combine() {}

    template <class V>
    void VisitFields(V&) {}
};

}  // namespace Quellar::Scripts
