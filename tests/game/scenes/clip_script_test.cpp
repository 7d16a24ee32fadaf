// The record control through the real game natively: this build has no clip encoder, so the
// control stays hidden and a script's tap on it records nothing.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "tests/engine/core/CoreFixture.h"

namespace gx::test {
namespace {

class ClipScript : public CoreFixture {};

TEST_F(ClipScript, NativeBuildHidesTheRecordControl) {
  ASSERT_TRUE(Files::WriteAtomic(Path("s.script"), "wait 60\nstate clip.json\nquit\n"));
  const std::string cmd = "cd " + dir_.string() + " && ASAN_OPTIONS=detect_leaks=0 " + std::string(GLOOPIX_GAME) +
                          " --offscreen --scene Main --size 180x320 --script s.script --data " + Path("data") +
                          " --log " + Path("log.txt") + " 2>/dev/null";
  ASSERT_EQ(std::system(cmd.c_str()), 0) << "see " << Path("log.txt");
  JsonValue v;
  std::string error;
  ASSERT_TRUE(ParseJson(Files::ReadText(Path("clip.json")).value_or(""), v, error)) << error;
  const JsonValue* clip = v.Find("clip");
  ASSERT_NE(clip, nullptr);
  EXPECT_FALSE(clip->Find("available")->boolean);
  EXPECT_FALSE(clip->Find("controlShown")->boolean);
  EXPECT_EQ(clip->Find("state")->text, "idle");
  EXPECT_EQ(clip->Find("result")->text, "");
}

}  // namespace
}  // namespace gx::test
