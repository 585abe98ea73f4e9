// Slices of native arrays: views without copies, and ranges past the end refused.
#include "framework/Utils/DataExtensions.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace Corvane {
namespace {

// Checks that a slice, given by start and length, shares memory with its vector and that a range
// reaching beyond the end throws.
TEST(DataExtensionsTest, SliceIsAViewIntoTheSameMemory) {
    std::vector<int> values = {0, 1, 2, 3, 4, 5};
    std::span<int> middle = DataExtensions::Slice(values, 2, 3);
    ASSERT_EQ(middle.size(), 3u);
    EXPECT_EQ(middle[0], 2);
    middle[2] = 40;
    EXPECT_EQ(values[4], 40);
    // Starting exactly at the end is allowed as long as the length is zero.
    EXPECT_EQ(DataExtensions::Slice(values, 6, 0).size(), 0u);

    const std::vector<int>& view = values;
    EXPECT_EQ(DataExtensions::Slice(view, 0, 6).data(), values.data());
}

TEST(DataExtensionsTest, ARangePastTheEndIsRefused) {
    std::vector<int> values(4);
    EXPECT_THROW(DataExtensions::Slice(values, 3, 2), std::out_of_range);
    EXPECT_THROW(DataExtensions::Slice(values, 5, 0), std::out_of_range);
    // Start plus length would wrap round to 0 here, so a bounds check that simply adds the two
    // would let it through.
    EXPECT_THROW(DataExtensions::Slice(values, 1, std::numeric_limits<size_t>::max()), std::out_of_range);
}

}  // namespace
}  // namespace Corvane
