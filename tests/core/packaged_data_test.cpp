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

}  // namespace
}  // namespace gx::test
