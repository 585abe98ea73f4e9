// A random pick from a sequence with the framework's own fixed-seed generator.
#pragma once

#include <vector>

#include "engine/base/Random.h"

namespace Corvane {

class CorvaneIEnumerable {
public:
    /// The generator behind `Random`: seeded once with 1337, so its picks repeat from run to run.
    static engine::Random& Generator() {
        static engine::Random r(1337);
        return r;
    }
    /// An element at an index drawn uniformly from [0, count); null for an empty sequence.
    template <class T>
    static const T* Random(const std::vector<T>& input) {
        if (input.empty()) {
            return nullptr;
        }
        return &input[static_cast<size_t>(Generator().Range(0, static_cast<int>(input.size())))];
    }
};

}  // namespace Corvane
