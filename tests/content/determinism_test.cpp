// A second run of the generator writes the same bytes as the build's run: every file of the
// packaged folder and the contact sheet, icons rendered by the game included.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/content/PackagedFolder.h"

namespace gx::content::test {
namespace {

namespace fs = std::filesystem;

TEST(Generator, WritesTheSameBytesEveryRun) {
  const fs::path out = fs::temp_directory_path() / ("gloopix-content-again-" + std::to_string(::getpid()));
  fs::remove_all(out);
  const std::string sheet = out.string() + ".png";
  const std::string cmd = "ASAN_OPTIONS=detect_leaks=0 " + std::string(GLOOPIX_CONTENT) + " " + out.string() +
                          " --sheet " + sheet + " --fonts " + GLOOPIX_FONT_DIR + " --font-docs " +
                          GLOOPIX_FONT_DOC_DIR + " > " + out.string() + ".log 2>&1";
  ASSERT_EQ(std::system(cmd.c_str()), 0) << "see " << out.string() << ".log";

  size_t files = 0;
  for (const auto& e : fs::recursive_directory_iterator(out)) {
    if (!e.is_regular_file()) continue;
    const std::string relative = fs::relative(e.path(), out).string();
    EXPECT_EQ(Files::ReadAll(e.path().string()), ReadAsset(relative)) << relative << " differs";
    ++files;
  }
  EXPECT_GT(files, 300u);
  const char* bin = std::getenv("GLOOPIX_BINARY_DIR");
  EXPECT_EQ(Files::ReadAll(sheet), Files::ReadAll(std::string(bin ? bin : ".") + "/content/IconSheet.png"));
  fs::remove_all(out);
  fs::remove(sheet);
  fs::remove(out.string() + ".log");
  fs::remove(out.string() + ".manifest");
}

}  // namespace
}  // namespace gx::content::test
