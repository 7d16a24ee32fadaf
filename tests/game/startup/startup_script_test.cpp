// The game binary, offscreen, through the start-up scene and the main scene's adverts.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "tests/engine/core/CoreFixture.h"

namespace gx::test {
namespace {

// Each test plays a script in the real game as a separate process, then judges the run by the
// state files and the log it leaves behind.
class StartupScript : public CoreFixture {
 protected:
  // The game runs from dir_, where State looks for the files the script writes. An empty scene
  // leaves out the option, so the game opens its own first scene. The result is the raw status of
  // the shell, 0 on success.
  int Play(const std::string& script, const std::string& scene = "") {
    const std::string cmd = "cd " + dir_.string() + " && ASAN_OPTIONS=detect_leaks=0 " + std::string(GLOOPIX_GAME) +
                            " --offscreen" + (scene.empty() ? "" : " --scene " + scene) + " --script " +
                            std::string(GLOOPIX_TESTS) + "/game/startup/scripts/" + script + " --data " + Path("data") +
                            " --log " + Path("log.txt") + " 2>/dev/null";
    return std::system(cmd.c_str());
  }
  // A missing file reads as empty text, which fails to parse and is reported under its name; the
  // test still goes on with what it has.
  JsonValue State(const std::string& name) {
    JsonValue doc;
    std::string error;
    EXPECT_TRUE(ParseJson(Files::ReadText(Path(name)).value_or(""), doc, error)) << name << ": " << error;
    return doc;
  }
  // Follows one key per level and stops at the first absent one, so a wrong path shows up as
  // "<missing>" in the failed comparison.
  static std::string Str(const JsonValue& doc, std::initializer_list<const char*> path) {
    const JsonValue* v = &doc;
    for (const char* k : path)
      if (!(v = v->Find(k))) return "<missing>";
    return v->text;
  }
  std::string Log() { return Files::ReadText(Path("log.txt")).value_or(""); }
};

TEST_F(StartupScript, WithoutAnAdvertPlayFadesAndLoadsMain) {
  ASSERT_EQ(Play("startup_no_advert.script"), 0);
  EXPECT_EQ(Str(State("ready.json"), {"scene"}), "Intro");
  EXPECT_EQ(Str(State("ready.json"), {"settings", "Vibrations"}), "0");
  EXPECT_EQ(Str(State("fading.json"), {"scene"}), "Intro");
  EXPECT_EQ(Str(State("main.json"), {"scene"}), "Main");
  EXPECT_NE(Log().find("Loading scene interstitial HandleFailedToReceiveAd event received with message: No fill"),
            std::string::npos);
}

TEST_F(StartupScript, AnInterstitialIsShownAndClosedBeforeMainAndConsentNoLastsOneRun) {
  ASSERT_EQ(Play("startup_interstitial.script"), 0);
  const JsonValue consent = State("consent.json");
  EXPECT_EQ(Str(consent, {"settings", "AdmobPersonalizedAds"}), "0");
  EXPECT_EQ(Str(consent, {"adverts", "lastNpa"}), "1");
  const JsonValue shown = State("shown.json");
  EXPECT_EQ(Str(shown, {"scene"}), "Intro");
  EXPECT_EQ(Str(shown, {"adverts", "shown"}), "interstitial");
  EXPECT_EQ(Str(State("main.json"), {"scene"}), "Main");

  // This second run uses the same data folder, so it begins with the 0 stored by the first and
  // must end with 1.
  ASSERT_EQ(Play("startup_restart.script"), 0);
  const JsonValue restart = State("restart.json");
  EXPECT_EQ(Str(restart, {"settings", "AdmobPersonalizedAds"}), "1");
  EXPECT_EQ(Str(restart, {"adverts", "lastNpa"}), "0");
}

TEST_F(StartupScript, MainSceneAdvertsCountPressesAndDispatchRewards) {
  ASSERT_EQ(Play("main_adverts.script", "Main"), 0);
  EXPECT_EQ(Str(State("presses.json"), {"adverts", "interstitialsShown"}), "0");
  EXPECT_EQ(Str(State("interstitial.json"), {"adverts", "interstitialsShown"}), "1");
  auto granted = [&](const std::string& file) {
    std::string out;
    const JsonValue doc = State(file);
    for (const JsonValue& v : doc.Find("adverts")->Find("rewardsGranted")->items) out += v.text + " ";
    return out;
  };
  // Coins (1), the spawn boosts (2, 3) and the coin-gain offer (4) pay here; 0, 5 and 6 pay through
  // the list and the unlock code once those register a slime or an unlock target.
  EXPECT_EQ(granted("adsoff.json"), "0 1 1 1 1 0 0 ");
  // The counts run on from the part without adverts: one grant there and one more here make 2.
  EXPECT_EQ(granted("adson.json"), "0 2 2 2 2 0 0 ");
  // Every purpose played a video, even 0, 5 and 6, which granted nothing.
  EXPECT_EQ(Str(State("adson.json"), {"adverts", "videosShown"}), "7");
  EXPECT_EQ(granted("early.json"), "0 2 2 2 2 0 0 ") << "a video closed early pays nothing";
  // This state already holds the payment made without adverts, so the one video completed for
  // coins accounts for the 500, and the one closed early adds nothing.
  const int coins = std::atoi(Str(State("adsoff.json"), {"settings", "Coins"}).c_str());
  EXPECT_EQ(std::atoi(Str(State("early.json"), {"settings", "Coins"}).c_str()), coins + 500);
}

}  // namespace
}  // namespace gx::test
