// Every screen of the game, through the game binary, at phone and tablet sizes: the tour script
// opens each screen, panel, dialog and box and checks its layout (engine/ui/LayoutCheck.h). CTest
// plays two sizes; GLOOPIX_LAYOUT_SIZES=all plays all six (scripts/test), a list ("360x640,412x915")
// those; GLOOPIX_LOOK_SHEETS=DIR copies each size's contact sheet there (scripts/look-sheets) and
// GLOOPIX_GAME_BINARY plays another build of the game (a release build is several times faster).
#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>

#include "engine/core/Files.h"
#include "engine/core/Json.h"

namespace gx::test {
namespace {

struct Size {
  int width, height;
  float density;                   // window pixels per dp
  float left, bottom, right, top;  // the device's safe-area insets, window pixels
  bool quick;                      // in every CTest run
};
const Size kSizes[] = {
    {360, 640, 1, 0, 0, 0, 24, false},     // a small phone with a status bar
    {390, 844, 1, 0, 34, 0, 47, true},     // a notched phone in a browser, CSS pixels
    {412, 915, 1, 0, 16, 0, 24, false},    // a tall phone
    {1080, 2340, 3, 0, 48, 0, 96, false},  // the same at its own pixels
    {1536, 2048, 2, 0, 40, 0, 48, false},  // a tablet
    {1280, 800, 1, 0, 0, 0, 0, true},      // a laptop's window, landscape
};

// Faults that belong to screens in other hands, kept visible here until they are mended: each
// entry names the screen (a part of its file name, empty for any), the kind, a part of the
// object's path and why it is allowed.
struct Allowed {
  const char* screen;
  const char* kind;
  const char* object;
  const char* reason;
};
const Allowed kAllowed[] = {
    {"painter", "", "PainterControls", "the paint palette and its actions are being reworked with painting"},
    {"", "", "HouseBanner", "the house adverts are being reworked with the adverts"},
};

// How often each entry let a fault through in this run (sizes play side by side).
std::atomic<int> g_allowedUses[std::size(kAllowed)];

bool IsAllowed(const std::string& screen, const std::string& kind, const std::string& object) {
  for (size_t i = 0; i < std::size(kAllowed); ++i) {
    const Allowed& a = kAllowed[i];
    if (screen.find(a.screen) != std::string::npos && (!*a.kind || kind == a.kind) &&
        object.find(a.object) != std::string::npos) {
      ++g_allowedUses[i];
      return true;
    }
  }
  return false;
}

std::string Text(const JsonValue& v, const char* key) {
  const JsonValue* f = v.Find(key);
  return f ? f->text : "";
}

// The short form of a path: the root canvas and its safe area add nothing for a reader.
std::string Short(std::string path) {
  for (const char* drop : {"MainCanvas/SafeArea/", "IntroCanvas/SafeArea/"})
    if (path.rfind(drop, 0) == 0) path = path.substr(std::string(drop).size());
  return path;
}

struct Played {
  int rc = -1;
  std::vector<std::string> problems;  // one readable line each
};

Played Play(const Size& s, const std::filesystem::path& dir, const std::string& tour) {
  Played out;
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  // The size's own script: its insets first, its density on every check.
  std::ostringstream script;
  std::vector<std::string> checks;
  script << "insets " << s.left << " " << s.bottom << " " << s.right << " " << s.top << "\n";
  std::istringstream in(tour);
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("layout ", 0) == 0) {
      checks.push_back(line.substr(7));
      line += " " + std::to_string(s.density);
    }
    script << line << "\n";
  }
  std::ofstream(dir / "tour.script") << script.str();
  const std::string size = std::to_string(s.width) + "x" + std::to_string(s.height);
  const char* game = std::getenv("GLOOPIX_GAME_BINARY");
  const std::string cmd = "cd " + dir.string() + " && ASAN_OPTIONS=detect_leaks=0 " +
                          std::string(game ? game : GLOOPIX_GAME) + " --offscreen --size " + size +
                          " --script tour.script --data data > log.txt 2>&1";
  out.rc = std::system(cmd.c_str());
  std::istringstream log(Files::ReadText((dir / "log.txt").string()).value_or(""));
  for (std::string line; std::getline(log, line);)
    if (line.find("Script line") != std::string::npos) out.problems.push_back("the tour went wrong: " + line);
  for (const std::string& file : checks) {
    const std::string screen = file.substr(0, file.rfind('.'));
    JsonValue doc;
    std::string error;
    if (!ParseJson(Files::ReadText((dir / file).string()).value_or(""), doc, error)) {
      out.problems.push_back(screen + ": no layout check (" + error + ")");
      continue;
    }
    const JsonValue* issues = doc.Find("issues");
    for (const JsonValue& i : issues ? issues->items : std::vector<JsonValue>{}) {
      std::string kind = Text(i, "kind"), object = Text(i, "object"), other = Text(i, "other");
      if (IsAllowed(screen, kind, object) || (!other.empty() && IsAllowed(screen, kind, other))) continue;
      out.problems.push_back(screen + ": " + kind + " " + Short(object) + (other.empty() ? "" : " / " + Short(other)) +
                             ": " + Text(i, "detail"));
    }
  }
  return out;
}

TEST(LayoutCheck, EveryScreenAtEverySize) {
  const char* all = std::getenv("GLOOPIX_LAYOUT_SIZES");
  const char* sheets = std::getenv("GLOOPIX_LOOK_SHEETS");
  const std::string chosen = all ? all : "";
  const bool every = chosen == "all" || (sheets && chosen.empty());
  auto tour = Files::ReadText(std::string(GLOOPIX_TESTS) + "/layout/tour.script");
  ASSERT_TRUE(tour) << "tests/layout/tour.script";
  const auto base = std::filesystem::temp_directory_path() / ("gloopix-layout-" + std::to_string(::getpid()));
  std::vector<const Size*> sizes;
  for (const Size& s : kSizes)
    if (every ||
        (chosen.empty()
             ? s.quick
             : ("," + chosen + ",").find("," + std::to_string(s.width) + "x" + std::to_string(s.height) + ",") !=
                   std::string::npos))
      sizes.push_back(&s);
  ASSERT_FALSE(sizes.empty()) << "no size called " << chosen;
  // The sizes play side by side, three at a time (each run is a whole game on a software renderer).
  std::vector<Played> played(sizes.size());
  std::mutex m;
  size_t next = 0;
  auto worker = [&] {
    for (;;) {
      size_t i;
      {
        std::lock_guard<std::mutex> lock(m);
        if (next >= sizes.size()) return;
        i = next++;
      }
      const Size& s = *sizes[i];
      played[i] = Play(s, base / (std::to_string(s.width) + "x" + std::to_string(s.height)), *tour);
    }
  };
  std::vector<std::thread> workers;
  for (int k = 0; k < 3; ++k) workers.emplace_back(worker);
  for (std::thread& t : workers) t.join();
  for (size_t i = 0; i < sizes.size(); ++i) {
    const Size& s = *sizes[i];
    const std::string name = std::to_string(s.width) + "x" + std::to_string(s.height);
    EXPECT_EQ(played[i].rc, 0) << name << ": the game failed; see its log.txt";
    std::string report;
    for (const std::string& p : played[i].problems) report += "\n  " + p;
    EXPECT_TRUE(played[i].problems.empty())
        << name << " (" << s.density << " px a dp), " << played[i].problems.size() << " problems:" << report;
    if (sheets) {
      std::error_code ec;
      std::filesystem::copy_file(base / name / "sheet.png",
                                 std::filesystem::path(sheets) / ("screens-" + name + ".png"),
                                 std::filesystem::copy_options::overwrite_existing, ec);
      EXPECT_FALSE(ec) << name << ": no contact sheet (" << ec.message() << ")";
    }
  }
  // An entry nothing needs any more can go.
  if (every)
    for (size_t i = 0; i < std::size(kAllowed); ++i)
      if (g_allowedUses[i] == 0)
        std::printf("layout check: the allowed entry {\"%s\", \"%s\", \"%s\"} is no longer needed\n",
                    kAllowed[i].screen, kAllowed[i].kind, kAllowed[i].object);
  if (!::testing::Test::HasFailure()) std::filesystem::remove_all(base);
}

}  // namespace
}  // namespace gx::test
