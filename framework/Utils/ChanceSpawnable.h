// A weighted entry of a random choice, and the comparer that orders entries by weight.
#pragma once

#include "framework/Utils/ComponentsContainer.h"
#include "framework/Utils/FloatOrder.h"

namespace Corvane {

/// One choice with its weight. After `ContainerExtensions::Normalize`, `Chance` is the cumulative upper
/// bound of the entry's share of [0, 1].
template <class T>
struct ChanceSpawnable {
    ContainerItem<T> Object{};
    float Chance = 0.0f;

    template <class V>
    void VisitFields(V& v) {
        v("Object", Object);
        v("Chance", Chance);
    }
};

/// Orders `ChanceSpawnable` entries by `Chance`, ascending (see `CompareFloats`).
template <class T>
class ChanceComparer {
public:
    int Compare(const ChanceSpawnable<T>& x, const ChanceSpawnable<T>& y) const {
        return CompareFloats(x.Chance, y.Chance);
    }
    int operator()(const ChanceSpawnable<T>& x, const ChanceSpawnable<T>& y) const { return Compare(x, y); }
};

}  // namespace Corvane
