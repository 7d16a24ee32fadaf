#include "engine/core/PackagedData.h"

#include <gtest/gtest.h>

#include <vector>

namespace gx::test {
namespace {

TEST(PackagedDataTest, CallsWaitForTheDataOnlyWhileSomeIsOnItsWay) {
  PackagedData::Reset();
  std::vector<int> ran;
  PackagedData::WhenComplete([&] { ran.push_back(1); });
  EXPECT_EQ(ran, std::vector<int>{1});  // complete from the start: at once

  PackagedData::SetArriving();
  PackagedData::WhenComplete([&] {
    ran.push_back(2);
    PackagedData::WhenComplete([&] { ran.push_back(3); });  // asked for while running: at once too
  });
  EXPECT_EQ(ran, std::vector<int>{1});
  EXPECT_TRUE(PackagedData::arriving());
  PackagedData::Arrived();
  EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
  EXPECT_FALSE(PackagedData::arriving());
  PackagedData::Arrived();  // a second landing runs nothing again
  EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
}

TEST(PackagedDataTest, ALandingCanBeSpreadOverCalls) {
  PackagedData::Reset();
  PackagedData::SetArriving();
  std::vector<int> ran;
  for (int i = 0; i < 5; ++i) PackagedData::WhenComplete([&ran, i] { ran.push_back(i); });
  PackagedData::Arrived(2);
  EXPECT_EQ(ran, (std::vector<int>{0, 1}));
  EXPECT_FALSE(PackagedData::arriving());
  EXPECT_TRUE(PackagedData::landing());
  PackagedData::WhenComplete([&ran] { ran.push_back(9); });  // the data is in: at once
  PackagedData::Arrived(2);
  PackagedData::Arrived(2);
  EXPECT_EQ(ran, (std::vector<int>{0, 1, 9, 2, 3, 4}));
  EXPECT_FALSE(PackagedData::landing());
}

}  // namespace
}  // namespace gx::test
