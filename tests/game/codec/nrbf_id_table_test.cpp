#include "game/codec/NrbfIdTable.h"

#include <gtest/gtest.h>

namespace gx::nrbf {
namespace {

TEST(NrbfIdTable, FindsEveryIdWhereverItWasStored) {
  IdTable t;
  // 5000 is beyond the plain array at first and is hashed; the array later grows past it.
  ASSERT_TRUE(t.Insert(5000, 0));
  ASSERT_TRUE(t.Insert(-7, 1));
  ASSERT_TRUE(t.Insert(INT32_MAX, 2));
  for (int32_t id = 1; id <= 3000; ++id) ASSERT_TRUE(t.Insert(id, uint32_t(id) + 10));
  EXPECT_EQ(t.Find(5000), 0u);
  EXPECT_EQ(t.Find(-7), 1u);
  EXPECT_EQ(t.Find(INT32_MAX), 2u);
  EXPECT_EQ(t.Find(2999), 3009u);
  EXPECT_EQ(t.Find(4000), IdTable::kMissing);
  EXPECT_FALSE(t.Insert(5000, 9));  // duplicates, wherever the first one went
  EXPECT_FALSE(t.Insert(17, 9));
  EXPECT_FALSE(t.Insert(0, 9));
}

TEST(NrbfIdTable, SizeFollowsEntriesNotIds) {
  IdTable t;
  for (int32_t i = 1; i <= 1000; ++i) ASSERT_TRUE(t.Insert(i * 1'000'003, uint32_t(i)));
  EXPECT_LT(t.MemoryBytes(), 64u * 1024);
}

}  // namespace
}  // namespace gx::nrbf
