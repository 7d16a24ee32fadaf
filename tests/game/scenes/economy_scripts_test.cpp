// The economy played in the real game with scripts: income from dragging, plain and during the
// coin-gain offer taken from its button; the wheel coming to rest for three seeds, closed while it
// turns, and silent with the sound effects off; the daily gift across a day of the clock; the
// touch vibration. The coin tap script is written by the test from where the spawned coin lies.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "tests/engine/core/CoreFixture.h"
#include "tests/game/scenes/StateJson.h"

namespace gx::test {
namespace {

class EconomyScript : public CoreFixture {
 protected:
  int Play(const std::string& script, const std::string& extra = "") {
    const std::string cmd = "cd " + dir_.string() + " && ASAN_OPTIONS=detect_leaks=0 " + std::string(GLOOPIX_GAME) +
                            " --offscreen --scene Main --size 180x320 --script " + script + " --data " + Path("data") +
                            " --log " + Path("log.txt") + " " + extra + " 2>/dev/null";
    return std::system(cmd.c_str());
  }
  static std::string Source(const std::string& name) {
    return std::string(GLOOPIX_TESTS) + "/game/scenes/economy/" + name;
  }
  JsonValue State(const std::string& name) { return ReadState(Path(name)); }
  static double Number(const JsonValue& v, StatePath path) { return StateNumber(v, path); }
  static std::string Str(const JsonValue& v, StatePath path) { return StateText(v, path); }
  static bool Flag(const JsonValue& v, StatePath path) { return StateFlag(v, path); }
  void Write(const std::string& name, const std::string& text) { ASSERT_TRUE(Files::WriteAtomic(Path(name), text)); }
  std::string log() { return Files::ReadText(Path("log.txt")).value_or(""); }
};

// One finger circling on the slime for `seconds` without lifting (a lift would pay its own reward).
std::string Circling(int seconds) {
  std::string s = "down 1 90 173\n";
  for (int f = 0; f < seconds * 60; ++f) {
    const float a = static_cast<float>(f) * 0.12f;
    s +=
        "move 1 " + std::to_string(90 + 40 * std::cos(a)) + " " + std::to_string(160 + 40 * std::sin(a)) + "\nwait 1\n";
  }
  return s;
}

TEST_F(EconomyScript, DraggingEarnsAGemAndTenCoinsPerThreeSeconds) {
  // One finger circles on the slime for 15 s without lifting (a minute earns four times as much).
  constexpr int kSeconds = 15;
  const std::string s = "wait 20\ntap SlimeSelectorPanelClose\nwait 45\nstate before.json\n" + Circling(kSeconds) +
                        "state after.json\nquit\n";
  Write("drag.script", s);
  ASSERT_EQ(Play("drag.script", "--seed 4"), 0);
  const JsonValue before = State("before.json"), after = State("after.json");
  const double gems = Number(after, {"GemsCount"}) - Number(before, {"GemsCount"});
  const double coins = Number(after, {"CoinsCount"}) - Number(before, {"CoinsCount"});
  // Counted on every third frame: a third of the time in whole seconds, give or take a frame.
  EXPECT_NEAR(gems, kSeconds / 3, 1);
  EXPECT_NEAR(coins, 10 * kSeconds / 3, 10);
}

TEST_F(EconomyScript, TheCoinGainOfferTakenFromItsButtonTriplesIncomeWithItsCountdownShowing) {
  constexpr int kSeconds = 15;
  Write("offer.script",
        "advert test\nwait 20\ntap SlimeSelectorPanelClose\nwait 45\nstate play.json\n"
        "tap DoubleOfferMainButton\nwait 30\nstate panel.json\ntap DoubleOfferClaimButton\nwait 5\n"
        "state video.json\nadvert complete\nwait 30\nstate before.json\n" +
            Circling(kSeconds) + "state after.json\nquit\n");
  ASSERT_EQ(Play("offer.script", "--seed 4"), 0);
  const JsonValue play = State("play.json"), panel = State("panel.json"), video = State("video.json");
  EXPECT_TRUE(Flag(play, {"economy", "offerButtons", "DoubleOfferMainButton"}));
  EXPECT_FALSE(Flag(play, {"economy", "offerButtons", "DoubleOfferOnIndicator"}));
  const JsonValue* shown = panel.Find("shownPanels");
  ASSERT_TRUE(shown);
  EXPECT_TRUE(std::any_of(shown->items.begin(), shown->items.end(),
                          [](const JsonValue& p) { return p.text == "DoubleOfferPanel"; }));
  EXPECT_EQ(Number(video, {"adverts", "videosShown"}), 1);
  EXPECT_FALSE(Flag(video, {"economy", "DoubleOfferEnabled"})) << "nothing before the video is watched";

  const JsonValue before = State("before.json"), after = State("after.json");
  for (const JsonValue* s : {&before, &after}) {
    EXPECT_TRUE(Flag(*s, {"economy", "DoubleOfferEnabled"}));
    EXPECT_TRUE(Flag(*s, {"economy", "offerButtons", "DoubleOfferOnIndicator"}));
    EXPECT_FALSE(Flag(*s, {"economy", "offerButtons", "DoubleOfferMainButton"})) << "taken: the countdown shows";
    EXPECT_FLOAT_EQ(static_cast<float>(Number(*s, {"economy", "offerButtons", "doubleOfferIndicatorAlpha"})), 1);
  }
  // The ring empties with the offer's 302 seconds.
  EXPECT_NEAR(Number(before, {"economy", "offerButtons", "doubleOfferFill"}), 1, 0.01);
  EXPECT_NEAR(Number(after, {"economy", "offerButtons", "doubleOfferFill"}), 1 - (kSeconds + 0.1) / 302.0, 0.01);
  // Counted every frame and tripled: a gem and 30 coins a second (plain play pays a third of the
  // gems and a ninth of the coins, see above).
  const double gems = Number(after, {"GemsCount"}) - Number(before, {"GemsCount"});
  const double coins = Number(after, {"CoinsCount"}) - Number(before, {"CoinsCount"});
  EXPECT_NEAR(gems, kSeconds, 1.5);
  EXPECT_NEAR(coins, 30 * kSeconds, 45);
}

TEST_F(EconomyScript, TheWheelPaysTheSegmentUnderThePointer) {
  std::set<std::string> segments;
  for (int seed : {1, 2, 3}) {
    ASSERT_EQ(Play(Source("wheel_spin.script"), "--seed " + std::to_string(seed)), 0);
    const JsonValue rest = State("rest.json");
    EXPECT_EQ(Str(rest, {"economy", "wheel", "state"}), "stopped") << seed;
    EXPECT_EQ(Number(rest, {"economy", "wheel", "payouts"}), 1) << seed;
    const double coins = Number(rest, {"economy", "wheel", "underPointerCoins"});
    const double gems = Number(rest, {"economy", "wheel", "underPointerGems"});
    EXPECT_EQ(Number(rest, {"economy", "wheel", "lastCoins"}), coins) << seed;
    EXPECT_EQ(Number(rest, {"economy", "wheel", "lastGems"}), gems) << seed;
    EXPECT_EQ(Number(rest, {"CoinsCount"}), 1500 + coins) << seed;
    EXPECT_EQ(Number(rest, {"GemsCount"}), 100 + gems) << seed;
    EXPECT_EQ(Number(rest, {"economy", "wheelHours"}), 0);  // the spin moment is stored
    EXPECT_GT(Number(rest, {"economy", "wheel", "audibleSounds"}), 2) << "ticks, the drum roll and the stop";
    segments.insert(Str(rest, {"economy", "wheel", "underPointer"}));
    std::filesystem::remove_all(Path("data"));
  }
  EXPECT_EQ(segments.size(), 3u);
}

TEST_F(EconomyScript, AWheelClosedWhileItTurnsComesToRestAndPaysOnce) {
  ASSERT_EQ(Play(Source("wheel_close.script"), "--seed 2"), 0);
  const JsonValue spinning = State("spinning.json"), closed = State("closed.json");
  ASSERT_EQ(Str(spinning, {"economy", "wheel", "state"}), "spinning");
  EXPECT_FALSE(Flag(spinning, {"economy", "wheel", "spinButton"})) << "no Spin! while it turns";
  EXPECT_FALSE(Flag(closed, {"economy", "wheel", "shown"}));
  EXPECT_EQ(Str(closed, {"economy", "wheel", "state"}), "stopped");
  EXPECT_EQ(Number(closed, {"economy", "wheel", "speed"}), 0);
  EXPECT_EQ(Number(closed, {"economy", "wheel", "payouts"}), 1);
  const double coins = Number(closed, {"economy", "wheel", "underPointerCoins"});
  const double gems = Number(closed, {"economy", "wheel", "underPointerGems"});
  EXPECT_EQ(Number(closed, {"economy", "wheel", "lastCoins"}), coins);
  EXPECT_EQ(Number(closed, {"economy", "wheel", "lastGems"}), gems);
  EXPECT_EQ(Number(closed, {"CoinsCount"}), 1500 + coins);
  EXPECT_EQ(Number(closed, {"GemsCount"}), 100 + gems);
  EXPECT_EQ(Number(closed, {"settings", "Coins"}), 1500 + coins);
  EXPECT_EQ(Number(closed, {"economy", "wheelHours"}), 0) << "the spin counts: the gate is closed";
  // Opened again: at rest where it stopped, the win shown, no spin, and nothing paid again.
  for (const char* file : {"reopened.json", "later.json"}) {
    const JsonValue s = State(file);
    EXPECT_TRUE(Flag(s, {"economy", "wheel", "shown"})) << file;
    EXPECT_EQ(Number(s, {"economy", "wheel", "speed"}), 0) << file;
    EXPECT_EQ(Number(s, {"economy", "wheel", "angle"}), Number(closed, {"economy", "wheel", "angle"})) << file;
    EXPECT_FALSE(Flag(s, {"economy", "wheel", "spinButton"})) << file;
    EXPECT_EQ(Number(s, {"economy", "wheel", "payouts"}), 1) << file;
    EXPECT_EQ(Number(s, {"CoinsCount"}), 1500 + coins) << file;
  }
  EXPECT_EQ(Str(State("reopened.json"), {"economy", "wheel", "message"}),
            gems > 0 && coins > 0
                ? "You won " + std::to_string(int(coins)) + " Coins and " + std::to_string(int(gems)) + " Gems!"
            : gems > 0 ? "You won " + std::to_string(int(gems)) + " Gems!"
                       : "You won " + std::to_string(int(coins)) + " Coins!");
}

TEST_F(EconomyScript, WithSoundsOffTheWheelAndTheSlimeAreSilent) {
  ASSERT_EQ(Play(Source("wheel_muted.script"), "--seed 1"), 0);
  const JsonValue muted = State("muted.json"), rest = State("rest.json");
  EXPECT_FALSE(Flag(muted, {"switches", "sounds"}));
  EXPECT_EQ(Number(muted, {"settings", "Sounds"}), 0);
  EXPECT_EQ(Str(rest, {"economy", "wheel", "state"}), "stopped");
  EXPECT_GT(Number(rest, {"economy", "wheel", "sounds"}), 2) << "ticks, the drum roll and the stop still play";
  EXPECT_EQ(Number(rest, {"economy", "wheel", "audibleSounds"}), 0);
  // Nothing in the whole scene started above silence after the switch (the slime's squelches, the
  // panels' taps, the wheel), while sounds did start.
  EXPECT_GT(Number(rest, {"audio", "plays"}), Number(muted, {"audio", "plays"}) + 3);
  EXPECT_EQ(Number(rest, {"audio", "audiblePlays"}), Number(muted, {"audio", "audiblePlays"}));
}

TEST_F(EconomyScript, ATouchOnTheSlimeBuzzesOnceFor25MsOnlyWithVibrationsOn) {
  ASSERT_EQ(Play(Source("touch_vibration.script")), 0);
  EXPECT_EQ(Number(State("off.json"), {"vibration", "count"}), 0);
  const JsonValue on = State("on.json"), held = State("held.json");
  EXPECT_EQ(Number(on, {"vibration", "count"}), 1);  // the switch's own 250 ms sample
  EXPECT_EQ(Number(on, {"vibration", "lastMs"}), 250);
  EXPECT_EQ(Number(held, {"vibration", "count"}), 2) << "once when the finger first touches, not while held";
  EXPECT_EQ(Number(held, {"vibration", "lastMs"}), 25);
}

TEST_F(EconomyScript, AWalletNearTheLargestCountStaysAtTheMaximumAfterA500CoinVideo) {
  std::filesystem::create_directories(Path("data"));
  Write("data/settings.txt", "gloopix-settings 1\ni\tCoins\t2147483600\n");
  const std::string video = "reward 1\nwait 5\nadvert complete\nwait 10\n";
  Write("video.script", "advert test\nwait 20\nstate before.json\nwait 1\n" + video + "state paid.json\nwait 1\n" +
                            video + "state again.json\nquit\n");
  ASSERT_EQ(Play("video.script"), 0);
  EXPECT_EQ(Number(State("before.json"), {"CoinsCount"}), 2147483600);
  for (const char* file : {"paid.json", "again.json"}) {
    const JsonValue s = State(file);
    EXPECT_EQ(Number(s, {"CoinsCount"}), 2147483647) << file;
    EXPECT_EQ(Number(s, {"settings", "Coins"}), 2147483647) << file << ": stored as shown, never negative";
    EXPECT_EQ(Str(s, {"message"}), "You've been awarded 500 coins!") << file;
  }
  const JsonValue again = State("again.json");
  EXPECT_EQ(Str(again, {"walletLabels", "Coins_Text_Main"}), "2147483647");
  const JsonValue* granted = again.Find("adverts")->Find("rewardsGranted");
  ASSERT_TRUE(granted && granted->items.size() == 7);
  EXPECT_EQ(granted->items[1].text, "2");
}

TEST_F(EconomyScript, TheDailyGiftIsClaimedOnceAndOpensAgainADayLater) {
  ASSERT_EQ(Play(Source("daily_gift.script")), 0);
  const JsonValue opened = State("opened.json"), claimed = State("claimed.json");
  EXPECT_TRUE(Flag(opened, {"economy", "giftReady"}));
  EXPECT_EQ(Number(claimed, {"CoinsCount"}), Number(opened, {"CoinsCount"}) + 30);  // pressed twice, paid once
  EXPECT_FALSE(Flag(claimed, {"economy", "giftReady"}));
  EXPECT_EQ(Str(claimed, {"message"}), "You got a daily reward of 30 coins!");
  EXPECT_EQ(Number(State("next_day_early.json"), {"economy", "giftHours"}), 22);
  EXPECT_FALSE(Flag(State("next_day_early.json"), {"economy", "giftReady"}));
  EXPECT_TRUE(Flag(State("a_day_later.json"), {"economy", "giftReady"}));
  const std::string log = Files::ReadText(Path("log.txt")).value_or("");
  EXPECT_EQ(log.find("error"), std::string::npos) << log;
}

// No sequence of clock changes pays more than once per day of the latest time the game has seen:
// back 100 h, a year ahead (a new day: paid), a year back, ahead again, 34 years back and ahead.
TEST_F(EconomyScript, SettingTheClockToAndFroPaysNoGateTwice) {
  ASSERT_EQ(Play(Source("clock_games.script"), "--seed 1"), 0);
  const JsonValue c0 = State("c0.json");
  const double coins = Number(c0, {"CoinsCount"}), gems = Number(c0, {"GemsCount"});
  EXPECT_FALSE(Flag(c0, {"economy", "giftReady"}));
  EXPECT_LT(Number(c0, {"economy", "wheelHours"}), 2);
  EXPECT_TRUE(Flag(State("c2.json"), {"economy", "giftReady"})) << "a year later is a new day";
  EXPECT_GT(Number(State("c2.json"), {"economy", "wheelHours"}), 1);
  struct Step {
    const char* file;
    double paid;  // coins since c0
  } steps[] = {{"c1.json", 0}, {"c3.json", 30}, {"c4.json", 30}, {"c5.json", 30}, {"c6.json", 30}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.file);
    const JsonValue v = State(s.file);
    EXPECT_EQ(Number(v, {"CoinsCount"}), coins + s.paid);
    EXPECT_EQ(Number(v, {"GemsCount"}), gems);
    EXPECT_FALSE(Flag(v, {"economy", "giftReady"}));
  }
  EXPECT_EQ(log().find("error"), std::string::npos) << log();
}

// A damaged moment opens its gate in the same opening, once.
TEST_F(EconomyScript, ADamagedGiftMomentOpensTheGiftOnce) {
  ASSERT_TRUE(Files::CreateDirectories(Path("data")));
  Write("data/settings.txt", "gloopix-settings 1\ni\tCoins\t1500\ns\tDailyGiftTimeDifference\tnot a date\n");
  ASSERT_EQ(Play(Source("damaged_gift.script")), 0);
  EXPECT_TRUE(Flag(State("opened.json"), {"economy", "giftReady"}));
  EXPECT_EQ(Number(State("claimed.json"), {"CoinsCount"}), 1530);
  EXPECT_FALSE(Flag(State("again.json"), {"economy", "giftReady"}));
  EXPECT_NE(log().find("the gate opens"), std::string::npos);
}

// A data folder the game cannot write: the unlock is refused whole, with a message and not a coin
// taken, in the game and in its files. (As root, only without the right to override permissions.)
TEST_F(EconomyScript, AReadOnlyDataFolderRefusesACreationUnlockWithTheWalletUnchanged) {
  ASSERT_TRUE(Files::CreateDirectories(Path("data")));
  const std::string settings = "gloopix-settings 1\ni\tCoins\t1500\ni\tGems\t100\n";
  Write("data/settings.txt", settings);
  ASSERT_EQ(::chmod(Path("data").c_str(), 0555), 0);
  const std::string asUser = ::geteuid() == 0 ? "setpriv --bounding-set=-dac_override,-dac_read_search,-fowner " : "";
  const std::string cmd = "cd " + dir_.string() + " && ASAN_OPTIONS=detect_leaks=0 " + asUser + GLOOPIX_GAME +
                          " --offscreen --scene Main --size 180x320 --script " + Source("unlock_base.script") +
                          " --data " + Path("data") + " --log " + Path("log.txt") + " 2>/dev/null";
  const int status = std::system(cmd.c_str());
  ::chmod(Path("data").c_str(), 0755);
  ASSERT_EQ(status, 0);
  const JsonValue before = State("before.json"), after = State("after.json");
  EXPECT_EQ(Number(before, {"CoinsCount"}), 1500);
  EXPECT_EQ(Number(after, {"CoinsCount"}), 1500);
  const JsonValue* unlocked = after.Find("unlocks") ? after.Find("unlocks")->Find("creation") : nullptr;
  ASSERT_TRUE(unlocked);
  for (const JsonValue& name : unlocked->items) EXPECT_NE(name.text, "Cloud");
  EXPECT_NE(Str(after, {"message"}).find("No coins were taken"), std::string::npos) << Str(after, {"message"});
  EXPECT_EQ(Files::ReadText(Path("data/settings.txt")).value_or(""), settings);
  EXPECT_FALSE(Files::Exists(Path("data/CrSlimesData.crsl")));
}

TEST_F(EconomyScript, ASpawnedCoinIsTappedAndPaidIntoTheCounter) {
  // The random spawner drops a coin 18 to 23 s into play; a fixed seed puts it in the same place.
  const std::string start = "wait 20\ntap SlimeSelectorPanelClose\nwait 45\nwaitsec 26\n";
  Write("find.script", start + "state found.json\nquit\n");
  ASSERT_EQ(Play("find.script", "--seed 5"), 0);
  const JsonValue found = State("found.json");
  const JsonValue* coins = found.Find("economy")->Find("coinsOnSlime");
  ASSERT_TRUE(coins && !coins->items.empty());
  const JsonValue& coin = coins->items.front();
  EXPECT_TRUE(coin.Find("tappable")->boolean);
  // A small window renders at its own size: state positions are window pixels.
  const double x = std::stod(coin.Find("x")->text), y = std::stod(coin.Find("y")->text);
  std::filesystem::remove_all(Path("data"));
  Write("tap.script", start + "state before.json\ndown 1 " + std::to_string(x) + " " + std::to_string(y) +
                          "\nwait 1\nup 1\nwait 2\nstate tapped.json\nwaitsec 6\nstate paid.json\nquit\n");
  ASSERT_EQ(Play("tap.script", "--seed 5"), 0);
  const JsonValue before = State("before.json"), tapped = State("tapped.json"), paid = State("paid.json");
  EXPECT_TRUE(tapped.Find("economy")->Find("coinsOnSlime")->items.empty());
  // The lift pays the slime's own reward; the coin then pays its five one by one.
  EXPECT_EQ(Number(paid, {"CoinsCount"}), Number(tapped, {"CoinsCount"}) + 5);
  EXPECT_EQ(Number(paid, {"settings", "Coins"}), Number(paid, {"CoinsCount"}));
}

}  // namespace
}  // namespace gx::test
