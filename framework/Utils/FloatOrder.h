// The total order of floats that the framework's comparers use.
#pragma once

#include <cmath>
#include <concepts>

namespace Corvane {

/// -1, 0 or 1 for a < b, a = b, a > b. A value that is not a number sorts before every number and equals
/// another one, so sorting by it is always well defined.
template <std::floating_point F>
int CompareFloats(F a, F b) {
    if (a < b) {
        return -1;
    }
    if (a > b) {
        return 1;
    }
    if (a == b) {
        return 0;
    }
    const bool aNaN = std::isnan(a);
    const bool bNaN = std::isnan(b);
    return aNaN == bNaN ? 0 : (aNaN ? -1 : 1);
}

}  // namespace Corvane
