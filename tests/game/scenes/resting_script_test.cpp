// The game binary at rest, played with a script: after a drag the dent visibly creeps back, then the
// sheet settles and frames go undrawn; the tutorial hand swipes a few times and then holds still, so
// the game rests with it on the screen too.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "tests/engine/core/CoreFixture.h"

namespace gx::test {
namespace {

class RestingScript : public CoreFixture {
 protected:
  static constexpr int kSeconds = 24;
  // Closes the list, runs `touch`, then writes the state every second for kSeconds.
  void Play(const std::string& touch) {
    std::string s = "wait 20\ntap SlimeSelectorPanelClose\nwait 45\n" + touch;
    for (int i = 0; i < kSeconds; ++i) s += "waitsec 1\nstate s" + std::to_string(i) + ".json\n";
    s += "quit\n";
    ASSERT_TRUE(Files::WriteAtomic(Path("rest.script"), s));
    const std::string cmd = "cd " + dir_.string() + " && ASAN_OPTIONS=detect_leaks=0 " + std::string(GLOOPIX_GAME) +
                            " --offscreen --scene Main --size 180x320 --seed 3 --script rest.script --data " +
                            Path("data") + " 2>/dev/null";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    for (int i = 0; i < kSeconds; ++i) {
      JsonValue v;
      std::string error;
      ASSERT_TRUE(ParseJson(Files::ReadText(Path("s" + std::to_string(i) + ".json")).value_or(""), v, error)) << error;
      states.push_back(std::move(v));
    }
  }
  static double Number(const JsonValue& v, std::initializer_list<const char*> path) {
    const JsonValue* at = &v;
    for (const char* k : path)
      if (!(at = at->Find(k))) return NAN;
    return std::stod(at->text);
  }
  static bool Flag(const JsonValue& v, std::initializer_list<const char*> path) {
    const JsonValue* at = &v;
    for (const char* k : path)
      if (!(at = at->Find(k))) return false;
    return at->boolean;
  }
  double DrawnIn(int second) const {
    return Number(states[static_cast<size_t>(second)], {"frames", "drawn"}) -
           (second ? Number(states[static_cast<size_t>(second) - 1], {"frames", "drawn"}) : 0);
  }
  // The first second at whose end the sheet rests after drawing at most one frame in five (a bubble
  // now and then moves the slime on its own).
  int FirstRestingSecond() const {
    for (int i = 1; i < kSeconds; ++i)
      if (Flag(states[static_cast<size_t>(i)], {"sheet", "atRest"}) && DrawnIn(i) <= 12) return i;
    return -1;
  }
  std::vector<JsonValue> states;
};

TEST_F(RestingScript, AfterADragTheDentCreepsBackThenTheGameRests) {
  Play("drag 1 60 180 120 150 20\n");
  EXPECT_GT(DrawnIn(1) + DrawnIn(2), 12) << "the dent creeps back for a while after the lift";
  const int rest = FirstRestingSecond();
  ASSERT_GT(rest, 1) << "the game never came to rest";
  EXPECT_FALSE(Flag(states[0], {"sheet", "atRest"}));
}

TEST_F(RestingScript, TheTutorialHandSwipesAFewTimesThenTheGameRestsWithIt) {
  Play("");
  EXPECT_GT(DrawnIn(1), 50) << "the hand swipes at first";
  EXPECT_GT(FirstRestingSecond(), 4) << "the game never came to rest with the hand shown";
}

}  // namespace
}  // namespace gx::test
