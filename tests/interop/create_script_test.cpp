// Creation through the real game: a script makes a slime end to end and another cancels once in each
// stage. The new slime must head the list and be the one remembered, and its file must
// read back with the standard formatter holding the dripped colour and the chosen decoration; the
// cancel must bring the last slime back with its own tuning.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/core/Files.h"
#include "engine/core/Json.h"

namespace gx {
namespace {

namespace fs = std::filesystem;

const JsonValue* At(const JsonValue& v, const std::string& key) { return v.Find(key); }

// Follows "a.b.c" through nested objects.
const JsonValue* Path(const JsonValue& root, const std::string& dotted) {
  const JsonValue* v = &root;
  size_t start = 0;
  while (v && start <= dotted.size()) {
    const size_t dot = dotted.find('.', start);
    v = At(*v, dotted.substr(start, dot == std::string::npos ? std::string::npos : dot - start));
    if (dot == std::string::npos) break;
    start = dot + 1;
  }
  return v;
}

JsonValue Parse(const std::string& text) {
  JsonValue doc;
  std::string error;
  EXPECT_TRUE(ParseJson(text, doc, error)) << error;
  return doc;
}

class CreateScript : public ::testing::Test {
 protected:
  static fs::path Run(const std::string& script) {
    const char* build = std::getenv("GLOOPIX_BINARY_DIR");
    const fs::path dir = (build ? fs::path(build) : fs::temp_directory_path()) / ("script-" + script);
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string cmd = "cd " + dir.string() + " && ASAN_OPTIONS=detect_leaks=0 " + std::string(GLOOPIX_GAME) +
                            " --offscreen --scene Main --size 1080x1920 --script " + GLOOPIX_TESTS + "/game/scenes/" +
                            script + " --data " + (dir / "data").string() + " > game.log 2>&1";
    EXPECT_EQ(std::system(cmd.c_str()), 0) << "see " << (dir / "game.log").string();
    return dir;
  }
  static JsonValue State(const fs::path& file) { return Parse(Files::ReadText(file.string()).value_or("")); }
  static std::string Text(const JsonValue* v) { return v ? v->text : "<missing>"; }
  static double Number(const JsonValue* v) { return v && v->kind == JsonValue::Kind::Number ? std::stod(v->text) : -1; }
};

TEST_F(CreateScript, TheNewSlimeHeadsTheListIsRememberedAndReadsBackWithTheFormatter) {
  const fs::path dir = Run("create_slime.script");
  const JsonValue done = State(dir / "create_s9.json");
  const std::string name = Text(Path(done, "slimeName"));
  ASSERT_TRUE(name.starts_with("__user_")) << name;
  const JsonValue* list = Path(done, "slimeList");
  ASSERT_TRUE(list && !list->items.empty());
  EXPECT_EQ(Text(At(list->items[0], "name")), name);
  EXPECT_EQ(Text(Path(done, "settings.LastUsedSlime")), name);
  EXPECT_FALSE(Path(done, "create.active") && Path(done, "create.active")->boolean);

  const fs::path file = dir / "data" / "Data" / (name + ".slimedat");
  ASSERT_TRUE(fs::exists(file));
  EXPECT_TRUE(fs::exists(dir / "data" / "Icons" / (name + ".jpg")));
  const std::string out = dir.string() + "/peer.json";
  ASSERT_EQ(
      std::system((std::string(GLOOPIX_MONO) + " " + GLOOPIX_PEER + " dump " + file.string() + " > " + out).c_str()),
      0);
  const JsonValue record = Parse(Files::ReadText(out).value_or(""));
  // The first swatch, dripped in the colour stage, and the stars of the decoration stage.
  const JsonValue* c = Path(record, "MaterialPrimary.Color");
  ASSERT_TRUE(c);
  EXPECT_NEAR(Number(At(*c, "r")), 1.0, 1e-3);
  EXPECT_NEAR(Number(At(*c, "g")), 0x4f / 255.0, 1e-3);
  EXPECT_NEAR(Number(At(*c, "b")), 0x7b / 255.0, 1e-3);
  EXPECT_EQ(Text(Path(record, "DecorationObj")), "Star");
  // The colour's spot was drawn as a second material; the saved slime has none.
  const JsonValue* second = Path(record, "MaterialSecondary");
  EXPECT_TRUE(second && second->kind == JsonValue::Kind::Null);
  EXPECT_GT(Number(Path(record, "DecorationCount")), 0);
  // Chosen through the list as a player would: loaded from its file (the file's pieces, not the
  // live ones of the stage), marked as used once, and carrying the in-use mark.
  EXPECT_EQ(Number(Path(done, "decorations")), Number(Path(record, "DecorationCount")));
  EXPECT_EQ(Number(Path(done, "settings.Unlocked=" + name)), 0);
  EXPECT_TRUE(At(list->items[0], "inUse") && At(list->items[0], "inUse")->boolean);

  // The finger's stirring moved each stage's bar before the shortcut finished it: a second of it
  // in the base (2 stage seconds of 10), a second in the colour (not the 1/40 pace without a
  // finger), 40 frames of decoration steps (of 300); and the base stood still once it lifted.
  struct Mid {
    const char* file;
    const char* stage;
    double low, high;
  } mids[] = {{"create_s3.json", "proto", 0.13, 0.2},
              {"create_s5.json", "color", 0.17, 0.23},
              {"create_s7.json", "children", 0.1, 0.15}};
  for (const Mid& m : mids) {
    const JsonValue state = State(dir / m.file);
    EXPECT_EQ(Text(Path(state, "create.stage")), m.stage) << m.file;
    const double progress = Number(Path(state, "create.progress"));
    EXPECT_GT(progress, m.low) << m.file;
    EXPECT_LT(progress, m.high) << m.file;
  }
  const JsonValue lifted = State(dir / "create_s3b.json");
  EXPECT_EQ(Text(Path(lifted, "create.stage")), "proto");
  EXPECT_EQ(Number(Path(lifted, "create.progress")), Number(Path(State(dir / "create_s3.json"), "create.progress")));
}

TEST_F(CreateScript, ACancelInEachStageBringsTheLastSlimeBackWithItsOwnTuning) {
  const fs::path dir = Run("create_cancel.script");
  for (const char* stage : {"proto", "color", "children"}) {
    SCOPED_TRACE(stage);
    const std::string at = std::string("cancel_") + stage;
    const JsonValue before = State(dir / (at + "_before.json")), mid = State(dir / (at + "_mid.json")),
                    after = State(dir / (at + "_after.json"));
    EXPECT_EQ(Text(Path(mid, "create.stage")), stage);
    EXPECT_GT(Number(Path(mid, "create.progress")), 0.05) << "the stirring moved the bar";
    // Every stage stirs on its own tuning, so a value left behind would show.
    EXPECT_NE(Number(Path(mid, "sheet.SpeedOfPhysics")), Number(Path(before, "sheet.SpeedOfPhysics")));
    EXPECT_EQ(Text(Path(after, "slimeName")), Text(Path(before, "slimeName")));
    EXPECT_FALSE(Path(after, "create.active") && Path(after, "create.active")->boolean);
    EXPECT_EQ(Number(Path(after, "decorations")), Number(Path(before, "decorations")));
    // Back to play with the slime in its bowl: the list stays closed.
    for (const JsonValue& p : Path(after, "shownPanels")->items) EXPECT_NE(p.text, "SlimeSelectorPanel");
    for (const char* key : {"sheet.SpeedOfPhysics", "sheet.Tightness", "sheet.LevelOfRefraction",
                            "sheet.TouchPressStrength", "sheet.MaterialHue"})
      EXPECT_NEAR(Number(Path(after, key)), Number(Path(before, key)), 1e-4) << key;
  }
}

}  // namespace
}  // namespace gx
