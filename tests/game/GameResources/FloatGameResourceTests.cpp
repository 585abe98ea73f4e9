// The real-number counted resource and its whole-number face.
#include "game/GameResources/FloatGameResource.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Quellar::Scripts {
namespace {

// The float and whole-number faces share one amount, so the four listeners write into a single
// list and the expected sequence covers both faces at once. Only the last part drives the resource
// from the whole-number side and reads the result back as a float.
TEST(FloatGameResource, EachActionRaisesItsFloatThenItsRoundedWholeNumberEventsInOrder) {
    FloatGameResource resource(1.25f);
    std::vector<std::string> order;
    std::vector<std::pair<std::int32_t, std::int32_t>> whole;
    auto floatAdded = resource.SubscribeAmountAdded([&](const auto& args) {
        EXPECT_FLOAT_EQ(args.PostActionAmount, 3.5f);
        order.push_back("float added");
    });
    auto floatChanged =
        resource.SubscribeAmountChanged([&](const auto&) { order.push_back("float changed"); });
    auto intAdded = resource.AsInt().SubscribeAmountAdded([&](const FloatGameResource::IntArgs& args) {
        whole.emplace_back(args.PreActionAmount, args.PostActionAmount);
        EXPECT_EQ(&args.Resource, &resource.AsInt());
        order.push_back("int added");
    });
    auto intChanged =
        resource.AsInt().SubscribeAmountChanged([&](const auto&) { order.push_back("int changed"); });

    resource.Add(2.25f);
    EXPECT_EQ(order, (std::vector<std::string>{"float changed", "float added", "int changed", "int added"}));
    ASSERT_EQ(whole.size(), 1u);
    EXPECT_EQ(whole[0],
              (std::pair<std::int32_t, std::int32_t>{1, 4}));  // 1.25 -> 1, 3.5 -> 4 (halves to even)
    EXPECT_EQ(resource.AsInt().Amount(), 4);

    // The whole-number operations go through the float ones.
    order.clear();
    std::vector<std::int32_t> gets;
    auto intGets = resource.AsInt().SubscribeAmountGets(
        [&](const FloatGameResource::IntArgs& args) { gets.push_back(args.PostActionAmount); });
    // Taking 3 from 3.5 leaves 0.5: the fraction survives, because the stored float is lowered and
    // not its rounded value.
    EXPECT_TRUE(resource.AsInt().TryGet(3));
    EXPECT_FLOAT_EQ(resource.Amount(), 0.5f);
    EXPECT_EQ(gets, std::vector<std::int32_t>{0});  // 0.5 rounds to 0
    // The two faces answer differently at 0.5: the whole-number one has 0 to offer, the float one
    // still covers a cost of 0.5.
    EXPECT_FALSE(resource.AsInt().HasEnough(1));
    EXPECT_TRUE(resource.HasEnough(0.5f));
    resource.AsInt().Set(7);
    EXPECT_FLOAT_EQ(resource.Amount(), 7.0f);
    EXPECT_EQ(order.back(), "int changed");
}

TEST(FloatGameResource, RoundsHalvesToEvenAndHoldsTheWholeNumberRange) {
    // 1.5 and 2.5 both give 2, where rounding halves upwards would turn 2.5 into 3. The last case
    // lies far above the 32-bit range and has to stop at its maximum.
    const std::vector<std::pair<float, std::int32_t>> cases = {
        {0.5f, 0}, {1.5f, 2}, {2.5f, 2}, {-0.5f, 0}, {-1.5f, -2}, {2.4f, 2}, {2.6f, 3}, {1e12f, 2147483647},
    };
    for (const auto& [value, expected] : cases) {
        EXPECT_EQ(FloatGameResource::RoundHalfToEven(value), expected) << value;
    }
}

}  // namespace
}  // namespace Quellar::Scripts
