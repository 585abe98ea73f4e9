// The sorted list: order, the binary search's place for equal items, and equality versus comparison.
#include "framework/Utils/SortedList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Corvane {
namespace {

// Tests a list that keeps itself sorted through binary search, using either the default order or a
// comparer that returns a negative, zero or positive number. Items that compare equal but are
// different objects show where the search inserts them and how looking up differs from removing.
template <class T>
std::vector<T> Items(const SortedList<T>& list) {
    return std::vector<T>(list.begin(), list.end());
}

TEST(SortedListTest, KeepsItemsAscendingByTheDefaultOrderOrTheGivenComparer) {
    SortedList<int> ascending;
    for (int value : {3, 1, 2, 5, 4}) {
        ascending.Add(value);
    }
    EXPECT_EQ(Items(ascending), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(ascending.Count(), 5u);
    EXPECT_EQ(ascending[0], 1);
    EXPECT_THROW((void)ascending[5], std::out_of_range);

    // Swapping the operands turns the sign round, so larger values come first.
    SortedList<int> descending([](const int& a, const int& b) { return b - a; });
    for (int value : {3, 1, 2}) {
        descending.Add(value);
    }
    EXPECT_EQ(Items(descending), (std::vector<int>{3, 2, 1}));
    descending.Clear();
    EXPECT_EQ(descending.Count(), 0u);
}

struct Panel {
    int Order;
    char Name;
};

TEST(SortedListTest, AnEqualItemGoesWhereTheSearchFirstMeetsOneOfItsEquals) {
    SortedList<const Panel*> list(
        [](const Panel* const& a, const Panel* const& b) { return a->Order - b->Order; });
    // The list grows as a, ba, bca, dbca, dbeca, dbecaf. With two items the search starts at the
    // second, which puts c before a; with four it starts at the third, which puts e before c.
    const Panel panels[] = {{2, 'a'}, {2, 'b'}, {2, 'c'}, {1, 'd'}, {2, 'e'}, {3, 'f'}};
    for (const Panel& panel : panels) {
        list.Add(&panel);
    }
    std::string names;
    for (const Panel* panel : list) {
        names += panel->Name;
    }
    // b lands before a, c between them, e at the middle of the run of 2s.
    EXPECT_EQ(names, "dbecaf");
}

TEST(SortedListTest, ContainsComparesButRemoveLooksForTheSameItem) {
    SortedList<const Panel*> list(
        [](const Panel* const& a, const Panel* const& b) { return a->Order - b->Order; });
    const Panel kept{1, 'k'};
    const Panel lookalike{1, 'l'};
    list.Add(&kept);

    EXPECT_TRUE(list.Contains(&lookalike));
    // The lookalike has the same Order but another address, and removal goes by the stored
    // pointer, so nothing is taken out.
    EXPECT_FALSE(list.Remove(&lookalike));
    EXPECT_EQ(list.Count(), 1u);
    EXPECT_TRUE(list.Remove(&kept));
    EXPECT_FALSE(list.Contains(&lookalike));
}

}  // namespace
}  // namespace Corvane
