// Views into native arrays without copying.
#pragma once

#include <cstddef>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace Corvane {

/// Operations on contiguous arrays.
class DataExtensions {
public:
    /// `length` elements of `thisArray` from index `start`, as a view into the same memory (valid while
    /// the array neither moves nor grows). A range past the end is refused with `std::out_of_range`.
    template <class T>
    static std::span<T> Slice(std::span<T> thisArray, size_t start, size_t length) {
        if (start > thisArray.size() || length > thisArray.size() - start) {
            throw std::out_of_range("DataExtensions::Slice: " + std::to_string(length) + " elements from " +
                                    std::to_string(start) + " do not fit in an array of " +
                                    std::to_string(thisArray.size()));
        }
        return thisArray.subspan(start, length);
    }
    template <class T, class A>
    static std::span<T> Slice(std::vector<T, A>& thisArray, size_t start, size_t length) {
        return Slice(std::span<T>(thisArray), start, length);
    }
    template <class T, class A>
    static std::span<const T> Slice(const std::vector<T, A>& thisArray, size_t start, size_t length) {
        return Slice(std::span<const T>(thisArray), start, length);
    }
};

}  // namespace Corvane
