// The clip file's ways of failing: nowhere to write, nothing to show, or a clip abandoned (the game
// quits while it records) each end without a file, half-written or whole, and say why.
#include <chrono>
#include <filesystem>
#include <future>
#include <memory>

#include "engine/services/ClipEncoder.h"
#include "tests/engine/core/CoreFixture.h"

namespace gx::test {
namespace {

class ClipEncoderTest : public CoreFixture {
 protected:
  static constexpr ClipFormat kFormat{.width = 64, .height = 48, .fps = 30, .sampleRate = 48000};
  static std::vector<uint8_t> Frame() { return std::vector<uint8_t>(64 * 48 * 4, 128); }
  // Finishes `e` at `endFrame` and waits for its answer.
  static std::pair<bool, std::string> Finish(ClipEncoder& e, int64_t endFrame) {
    std::promise<std::pair<bool, std::string>> answer;
    e.Finish(endFrame, [&](bool ok, const std::string& why) { answer.set_value({ok, why}); });
    auto got = answer.get_future();
    EXPECT_EQ(got.wait_for(std::chrono::seconds(20)), std::future_status::ready);
    return got.get();
  }
  bool NothingIn(const std::string& folder) const {
    return !std::filesystem::exists(folder) || std::filesystem::is_empty(folder);
  }
};

TEST_F(ClipEncoderTest, AFileIsWholeOrNotThere) {
  ASSERT_TRUE(ClipEncoder::Available());
  std::filesystem::create_directories(Path("album"));
  {
    ClipEncoder whole(Path("album/whole.mp4"), kFormat);
    for (int i = 0; i < 10; ++i) whole.Video(Frame(), i);
    whole.Audio(std::vector<float>(2 * 48000 / 3, 0.1f));
    const auto [ok, why] = Finish(whole, 10);
    EXPECT_TRUE(ok) << why;
  }
  EXPECT_TRUE(std::filesystem::exists(Path("album/whole.mp4")));
  std::filesystem::remove(Path("album/whole.mp4"));

  struct Case {
    const char* name;
    std::string path;
    int frames;
    const char* why;
  } cases[] = {
      {"a folder that is not there", Path("missing/clip.mp4"), 5, "cannot write"},
      {"no picture", Path("album/empty.mp4"), 0, "no picture"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClipEncoder e(c.path, kFormat);
    for (int i = 0; i < c.frames; ++i) e.Video(Frame(), i);
    const auto [ok, why] = Finish(e, c.frames);
    EXPECT_FALSE(ok);
    EXPECT_NE(why.find(c.why), std::string::npos) << why;
  }
  {
    ClipEncoder abandoned(Path("album/abandoned.mp4"), kFormat);
    for (int i = 0; i < 5; ++i) abandoned.Video(Frame(), i);
  }
  EXPECT_TRUE(NothingIn(Path("album"))) << "no file, no part of one";
  EXPECT_TRUE(NothingIn(Path("missing")));
}

}  // namespace
}  // namespace gx::test
