// Tests of the insertion-ordered map: order through insert, overwrite, erase and re-insert, and copies.
#include "engine/base/OrderedMap.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace engine {
namespace {

using Map = OrderedMap<std::string, int>;
using Entries = std::vector<std::pair<std::string, int>>;

// Flattens the map into a vector in iteration order, so that one comparison checks keys, values
// and order together.
Entries EntriesOf(const Map& map) {
    Entries entries;
    for (const auto& [key, value] : map) {
        entries.emplace_back(key, value);
    }
    return entries;
}

TEST(OrderedMapTest, IterationFollowsInsertionNotKeyOrHash) {
    Map map;
    for (const char* key : {"wheat", "barn", "cow", "tractor", "apple", "silo"}) {
        // The right side of an assignment is evaluated first, so size() does not yet count the new
        // key: "wheat" gets 0 and "silo" gets 5.
        map[key] = static_cast<int>(map.size());
    }
    EXPECT_EQ(EntriesOf(map),
              (Entries{{"wheat", 0}, {"barn", 1}, {"cow", 2}, {"tractor", 3}, {"apple", 4}, {"silo", 5}}));
}

TEST(OrderedMapTest, OverwriteKeepsThePlaceAndEraseThenInsertMovesToTheEnd) {
    Map map{{"a", 1}, {"b", 2}, {"c", 3}};

    // The second member tells whether a new entry was made; false means the existing one was
    // overwritten in place.
    EXPECT_FALSE(map.insert_or_assign("a", 10).second);
    map["b"] = 20;
    EXPECT_EQ(EntriesOf(map), (Entries{{"a", 10}, {"b", 20}, {"c", 3}}));

    // try_emplace and insert leave an existing value alone.
    EXPECT_FALSE(map.try_emplace("c", 99).second);
    EXPECT_FALSE(map.insert({"a", 99}).second);
    EXPECT_EQ(map.at("c"), 3);
    EXPECT_EQ(map.at("a"), 10);

    // Erasing by key returns how many entries went: 1, then 0 once the key is gone.
    EXPECT_EQ(map.erase("a"), 1u);
    EXPECT_EQ(map.erase("a"), 0u);
    EXPECT_EQ(EntriesOf(map), (Entries{{"b", 20}, {"c", 3}}));

    // "a" was erased above, so this is a true insertion and lands after "c", not in its old first
    // place.
    EXPECT_TRUE(map.insert_or_assign("a", 1).second);
    EXPECT_TRUE(map.insert({"d", 4}).second);
    EXPECT_EQ(EntriesOf(map), (Entries{{"b", 20}, {"c", 3}, {"a", 1}, {"d", 4}}));
    EXPECT_EQ(map.size(), 4u);
}

TEST(OrderedMapTest, InitializerListKeepsTheFirstPlaceAndTheLastValueOfARepeatedKey) {
    // Unlike insert, a repeated key in the list overwrites: "x" stays first but ends with 3.
    const Map map{{"x", 1}, {"y", 2}, {"x", 3}};
    EXPECT_EQ(EntriesOf(map), (Entries{{"x", 3}, {"y", 2}}));
}

TEST(OrderedMapTest, EraseByIteratorWhileWalkingKeepsTheRest) {
    Map map{{"a", 1}, {"b", 2}, {"c", 3}, {"d", 4}, {"e", 5}};
    for (auto it = map.begin(); it != map.end();) {
        // The erased entry's iterator cannot be advanced, so the walk continues from the one erase
        // returns. That is why the loop header has no increment.
        it = it->second % 2 == 0 ? map.erase(it) : std::next(it);
    }
    EXPECT_EQ(EntriesOf(map), (Entries{{"a", 1}, {"c", 3}, {"e", 5}}));
    EXPECT_FALSE(map.contains("b"));
    EXPECT_EQ(map.find("d"), map.end());
    // The index forgot the erased keys: they come back at the end.
    map["b"] = 6;
    EXPECT_EQ(EntriesOf(map), (Entries{{"a", 1}, {"c", 3}, {"e", 5}, {"b", 6}}));
}

TEST(OrderedMapTest, ReferencesSurviveOtherInsertsAndErases) {
    Map map{{"keep", 1}, {"drop", 2}};
    int& kept = map.at("keep");
    // Both a reference and an iterator are held across the 100 inserts and the erase that follow,
    // so entries must not move in memory as the map grows.
    const auto keptAt = map.find("keep");
    for (int i = 0; i < 100; ++i) {
        map[std::to_string(i)] = i;
    }
    map.erase("drop");
    kept = 42;
    // The write through the reference is seen through the iterator and through at(), so all three
    // reach the same entry.
    EXPECT_EQ(keptAt->second, 42);
    EXPECT_EQ(map.at("keep"), 42);
    EXPECT_EQ(map.begin()->first, "keep");
}

TEST(OrderedMapTest, CopiesAndMovesAreIndependentAndKeepTheirOrder) {
    Map original{{"a", 1}, {"b", 2}, {"c", 3}};
    // Erasing and re-inserting "a" makes the order b, c, a, which a copy that sorted its keys
    // would not reproduce.
    original.erase("a");
    original["a"] = 4;

    Map copy(original);
    copy["b"] = 20;
    copy.erase("c");
    copy["z"] = 26;
    // Each map's index points at its own entries.
    EXPECT_EQ(EntriesOf(original), (Entries{{"b", 2}, {"c", 3}, {"a", 4}}));
    EXPECT_EQ(EntriesOf(copy), (Entries{{"b", 20}, {"a", 4}, {"z", 26}}));

    Map assigned;
    // This entry must vanish, since assignment replaces the contents instead of merging them.
    assigned["old"] = 0;
    assigned = original;
    assigned.at("a") = 40;
    EXPECT_EQ(EntriesOf(assigned), (Entries{{"b", 2}, {"c", 3}, {"a", 40}}));
    EXPECT_EQ(original.at("a"), 4);

    Map moved(std::move(assigned));
    // Erase and insert both go through the index, so they would expose one that still referred to
    // the source map.
    moved.erase("b");
    moved["d"] = 5;
    EXPECT_EQ(EntriesOf(moved), (Entries{{"c", 3}, {"a", 40}, {"d", 5}}));

    Map moveAssigned;
    moveAssigned = std::move(moved);
    // Overwriting through the moved index must find the existing "c" and keep it first.
    moveAssigned["c"] = 30;
    EXPECT_EQ(EntriesOf(moveAssigned), (Entries{{"c", 30}, {"a", 40}, {"d", 5}}));
}

TEST(OrderedMapTest, AtThrowsForAMissingKeyAndClearForgetsEverything) {
    Map map{{"a", 1}};
    EXPECT_THROW(map.at("missing"), std::out_of_range);
    // The const reference selects the const overload of at(), which has to throw in the same way.
    const Map& constMap = map;
    EXPECT_THROW(constMap.at("missing"), std::out_of_range);
    EXPECT_EQ(constMap.at("a"), 1);

    map.clear();
    EXPECT_TRUE(map.empty());
    EXPECT_FALSE(map.contains("a"));
    // Adding "b" before "a" shows that clear dropped the old place of "a" too.
    map["b"] = 2;
    map["a"] = 1;
    EXPECT_EQ(EntriesOf(map), (Entries{{"b", 2}, {"a", 1}}));
}

}  // namespace
}  // namespace engine
