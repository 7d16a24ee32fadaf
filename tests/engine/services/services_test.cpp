// The platform services' own rules: which addresses may reach the opener, what a refusal and a
// failure do, and vibrations with no device or out-of-range values.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/services/OpenUrl.h"
#include "engine/services/Vibration.h"

namespace gx::test {
namespace {

TEST(OpenURL, OnlyPlainWebAndStoreAddressesReachTheOpener) {
  std::vector<std::string> opened;
  Application::SetURLOpener([&](const std::string& url) {
    opened.push_back(url);
    return true;
  });
  struct Case {
    const char* url;
    bool opens;
  } cases[] = {
      {"https://gloopix.example/privacy", true},
      {"http://gloopix.example/a?b=c&d=e", true},
      {"market://details?id=app.gloopix.slimes", true},
      {"https://", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"--help", false},
      {"https://a.example/ --new-window", false},
      {"https://a.example/\";rm -rf ~", false},
      {"https://a.example/\nx", false},
      {"https://a.example/$(id)", false},
      {"https://a.example/%24%28id%29#top", true},
      {"", false},
  };
  for (const Case& c : cases) {
    opened.clear();
    // A fresh capture for each address, so the warning count covers this case alone: one for a
    // refusal, none for an address that opens.
    LogCapture log;
    EXPECT_EQ(Application::OpenURL(c.url), c.opens) << c.url;
    EXPECT_EQ(opened.size(), c.opens ? 1u : 0u) << c.url;
    EXPECT_EQ(log.Count(LogLevel::Warning), c.opens ? 0 : 1) << c.url;
  }
  Application::SetURLOpener({});
}

// The address passes the filter, so the false can only be the opener's own answer handed back.
TEST(OpenURL, AFailingOpenerIsAnsweredWithFalse) {
  Application::SetURLOpener([](const std::string&) { return false; });
  EXPECT_FALSE(Application::OpenURL("https://gloopix.example/"));
  Application::SetURLOpener({});
}

// Writes into the caller's vector rather than its own, because SetDevice takes ownership of the
// device and the test still needs to read the values.
class Recorder : public VibrationDevice {
 public:
  explicit Recorder(std::vector<std::pair<int64_t, int>>& out) : out_(out) {}
  std::string name() const override { return "recorder"; }
  void Vibrate(int64_t ms, int amplitude) override { out_.push_back({ms, amplitude}); }
  std::vector<std::pair<int64_t, int>>& out_;
};

TEST(OpenURL, APageShippedWithTheGameOpensFromThePackagedFolder) {
  // The process id keeps test programs running at the same time out of each other's folder.
  const auto dir = std::filesystem::temp_directory_path() / ("gloopix-pages-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  ASSERT_TRUE(Files::WriteAtomic((dir / "privacy.html").string(), std::string("<p>hi</p>")));
  DataFolders::SetPackaged(dir.string());
  std::vector<std::string> opened;
  Application::SetURLOpener([&](const std::string& url) {
    opened.push_back(url);
    return true;
  });
  EXPECT_TRUE(Application::OpenPackagedPage("privacy.html"));
  for (const char* refused : {"terms.html", "../privacy.html", "Privacy.html", "privacy.htm", "a b.html", ".html"})
    EXPECT_FALSE(Application::OpenPackagedPage(refused)) << refused << ": missing or not a page name";
  EXPECT_EQ(opened, std::vector<std::string>{"file://" + (dir / "privacy.html").string()});
  Application::SetURLOpener({});
  std::filesystem::remove_all(dir);
}

TEST(Vibration, WithoutADeviceNothingHappensAndValuesAreKeptInRange) {
  Vibration::SetDevice(nullptr);
  Vibration::Vibrate(250, 50);  // no device: nothing, no crash
  std::vector<std::pair<int64_t, int>> got;
  Vibration::SetDevice(std::make_unique<Recorder>(got));
  Vibration::Vibrate(250, 50);
  Vibration::Vibrate(-5, 0);
  // 2^40 does not fit in 32 bits: narrowed before the range check it would become 0 and end up as
  // 1 ms, not the 10000 ms upper limit. The strength 999 is cut to 255.
  Vibration::Vibrate(int64_t{1} << 40, 999);
  ASSERT_EQ(got.size(), 3u);
  EXPECT_EQ(got[0], (std::pair<int64_t, int>{250, 50}));
  EXPECT_EQ(got[1], (std::pair<int64_t, int>{1, 1}));
  EXPECT_EQ(got[2], (std::pair<int64_t, int>{10000, 255}));
  Vibration::SetDevice(nullptr);
}

// Expects exactly one info line and checks only its prefix, since the device named after it
// depends on the machine.
TEST(Vibration, StartSaysWhichDeviceVibrates) {
  LogCapture log;
  Vibration::Start();
  EXPECT_EQ(log.Count(LogLevel::Info), 1);
  EXPECT_TRUE(log.ContainsSubstring("Vibration: "));
  Vibration::Stop();
}

}  // namespace
}  // namespace gx::test
