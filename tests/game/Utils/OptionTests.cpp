// The optional value: None and Some, equality, hashing, the order with None first, and its text.
#include "game/Utils/Option.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <unordered_set>
#include <vector>

#include "game/Utils/SerializableVector3.h"

namespace Quellar::Scripts {
namespace {

// Covers how an Option is built, read, compared, hashed, ordered and printed. IsSome both reports
// whether there is a value and writes it to its argument, while CompareTo, Equals and GetHashCode
// use either the type's own operations or a comparer passed in. None needs no value for any of
// these: it has a fixed hash, equals only None and sorts first.
TEST(Option, SomeHoldsAValueAndNoneNothing) {
    // Starts at 7 so that both writes are visible: 3 from Some, then 0 from None.
    int value = 7;
    EXPECT_TRUE(Some(3).IsSome(value));
    EXPECT_EQ(value, 3);
    EXPECT_FALSE(Option<int>::None().IsSome(value));
    EXPECT_EQ(value, 0);  // None hands out the default value
    EXPECT_FALSE(Option<int>().IsValue());
    // Presence is what counts, so a contained zero is still a value.
    EXPECT_TRUE(CreateOption(std::optional<int>(0)).IsValue());
    EXPECT_FALSE(CreateOption(std::optional<int>()).IsValue());
}

TEST(Option, AReferenceMadeFromNullIsNone) {
    std::string text = "barn";
    // For pointers null means absence, whichever way the option is made, so code that finds a
    // value need not check it for null again.
    EXPECT_EQ(CreateOption<std::string>(nullptr), Option<std::string*>::None());
    EXPECT_EQ(Option<std::string*>::Some(nullptr), Option<std::string*>::None());
    EXPECT_FALSE(Option<std::string*>::Some(nullptr).IsValue());
    const Option<std::string*> some = CreateOption(&text);
    std::string* held = nullptr;
    EXPECT_TRUE(some.IsSome(held));
    // The option holds the address and not a copy of the string, so the string has to outlive it.
    EXPECT_EQ(held, &text);
    EXPECT_NE(some, Option<std::string*>::None());
}

TEST(Option, EqualityHashAndTextFollowTheValue) {
    EXPECT_EQ(Option<int>::None(), Option<int>::None());
    EXPECT_EQ(Some(4), Some(4));
    EXPECT_NE(Some(4), Some(5));
    // None hands out 0 when read, yet must not compare equal to a real 0.
    EXPECT_NE(Some(0), Option<int>::None());

    EXPECT_EQ(Option<int>::None().GetHashCode(), INT32_MIN);
    EXPECT_EQ(Some(4).GetHashCode(), Some(4).GetHashCode());
    // Equal options have to hash alike for the set to drop duplicates: four entries go in, and one
    // Some(1) and one None remain.
    const std::unordered_set<Option<int>> set{Some(1), Some(1), Option<int>::None(), Option<int>::None()};
    EXPECT_EQ(set.size(), 2u);

    EXPECT_EQ(Some(12).ToString(), "Some(12)");
    EXPECT_EQ(Some(std::string("hay")).ToString(), "Some(hay)");
    EXPECT_EQ(Option<float>::None().ToString(), "None");
    EXPECT_EQ(Some(SerializableVector3(1.0f, 2.5f, -3.0f)).ToString(), "Some((1, 2.5, -3))");
}

TEST(Option, ASavedVectorComparesAndHashesByItsThreeFloats) {
    const auto a = Some(SerializableVector3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(a, Some(SerializableVector3(glm::vec3(1.0f, 2.0f, 3.0f))));
    EXPECT_NE(a, Some(SerializableVector3(1.0f, 2.0f, 3.5f)));
    EXPECT_EQ(a.GetHashCode(), Some(SerializableVector3(1.0f, 2.0f, 3.0f)).GetHashCode());
    // The same floats in another order: a hash that merely summed them would make these two
    // collide.
    EXPECT_NE(a.GetHashCode(), Some(SerializableVector3(3.0f, 2.0f, 1.0f)).GetHashCode());
}

TEST(Option, NoneSortsBeforeAnyValue) {
    std::vector<Option<int>> options{Some(3), Option<int>::None(), Some(-100), Some(3), Option<int>::None()};
    std::sort(options.begin(), options.end());
    const std::vector<Option<int>> expected{Option<int>::None(), Option<int>::None(), Some(-100), Some(3),
                                            Some(3)};
    EXPECT_EQ(options, expected);
    EXPECT_EQ(Option<int>::None().CompareTo(Option<int>::None()), 0);
    // INT32_MIN is also the hash of None, but as a value it still sorts after None, so the order
    // cannot rest on a sentinel number.
    EXPECT_LT(Option<int>::None().CompareTo(Some(INT32_MIN)), 0);
    EXPECT_GT(Some(INT32_MIN).CompareTo(Option<int>::None()), 0);
    EXPECT_TRUE(Some(2) <= Some(2));
    EXPECT_TRUE(Some(2) >= Option<int>::None());
    EXPECT_FALSE(Option<int>::None() > Option<int>::None());
}

TEST(Option, SuppliedComparersDecideAndAnEmptyOneIsRefusedByName) {
    const OptionComparer<int> reversed = [](int a, int b) { return b - a; };
    // The comparer yields 2 - 1 = 1, so 1 now sorts after 2.
    EXPECT_GT(Some(1).CompareTo(Some(2), reversed), 0);
    EXPECT_LT(Option<int>::None().CompareTo(Some(2), reversed), 0);  // None still comes first

    // The two functions must agree: strings equal but for case have the same length, so hashing by
    // length gives equal strings equal hashes.
    const OptionEqualityComparer<std::string> caseless{
        [](const std::string& a, const std::string& b) {
            return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                              [](char x, char y) { return std::tolower(x) == std::tolower(y); });
        },
        [](const std::string& a) { return static_cast<std::int32_t>(a.size()); }};
    EXPECT_TRUE(Some(std::string("Cow")).Equals(Some(std::string("cOW")), caseless));
    EXPECT_FALSE(Some(std::string("Cow")).Equals(Option<std::string>::None(), caseless));
    EXPECT_EQ(Some(std::string("Cow")).GetHashCode(caseless), 3);
    EXPECT_EQ(Option<std::string>::None().GetHashCode(caseless), INT32_MIN);

    // Passes only if the call throws invalid_argument with exactly this text. Returning normally
    // is reported as a failure, and an exception of another type escapes and fails the test.
    const auto refusesNamingComparer = [](auto&& call) {
        try {
            call();
            ADD_FAILURE() << "an empty comparer was accepted";
        } catch (const std::invalid_argument& error) {
            EXPECT_STREQ(error.what(), "comparer");
        }
    };
    refusesNamingComparer([] { (void)Some(1).CompareTo(Some(2), OptionComparer<int>()); });
    refusesNamingComparer([] { (void)Some(1).Equals(Some(2), OptionEqualityComparer<int>()); });
    refusesNamingComparer([] { (void)Some(1).GetHashCode(OptionEqualityComparer<int>()); });
}

}  // namespace
}  // namespace Quellar::Scripts
