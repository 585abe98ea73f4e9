// Physics layers: the 32 layer numbers of scene objects and masks of them.
#pragma once

#include <cstdint>

namespace engine {

/// A set of layers, one bit per layer number (bit 0 is layer 0).
using LayerMask = uint32_t;

/// How many layers there are; a layer number is 0 to `LayerCount` - 1.
inline constexpr int LayerCount = 32;
/// Every layer.
inline constexpr LayerMask AllLayers = 0xFFFFFFFFu;

/// The mask holding only `layer` (0 to 31).
constexpr LayerMask LayerBit(int layer) {
    return LayerMask{1} << static_cast<unsigned>(layer);
}

/// True when `mask` holds `layer`.
constexpr bool MaskHasLayer(LayerMask mask, int layer) {
    return (mask >> static_cast<unsigned>(layer)) & 1u;
}

}  // namespace engine
