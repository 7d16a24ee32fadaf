// The wallet on its own: counts saturate at both ends, a spend it cannot cover changes nothing, and
// the number format prices and counts are shown with.
#include "game/wallet/Wallet.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>

#include "engine/core/Log.h"
#include "game/wallet/NumberFormat.h"

namespace gx::test {
namespace {

TEST(Wallet, AddsSaturateAtZeroAndTheLargestInt) {
  struct Case {
    int64_t start, amount;
    int after;
  } cases[] = {
      {1500, 10, 1510},
      {2'147'483'600, 500, INT_MAX},  // a video's coins on a nearly full wallet
      {INT_MAX, INT_MAX, INT_MAX},
      {0, INT64_MAX, INT_MAX},
      {10, -11, 0},
      {INT_MAX, -INT_MAX, 0},
      {5, INT64_MIN, 0},
  };
  for (const Case& c : cases) {
    Wallet w;
    w.SetCoins(c.start);
    w.SetGems(c.start);
    w.AddCoins(c.amount);
    w.AddGems(c.amount);
    EXPECT_EQ(w.CoinsCount(), c.after) << c.start << " + " << c.amount;
    EXPECT_EQ(w.GemsCount(), c.after) << c.start << " + " << c.amount;
  }
  Wallet w;
  w.SetCoins(-40);
  w.SetGems(int64_t{INT_MAX} + 1);
  EXPECT_EQ(w.CoinsCount(), 0);
  EXPECT_EQ(w.GemsCount(), INT_MAX);
}

TEST(Wallet, ASpendItCannotCoverChangesNothing) {
  Wallet w;
  w.SetCoins(500);
  w.SetGems(7);
  EXPECT_FALSE(w.SpendCoins(501));
  EXPECT_FALSE(w.SpendGems(INT64_MAX));
  EXPECT_EQ(w.CoinsCount(), 500);
  EXPECT_EQ(w.GemsCount(), 7);
  EXPECT_TRUE(w.SpendCoins(500));  // exactly what it holds
  EXPECT_TRUE(w.SpendGems(0));
  EXPECT_EQ(w.CoinsCount(), 0);
  EXPECT_EQ(w.GemsCount(), 7);

  // A negative price would be a gain in disguise: refused, and said so.
  LogCapture log;
  EXPECT_FALSE(w.SpendGems(-3));
  EXPECT_EQ(w.GemsCount(), 7);
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

TEST(NumberFormat, GroupsDigitsByThousands) {
  const std::pair<int64_t, const char*> cases[] = {{0, "0"},
                                                   {999, "999"},
                                                   {1000, "1,000"},
                                                   {1500, "1,500"},
                                                   {-2000, "-2,000"},
                                                   {1234567, "1,234,567"},
                                                   {INT_MAX, "2,147,483,647"},
                                                   {INT64_MIN, "-9,223,372,036,854,775,808"}};
  for (auto [n, text] : cases) EXPECT_EQ(DisplayCoinFormat(n), text);
}

}  // namespace
}  // namespace gx::test
