/*
 * Tests file access on real files under the fixture's folder: joining paths, replacing a file in
 * one step, reading through requests and listing a folder. The replacement test forks a writer and
 * kills it at varying moments, then reads the file back in the parent. The other tests run in one
 * process and write the files they need first.
 */
#include <csignal>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "tests/core/CoreFixture.h"

namespace gx::test {
namespace {

class FilesTest : public CoreFixture {};

TEST_F(FilesTest, JoinInsertsOneSeparator) {
  EXPECT_EQ(Files::Join("a", "b"), "a/b");
  EXPECT_EQ(Files::Join("a/", "b"), "a/b");
  EXPECT_EQ(Files::Join("", "b"), "b");
}

TEST_F(FilesTest, ReplaceKilledMidWriteLeavesOldOrNewFile) {
  const std::string path = Path("slime.slimedat");
  const std::vector<uint8_t> oldBytes(1000, 'o');
  const std::vector<uint8_t> newBytes(8 << 20, 'n');
  ASSERT_TRUE(Files::WriteAtomic(path, oldBytes));
  int sawNew = 0;
  // The delay before the kill grows from 0 to 5.5 ms in steps of 0.5 ms, so that the signal can
  // land at different stages of the 8 MiB write.
  for (int attempt = 0; attempt < 12; ++attempt) {
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      Files::WriteAtomic(path, newBytes);
      // Leaves without running the exit handlers or flushing the stdio buffers the child inherited
      // from the test runner.
      _exit(0);
    }
    std::this_thread::sleep_for(std::chrono::microseconds(500 * attempt));
    kill(pid, SIGKILL);
    // Waits until the child is really gone, so that it can't still be writing during the read
    // below. This also reaps a child that finished before the signal.
    waitpid(pid, nullptr, 0);
    auto got = Files::ReadAll(path);
    ASSERT_TRUE(got);
    bool isOld = *got == oldBytes, isNew = *got == newBytes;
    EXPECT_TRUE(isOld || isNew) << "attempt " << attempt << ": " << got->size() << " bytes";
    sawNew += isNew;
    // Puts the old contents back, so that the next attempt again starts from the old file.
    if (isNew) {
      ASSERT_TRUE(Files::WriteAtomic(path, oldBytes));
    }
  }
  // Only recorded, since how often the new file wins depends on the machine's speed.
  RecordProperty("new_file_seen", sawNew);
}

TEST_F(FilesTest, RequestsReportMissingFilesAndRejectForeignAddresses) {
  ASSERT_TRUE(Files::WriteAtomic(Path("a.txt"), std::string("hello")));
  auto ok = FileRequest::Get("File://" + Path("a.txt"));
  ok->Wait();
  EXPECT_EQ(ok->text(), "hello");
  EXPECT_TRUE(ok->error().empty());
  // No wait here: the error of a failed request can be read straight after Get.
  auto missing = FileRequest::Get(Path("missing.txt"));
  EXPECT_FALSE(missing->error().empty());
  EXPECT_TRUE(missing->bytes().empty());
  EXPECT_FALSE(FileRequest::Get("http://example.invalid/x")->error().empty());
}

TEST_F(FilesTest, ListingIsSortedAndEmptyForMissingFolder) {
  Files::CreateDirectories(Path("Data"));
  // Written in reverse order, so the sorted result can't come from the order of creation.
  Files::WriteAtomic(Path("Data/b"), std::string("1"));
  Files::WriteAtomic(Path("Data/a"), std::string("2"));
  EXPECT_EQ(Files::List(Path("Data")), (std::vector<std::string>{"a", "b"}));
  EXPECT_TRUE(Files::List(Path("nope")).empty());
}

}  // namespace
}  // namespace gx::test
