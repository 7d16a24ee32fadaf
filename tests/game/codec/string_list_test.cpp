/*
 * Checks how the string list grows, counts its changes and gives its names when the stored count
 * disagrees with the slots.
 */
#include "game/codec/StringList.h"

#include <gtest/gtest.h>

namespace gx {
namespace {

TEST(StringList, GrowsLikeTheDotNetList) {
  StringList list;
  for (const char* n : {"a", "b", "c"}) list.Add(n);
  // Three adds leave four slots, the last one empty; the fifth add finds them full and doubles to
  // 8.
  EXPECT_EQ(list._items.size(), 4u);
  EXPECT_FALSE(list._items[3]);
  EXPECT_EQ(list._size, 3);
  EXPECT_EQ(list._version, 3);
  list.Add("d");
  list.Add("e");
  EXPECT_EQ(list._items.size(), 8u);
  EXPECT_EQ(list.Names(), (std::vector<std::string>{"a", "b", "c", "d", "e"}));
}

TEST(StringList, DamagedCountsStayInsideTheArray) {
  StringList list;
  list._items = {std::string("a"), std::nullopt, std::string("c")};
  list._size = 99;
  // A count of 99 is cut to the three slots, and the empty middle one is skipped.
  EXPECT_EQ(list.Names(), (std::vector<std::string>{"a", "c"}));
  list._size = -5;
  EXPECT_TRUE(list.Names().empty());
  list.Add("z");  // a negative count starts over at slot 0
  EXPECT_EQ(list.Names(), (std::vector<std::string>{"z"}));
  list._version = 2147483647;  // the counter wraps as the platform's does
  list.Add("y");
  EXPECT_EQ(list._version, -2147483647 - 1);
}

}  // namespace
}  // namespace gx
