/*
 * Tests a container that keeps items in insertion order and finds them by key, ignoring case, or
 * by a position that starts at 1. Each key names at most one entry, and one item may be stored
 * under several keys. Remove closes the gap it leaves. Replace drops the old entry for a key and
 * appends the new item under that key at the end.
 */
#include "core/KeyedCollection.h"

#include <gtest/gtest.h>

namespace {

struct Item
{
    int value = 0;
};

TEST(KeyedCollection, FindsByKeyIgnoringCaseAndByOneBasedPosition)
{
    KeyedCollection<Item> items;
    items.add("Q0")->value = 1;
    items.add("Pta")->value = 2;
    // Adding with no key makes an entry that can be reached only by position or by iteration.
    items.add()->value = 3; // unkeyed

    EXPECT_EQ(items.count(), 3);
    EXPECT_EQ(items.item("q0")->value, 1);
    EXPECT_EQ(items.item("PTA")->value, 2);
    EXPECT_EQ(items.item(1)->value, 1);
    EXPECT_EQ(items.item(3)->value, 3);
    EXPECT_TRUE(items.exists("pTa"));
    EXPECT_EQ(items.keyAt(2), "Pta");

    int sum = 0;
    // The values 1, 2 and 3 build 1, then 12, then 123, so the total is 123 only when iteration
    // follows insertion order.
    for (Item* item : items)
        sum = sum * 10 + item->value;
    EXPECT_EQ(sum, 123); // insertion order
}

TEST(KeyedCollection, MissingKeyOrPositionYieldsNull)
{
    KeyedCollection<Item> items;
    items.add("a");
    EXPECT_EQ(items.item("b"), nullptr);
    // Positions start at 1, so 0 and negative positions miss just as a position past the count
    // does.
    EXPECT_EQ(items.item(0), nullptr);
    EXPECT_EQ(items.item(2), nullptr);
    EXPECT_EQ(items.item(-1), nullptr);
    EXPECT_FALSE(items.exists("b"));
}

TEST(KeyedCollection, DuplicateAddAndMissingRemoveAreErrors)
{
    KeyedCollection<Item> items;
    items.add("Key");
    // "KEY" equals "Key" when case is ignored, so the add throws, and the count of 1 shows the
    // failed add stored nothing.
    EXPECT_THROW(items.add("KEY"), CollectionError);
    EXPECT_EQ(items.count(), 1);
    EXPECT_THROW(items.remove("other"), CollectionError);
    EXPECT_THROW(items.remove(2), CollectionError);
}

TEST(KeyedCollection, RemoveKeepsOrderAndFreesTheKey)
{
    KeyedCollection<Item> items;
    items.add("a")->value = 1;
    items.add("b")->value = 2;
    items.add("c")->value = 3;
    items.remove("B");
    // Removing the second entry moves every later entry down one place, so "c" goes from position
    // 3 to position 2.
    EXPECT_EQ(items.item(2)->value, 3);
    EXPECT_FALSE(items.exists("b"));
    items.add("b")->value = 4;
    EXPECT_EQ(items.item(3)->value, 4);
    items.remove(1);
    EXPECT_FALSE(items.exists("a"));
    EXPECT_EQ(items.count(), 2);
}

TEST(KeyedCollection, ReplaceMovesTheKeyToTheEndWithTheNewItem)
{
    KeyedCollection<Item> items;
    items.add("a")->value = 1;
    items.add("b")->value = 2;
    items.add("c")->value = 3;
    auto shared = std::make_shared<Item>();
    items.add(shared, "d");
    items.add(shared, "e"); // one item under two keys
    // Replace drops the entry at position 2 and appends the new item, giving a, c, d, e, B. The
    // key keeps the case that replace was given.
    items.replace(std::make_shared<Item>(Item{5}), "B");
    ASSERT_EQ(items.count(), 5);
    EXPECT_EQ(items.item(2)->value, 3);
    EXPECT_EQ(items.item(5)->value, 5);
    EXPECT_EQ(items.item("b")->value, 5);
    EXPECT_EQ(items.keyAt(5), "B");
    // Only the entry under "e" is dropped, so the shared item is still reached through "d", now at
    // position 3.
    items.replace(std::make_shared<Item>(Item{6}), "E");
    EXPECT_EQ(items.keyAt(3), "d");
    EXPECT_EQ(items.item("d"), shared.get());
    EXPECT_EQ(items.item("e")->value, 6);
    // A key that is absent and an empty key are both simply appended, so the count goes from 5 to
    // 6 to 7.
    items.replace(std::make_shared<Item>(Item{7}), "new");
    items.replace(std::make_shared<Item>(Item{8}), "");
    EXPECT_EQ(items.count(), 7);
    EXPECT_EQ(items.item(7)->value, 8);
}

} // namespace
