// The desktop opener is started without a shell, with the address as its one argument, and its
// failure reaches the log at the end of a frame. A stand-in xdg-open on PATH records its arguments.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <thread>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/services/OpenUrl.h"
#include "engine/services/ServiceQueue.h"
#include "engine/services/ShareSheet.h"
#include "tests/engine/core/CoreFixture.h"

namespace gx::test {
namespace {

class NativeOpener : public CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    oldPath_ = std::getenv("PATH") ? std::getenv("PATH") : "";
    std::ofstream(Path("xdg-open")) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > \"$(dirname \"$0\")/args.txt\"\n"
                                    << "case \"$1\" in market:*) exit 3;; esac\n";
    ::chmod(Path("xdg-open").c_str(), 0755);
    ::setenv("PATH", (dir_.string() + ":" + oldPath_).c_str(), 1);
  }
  void TearDown() override {
    ::setenv("PATH", oldPath_.c_str(), 1);
    CoreFixture::TearDown();
  }
  // Frames until the stand-in has written its record (it runs on its own).
  std::string WaitForArgs() {
    for (int i = 0; i < 400; ++i) {
      std::ifstream in(Path("args.txt"));
      std::string all((std::istreambuf_iterator<char>(in)), {});
      if (std::count(all.begin(), all.end(), '\n') >= 2) return all;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return "";
  }
  std::string oldPath_;
};

TEST_F(NativeOpener, TheAddressIsOneArgumentAndAFailureIsLogged) {
  EXPECT_FALSE(Application::OpenURL("https://gloopix.example/?c=$(touch%20pwned)"));
  EXPECT_FALSE(std::filesystem::exists(Path("args.txt")));
  const std::string plain = "https://gloopix.example/a?b=1&c=2;d";
  ASSERT_TRUE(Application::OpenURL(plain));
  EXPECT_EQ(WaitForArgs(), "1\n" + plain + "\n");

  std::filesystem::remove(Path("args.txt"));
  LogCapture log;
  ASSERT_TRUE(Application::OpenURL("market://details?id=app.gloopix.slimes")) << "started; the answer comes later";
  EXPECT_EQ(WaitForArgs(), "1\nmarket://details?id=app.gloopix.slimes\n");
  for (int i = 0; i < 200 && log.Count(LogLevel::Warning) == 0; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    host.Frame();
  }
  EXPECT_TRUE(log.ContainsSubstring("could not open market://details?id=app.gloopix.slimes (exit status 3)"));
}

TEST_F(NativeOpener, ASharedLinkOrPictureIsOpenedOnlyWhenTheOpenerEndsWell) {
  Services::Install();
  auto link = [] {
    ShareRequest r;
    r.text = "https://gloopix.example/app";
    return r;
  };
  auto picture = [this] {
    ShareRequest r;
    r.filePath = Path("pic.png");
    return r;
  };
  auto share = [&](ShareRequest req) {
    std::optional<ShareResult> got;
    ShareSheet::Share(req, [&](ShareResult r) { got = r; });
    for (int i = 0; i < 400 && !got; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      host.Frame();
    }
    return got;
  };
  EXPECT_EQ(share(link()), ShareResult::Opened);
  ASSERT_TRUE(Files::WriteAtomic(Path("pic.png"), std::string("png")));
  EXPECT_EQ(share(picture()), ShareResult::Opened);
  // An opener that starts but cannot open (no browser, no handler) is a failed share.
  std::ofstream(Path("xdg-open")) << "#!/bin/sh\nexit 4\n";
  LogCapture log;
  EXPECT_EQ(share(link()), ShareResult::Failed);
  EXPECT_TRUE(log.ContainsSubstring("exit status 4"));
  EXPECT_EQ(share(picture()), ShareResult::Failed);
}

}  // namespace
}  // namespace gx::test
